#pragma once

#include "ostrel/tool_state.h"

namespace ostrel {

// Places a further pier (a roller) on the beam under the click, where the
// click projects onto the beam's axis (clamped to the beam), ties it to the
// beam and records the undo step "Add Pier". The pier takes the drawing's
// pier size, or 0.03 × the beam's length. Keeps the picked beam's length
// and angle in the state for the previews of later runs.
//
// False, with the beep, when no beam lies under the click. All or nothing:
// when a host call fails the pier is deleted again and the error passes on.
bool AddPierAt(const ClickContext& context, ToolState& state);

}  // namespace ostrel
