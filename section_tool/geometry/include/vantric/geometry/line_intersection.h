#pragma once

#include <optional>

#include "vantric/geometry/point.h"

namespace vantric::geometry {

// The intersection of the line through a1 and a2 with the line through b1 and
// b2 (lines, not segments), by Cramer's rule. Empty when the determinant is
// exactly 0 (parallel lines, or a line given by two equal points) or the
// intersection lies too far away to be represented.
std::optional<Point> IntersectLines(Point a1, Point a2, Point b1, Point b2);

}  // namespace vantric::geometry
