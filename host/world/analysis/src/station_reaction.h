#pragma once

namespace korvane::host::world::analysis {

// What the supports at one station carry together, signed as SupportReaction.
struct StationReaction {
    double force = 0;
    double moment = 0;
    double torsion = 0;
};

}  // namespace korvane::host::world::analysis
