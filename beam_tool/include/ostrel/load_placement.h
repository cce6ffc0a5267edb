#pragma once

#include "ostrel/tool_state.h"

namespace ostrel {

// Places a load on the beam under the click: asks its type and values in
// the load dialog (labelled in the beam's units), then puts its point where
// the click projects onto the beam's axis (clamped to the beam) and its
// tail at the drawing's load offset (or 0.1 × the beam's length) on the
// beam's left side, ties it to the beam and records the undo step "Add
// Load". Keeps the picked beam's length, angle and units in the state.
//
// False, with the beep, when no beam lies under the click, and false when
// the dialog was cancelled; nothing is made then. All or nothing: when a
// host call fails the load is deleted again and the error passes on.
bool AddLoadAt(const ClickContext& context, ToolState& state);

}  // namespace ostrel
