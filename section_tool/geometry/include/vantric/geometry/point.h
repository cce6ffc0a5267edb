#pragma once

#include <cmath>

#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {

// A point or a direction in the plane, in world units.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// Whether two points are the same point for the engine: within Epsilon of
// each other in x and in y.
inline bool Coincide(Point p, Point q) {
    return std::abs(p.x - q.x) < Epsilon && std::abs(p.y - q.y) < Epsilon;
}

}  // namespace vantric::geometry
