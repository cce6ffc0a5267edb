#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/loop_tracer.h"

namespace vantric::geometry {

// At most this many contours (indices 0 ... 500) make up one closed area.
inline constexpr std::int32_t AreaContourLimit = 501;

// Whether a contour made from a graphic around the outer boundary may bound a
// hole: every vertex strictly inside the outer contour, and none inside or on
// any other contour found so far (every contour of `found` other than the
// outer one). Checking stops at the first vertex that fails.
bool IsHoleCandidate(const Contour& contour, std::span<const Contour> found,
                     std::int32_t outerIndex);

enum class HoleSearchEnd {
    Done,          // no unused candidate left
    TooManyHoles,  // the area reached AreaContourLimit contours
    TimeUp,        // the caller's time limit ran out
};

// The hole search: repeatedly takes the unused candidate whose box's right
// edge lies nearest the outer contour's (candidates of two vertices with equal x,
// vertical segments, are never chosen; on a tie the first in list order
// wins), traces the cluster it belongs to from just right of it, appends the
// traced loop to `area` and marks every unused candidate whose vertex 0 lies
// in or on that loop as used.
//
// A candidate whose cluster cannot be traced is marked used and the search
// goes on with the next, so one bad figure does not lose the holes after it.
// The caller's time limit (options.timeUp) is asked before each candidate.
// A traced loop that encloses no area (a stray line traced out and back) is
// no hole: it is left out, and the candidates on it are marked used.
HoleSearchEnd SearchHoles(std::vector<Contour>& area, std::int32_t outerIndex,
                          std::span<const Contour> candidates, const WalkOptions& options);

}  // namespace vantric::geometry
