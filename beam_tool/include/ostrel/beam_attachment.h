#pragma once

#include "ostrel/beam_pick.h"
#include "ostrel/tool_state.h"
#include "platform/kit/made_graphic.h"

namespace ostrel {

// The last steps of placing a pier or a load on a picked beam: the new
// graphic is rebuilt and drawn, tied to the beam through the pier/load tie
// server, the beam rebuilt and the view refreshed; one undo step of that
// name then holds the graphic, which from then on is the drawing's. Raises
// HostError when a step fails; the graphic is still the guard's then.
void AttachToBeam(const ClickContext& context, const PickedBeam& picked,
                  korvane::platform::MadeGraphic& graphic, const char* undoName);

}  // namespace ostrel
