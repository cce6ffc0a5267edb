/*
 * Holds the process-wide platform state (user driver, printer, event log, clipboard, beep count
 * and clock). It is created on first use, and ResetPlatform empties it between uses.
 */
#include "platform_ui/platform_state.h"

#include "platform_state_internal.h"

namespace korvane::ui {

PlatformState& State() {
    // A function-local static, constructed on the first call, with the same object returned on
    // every later call.
    static PlatformState state;
    return state;
}

EventLog& Log() {
    return State().log;
}

void ResetPlatform() {
    PlatformState& state = State();
    state.driver.reset();
    state.printer.reset();
    state.log.Clear();
    // The listener is removed as well, so nothing from an earlier use is still called after a
    // reset.
    state.log.SetListener({});
    state.clipboard.clear();
    state.beeps = 0;
    state.clock = {};
}

}  // namespace korvane::ui
