#pragma once

#include <optional>
#include <vector>

#include "vantric/geometry/box.h"
#include "vantric/geometry/point.h"

namespace vantric::geometry {

// The circle a contour was made from: its centre and its radius (for an
// ellipse or an elliptical arc, the first semi-axis).
struct Circle {
    Point centre;
    double radius = 0;
    bool operator==(const Circle&) const = default;
};

// One closed or open polyline of a plane figure, in world units. A closed
// contour repeats its first vertex as its last one; nothing in the engine
// adds a closing edge of its own, so the edges run from vertex i to i + 1.
struct Contour {
    std::vector<Point> points;
    // Set when the contour is the polygon of a circle, an ellipse or an arc:
    // such contours get vertices where other boundaries touch them
    // (PrepareCircleContours).
    std::optional<Circle> circle;

    bool operator==(const Contour&) const = default;
};

// Whether the first and the last vertex coincide. False without vertices.
bool IsClosed(const Contour& contour);

// The contour's box; empty without vertices.
inline std::optional<Box> Bounds(const Contour& contour) {
    return Bounds(contour.points);
}

}  // namespace vantric::geometry
