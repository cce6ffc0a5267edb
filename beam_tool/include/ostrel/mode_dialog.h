#pragma once

#include <optional>

#include "ostrel/tool_state.h"

namespace ostrel {

// The mode dialog "Form1" ("Beam Analysis"): what the run places, a new
// beam, a pier or a load. Piers and loads need a beam to go on, so without
// one only "Add New Beam" can be chosen; with one, "Add Load" is offered
// first. Shows the dialog modally and returns the mode chosen, or nothing
// when the user cancelled.
std::optional<PlacementMode> ChooseMode(bool beamExists);

}  // namespace ostrel
