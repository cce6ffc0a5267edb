#pragma once

#include <vector>

#include "dxf_document.h"

namespace korvane::host::dxf {

// The points a curve graphic is to pass through to stand for a spline, and
// whether it closes. A spline given by fit points passes through them, as
// the curve kind passes through its points. A spline given by control points
// alone is sampled at every knot and kSamplesPerSpan - 1 points between, and
// an open one once more near each end, where the curve kind's end condition
// differs most from the spline's: the curve through the samples then stays
// within about a thousandth of a span of the spline. Raises EntityError for a
// spline that does not define a curve (too few points, knots that do not
// fit).
struct CurveThrough {
    std::vector<Point2> points;
    bool closed = false;
};
inline constexpr int kSamplesPerSpan = 16;
CurveThrough SplineCurve(const SplineEntity& spline);

// Points of the spline's control-point form: at every knot of its domain
// and samplesPerSpan - 1 between each two. Raises EntityError as SplineCurve.
std::vector<Point2> SplineSamples(const SplineEntity& spline, int samplesPerSpan);

// The point of a B-spline (rational when weights are given) at parameter u
// within the knots' domain.
Point2 SplinePoint(const SplineEntity& spline, double u);

}  // namespace korvane::host::dxf
