#pragma once

namespace korvane::ui {

// The system beep: counted and logged.
void Beep();
int BeepCount();

}  // namespace korvane::ui
