#pragma once

#include <vector>

#include "host/world/analysis/beam_results.h"

namespace korvane::host::world::analysis {

struct Extremes {
    Extreme deflection;
    Extreme moment;
    Extreme shear;
    Extreme torque;
};

// The largest magnitudes along the segments (in order along the beam), found
// exactly: inside a segment a quantity peaks only where its derivative
// changes sign (the deflection where the rotation does, the moment where the
// shear does, the shear where the load does), and otherwise at the segment's
// ends, on either side of a jump.
Extremes FindExtremes(const std::vector<Segment>& segments);

}  // namespace korvane::host::world::analysis
