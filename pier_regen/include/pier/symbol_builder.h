#pragma once

#include <cstdint>

#include "host_model/fwd.h"
#include "host_model/geometry_types.h"

namespace pier {

// Makes the support symbol of the given type as child graphics of the pier,
// at its vertex 0, from its PierSize and TorsionFree, and makes room for the
// torsion marks (see PierSymbol and DropsForTorsion). A type without a
// symbol makes nothing and reads nothing.
//
// Returns false, having made nothing, when PierSize cannot be read or is not
// a finite number: the rebuild ends there. Past that read a failing step is
// skipped and the next one runs, so a piece the host refuses is missing or
// incomplete and the others are still made; TorsionFree that cannot be read
// counts as 0, and vertex 0 that cannot be read as `worldOrigin` (vertex 0
// as the caller read it in world units). Every skipped step is recorded as
// a dropped failure.
bool BuildPierSymbol(const korvane::GraphicPtr& pier, std::int16_t pierType,
                     korvane::Point2 worldOrigin);

}  // namespace pier
