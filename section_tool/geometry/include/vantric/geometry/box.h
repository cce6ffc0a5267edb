#pragma once

#include <cmath>
#include <optional>
#include <span>

#include "vantric/geometry/point.h"

namespace vantric::geometry {

// An axis-aligned box, in world units; min <= max on both axes.
struct Box {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    Point Centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    double HalfDiagonal() const { return std::hypot(maxX - minX, maxY - minY) / 2; }
    bool Overlaps(const Box& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
    // The box widened by `margin` on every side.
    Box Grown(double margin) const {
        return {minX - margin, minY - margin, maxX + margin, maxY + margin};
    }
    // The smallest box holding both.
    Box United(const Box& other) const;
};

// The smallest box holding the points; empty when there are none. Started
// from the first point, so points anywhere in the plane get their true box.
std::optional<Box> Bounds(std::span<const Point> points);

// The box of the segment from a to b.
Box SegmentBounds(Point a, Point b);

}  // namespace vantric::geometry
