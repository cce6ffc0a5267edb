#pragma once

namespace korvane::ui {

// Returns the process's user-interface state to its start: an empty log and
// clipboard, no beeps, no user driver and no printer, the system clock. For
// session runners between sessions and for tests.
void ResetPlatform();

}  // namespace korvane::ui
