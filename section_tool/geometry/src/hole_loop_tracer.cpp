/*
 * Starts the face walk at the ray's first candidate hit and keeps the loop only when the walk
 * closes.
 */
#include "vantric/geometry/hole_loop_tracer.h"

#include <utility>

namespace vantric::geometry {

bool TraceHoleLoop(std::span<const Contour> candidates, double x, double y, Contour& out,
                   const WalkOptions& options) {
    const std::optional<LeftwardHit> hit = FindLeftwardHit(candidates, {x, y});
    if (!hit) return false;
    // A copy, so the caller's options keep their own crossing limit.
    WalkOptions limited = options;
    limited.limitCrossings = true;
    WalkResult walked = WalkFace(candidates, *hit, limited);
    if (walked.end != WalkEnd::Closed) return false;
    out = std::move(walked.loop);
    return true;
}

}  // namespace vantric::geometry
