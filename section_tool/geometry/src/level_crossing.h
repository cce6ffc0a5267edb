#pragma once

#include "vantric/geometry/point.h"

namespace vantric::geometry {

// Whether the edge from a to b crosses the horizontal line at height y: one
// end lies strictly below the line and the other on it or above. Half-open,
// so that of two edges meeting at a vertex on the line exactly one counts
// where the boundary passes through the line, and none or both where it only
// touches it; a horizontal edge on the line never counts. No tolerance here:
// a vertex a hair off the line belongs to one side for both of its edges.
inline bool CrossesLevel(Point a, Point b, double y) {
    return (a.y < y) != (b.y < y);
}

// The x where an edge that CrossesLevel meets the line: an end on the line
// exactly, else the interpolated point. Not finite only on an overflow.
inline double LevelCrossingX(Point a, Point b, double y) {
    if (b.y == y) return b.x;
    if (a.y == y) return a.x;
    return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
}

}  // namespace vantric::geometry
