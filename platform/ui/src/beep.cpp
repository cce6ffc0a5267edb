/*
 * Counts beeps in the shared platform state and logs each one.
 */
#include "platform_ui/beep.h"

#include "platform_state_internal.h"

namespace korvane::ui {

void Beep() {
    ++State().beeps;
    Log().Add(LogEntry{.kind = LogKind::Beep});
}

int BeepCount() {
    return State().beeps;
}

}  // namespace korvane::ui
