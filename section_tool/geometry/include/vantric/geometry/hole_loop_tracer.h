#pragma once

#include <span>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/loop_tracer.h"

namespace vantric::geometry {

// Traces the outer boundary of the cluster of candidate contours that the
// start point (x, y) faces from its right: the boundary of the face that holds
// the start point, reached by the leftward ray from it. Crossings along an
// edge are limited to CrossingTableSize. True, with the loop (first vertex
// repeated at the end) in `out`, when a loop was found; false when the ray
// meets no candidate or the walk gives up.
bool TraceHoleLoop(std::span<const Contour> candidates, double x, double y, Contour& out,
                   const WalkOptions& options);

}  // namespace vantric::geometry
