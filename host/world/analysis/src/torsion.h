#pragma once

#include <vector>

#include "beam_layout.h"
#include "host/world/analysis/beam_results.h"
#include "station_reaction.h"

namespace korvane::host::world::analysis {

// Solves the beam in torsion, with torsional stiffness GJ (G·Jp), when
// `carriesTorsion`: fills the torque and twist of every segment and the
// torsion reaction of every station; otherwise leaves them zero. Throws
// Refusal (Mechanism) when torsion acts and no support holds the beam
// against it.
void SolveTorsion(const BeamLayout& layout, bool carriesTorsion, double torsionalStiffness,
                  std::vector<Segment>& segments, std::vector<StationReaction>& reactions);

}  // namespace korvane::host::world::analysis
