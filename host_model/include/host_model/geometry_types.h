#pragma once

#include <array>

namespace korvane {

struct Point2 {
    double x = 0;
    double y = 0;
    bool operator==(const Point2&) const = default;
};

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
    bool operator==(const Point3&) const = default;
};

// An axis-aligned rectangle in world units.
struct Extents {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
    bool operator==(const Extents&) const = default;
};

// The placement of a graphic: a 4 x 4 row-major transform from the graphic's
// own coordinates to world coordinates. Plan drawings use the identity.
struct Placement {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool IsIdentity() const { return *this == Placement{}; }
    bool operator==(const Placement&) const = default;
};

}  // namespace korvane
