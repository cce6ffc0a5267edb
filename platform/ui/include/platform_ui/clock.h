#pragma once

#include <functional>

namespace korvane::ui {

// The local time of day in seconds since midnight, in single precision as
// the components store it.
float SecondsSinceMidnight();

// Replaces the clock (tests); an empty function restores the system clock.
void SetClockForTesting(std::function<float()> clock);

}  // namespace korvane::ui
