#pragma once

namespace vantric::geometry {

// A point or a direction in the plane, in world units.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace vantric::geometry
