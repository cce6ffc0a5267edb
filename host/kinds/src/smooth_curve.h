#pragma once

#include <vector>

#include "host_model/geometry_types.h"

namespace korvane::host::kinds {

// The polyline of a smooth curve through the points (a centripetal
// Catmull-Rom spline, which neither loops nor overshoots between close
// points): segmentsPerSpan segments between each two given points, every
// given point on it. A closed curve ends on its first point. The points must
// be distinct in sequence.
std::vector<Point2> SmoothCurve(const std::vector<Point2>& through, bool closed,
                                int segmentsPerSpan);

}  // namespace korvane::host::kinds
