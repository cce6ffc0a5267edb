#pragma once

#include <vector>

#include "host_model/geometry_types.h"

namespace korvane::host::dxf {

struct CubicSpline {
    std::vector<Point2> controlPoints;
    std::vector<double> knots;
};

// The curve kind's smooth curve through the points (a centripetal
// Catmull-Rom spline: each span between two points is a cubic) as one cubic
// B-spline that other CAD programs draw the same: a Bezier piece per span,
// the pieces joined at the given points, every inner knot three times. A
// closed curve runs back to its first point; an open one starts and ends
// along its first and last chords.
CubicSpline CurveAsSpline(const std::vector<Point2>& through, bool closed);

}  // namespace korvane::host::dxf
