/*
 * Gives the local time of day in seconds, from the test clock kept in the shared platform state
 * when one is set, else from the system clock.
 */
#include "platform_ui/clock.h"

#include <chrono>
#include <ctime>

#include "platform_state_internal.h"

namespace korvane::ui {

namespace {

float SystemSecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part of a second that the conversion to whole seconds leaves out, so 10:00:05.25 gives
    // 36000 + 0 + 5 + 0.25 = 36005.25.
    const double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

}  // namespace

float SecondsSinceMidnight() {
    // An empty function tests false, so setting one falls back to the system clock.
    if (auto clock = State().clock) return clock();
    return SystemSecondsSinceMidnight();
}

void SetClockForTesting(std::function<float()> clock) {
    State().clock = std::move(clock);
}

}  // namespace korvane::ui
