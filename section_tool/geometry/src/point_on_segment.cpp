/*
 * Tests whether q lies on segment ab within a fixed distance across it; b always counts, a only in
 * the inclusive variant.
 */
#include "vantric/geometry/point_on_segment.h"

#include <cmath>

#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

bool OnSegment(Point a, Point b, Point q, bool includeStart) {
    if (Coincide(q, a)) {
        return includeStart;
    }
    if (Coincide(q, b)) {
        return true;
    }
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < Epsilon) {
        return false;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    const double qx = q.x - a.x;
    const double qy = q.y - a.y;
    const double across = qy * ux - qx * uy;
    const double along = qx * ux + qy * uy;
    // Only an interior point passes here, since the ends were settled by the Coincide tests; a
    // degenerate segment matches only at its ends.
    return std::abs(across) <= 10 * Epsilon && along > 0 && along < length;
}

}  // namespace

bool PointOnSegmentEndExclusive(Point a, Point b, Point q) {
    return OnSegment(a, b, q, false);
}

bool PointOnSegmentInclusive(Point a, Point b, Point q) {
    return OnSegment(a, b, q, true);
}

}  // namespace vantric::geometry
