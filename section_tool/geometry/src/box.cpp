/*
 * Axis-aligned bounding boxes: the union of two boxes, the box of a point set grown outward from
 * its first point, and the box of one segment.
 */
#include "vantric/geometry/box.h"

#include <algorithm>

namespace vantric::geometry {

Box Box::United(const Box& other) const {
    return {std::min(minX, other.minX), std::min(minY, other.minY), std::max(maxX, other.maxX),
            std::max(maxY, other.maxY)};
}

std::optional<Box> Bounds(std::span<const Point> points) {
    // No points give no box, so every caller must handle the empty case.
    if (points.empty()) return std::nullopt;
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points.subspan(1)) {
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

Box SegmentBounds(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace vantric::geometry
