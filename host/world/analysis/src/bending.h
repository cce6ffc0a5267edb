#pragma once

#include <vector>

#include "beam_layout.h"
#include "host/world/analysis/beam_results.h"
#include "station_reaction.h"

namespace korvane::host::world::analysis {

// Solves the beam in bending, with bending stiffness EI (E·Jz): fills the
// shear, moment, rotation and deflection of every segment (one per stretch of
// the layout, start and end set) and the force and moment reaction of every
// station. Throws Refusal (Mechanism) when the supports let the beam move
// without bending.
void SolveBending(const BeamLayout& layout, double bendingStiffness, std::vector<Segment>& segments,
                  std::vector<StationReaction>& reactions);

}  // namespace korvane::host::world::analysis
