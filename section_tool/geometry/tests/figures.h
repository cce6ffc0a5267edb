#pragma once

#include <cstdint>
#include <vector>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/point.h"

// Figures shared by the tests. Every contour is closed: its first vertex is
// repeated as its last one.
namespace vantric::geometry::figures {

Contour Closed(std::vector<Point> points);
// Counter-clockwise from the lower left corner.
Contour Rectangle(double x, double y, double width, double height);
// An L of legs 40 (along x) and 60 (along y), 10 thick, corner at the origin,
// counter-clockwise.
Contour LShape();
// The polygon the circle converter makes: 61 vertices, the last equal to the
// first, at angles k * 2 * Pi / 60.
Contour Circle(double cx, double cy, double r);
// A base bar 10 high and `teeth` teeth 1 high, each 1 wide with gaps of 1,
// so that a horizontal line through the teeth crosses 2 * teeth edges.
Contour Comb(std::int32_t teeth);
// A strip 10 wide whose right side zigzags, giving `heights` distinct vertex
// y values.
Contour Sawtooth(std::int32_t heights);
// A round contour of `count` vertices (the last equal to the first) whose
// radius wobbles, so that nearly every vertex has a y value of its own.
Contour Wobbly(std::int32_t count, double radius);

Contour Translated(Contour contour, double dx, double dy);
// Reflected in the y axis: x becomes -x.
Contour Mirrored(Contour contour);
Contour Reversed(Contour contour);

}  // namespace vantric::geometry::figures
