#pragma once

#include <cstdint>
#include <vector>

#include "ostrel/tool_state.h"

namespace ostrel {

// The graphics one beam placement made, by ID.
struct CreatedBeam {
    std::int32_t beam = 0;
    // In the order of the support scheme, from the beam's start.
    std::vector<std::int32_t> piers;
    std::int32_t load = 0;
};

// Places a new beam at the click (snapped as the view snaps): the beam
// graphic with the state's beam data and units, horizontal and pointing in
// +x, the piers of its support scheme and a default load (at the middle, or
// at the free end of a cantilever), each pier and the load tied to the beam
// through the pier/load tie server; then one undo step "Add Beam" holds them
// all. New piers take the drawing's pier size and the load's tail stands at
// the drawing's load offset above its point (ToolState's defaults when the
// drawing has none).
//
// All or nothing: when a host call fails, whatever this placement made is
// deleted again (with its ties) and the error passes on to the caller, so
// the drawing is as it was.
CreatedBeam CreateBeamAt(const ClickContext& context, const ToolState& state);

}  // namespace ostrel
