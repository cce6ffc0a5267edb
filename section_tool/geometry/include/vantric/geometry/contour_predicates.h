#pragma once

#include "vantric/geometry/contour.h"

namespace vantric::geometry {

// Point-in-contour tests by a ray cast from (x, y) at 30 degrees above +x, so
// that the ray rarely runs along horizontal or vertical edges. A point within
// Epsilon of a vertex, of a horizontal edge or of the ray's crossing with an
// edge lies on the contour. Both read edges i to i + 1 only.
//
// PointInContour: 1 when the point is inside or on the contour, else 0.
int PointInContour(const Contour& contour, double x, double y);
// PointStrictlyInContour: 1 only when the point is inside and not on it.
int PointStrictlyInContour(const Contour& contour, double x, double y);

// The smallest x among x itself and the points where the contour's
// non-horizontal edges meet the horizontal line through (x, y), a vertex on
// the line included even where the contour only touches the line there (a
// loop traced out and back from a point on the line meets it only there);
// 10000000 when a crossing cannot be computed (an overflow).
double LeftmostCrossing(const Contour& contour, double x, double y);

// True when the contour encloses area; false when it only runs out and back
// along the same vertices (vertex i coincides with vertex n - 1 - i), and for
// a contour of 3 vertices or fewer.
bool IsProperLoop(const Contour& contour);

}  // namespace vantric::geometry
