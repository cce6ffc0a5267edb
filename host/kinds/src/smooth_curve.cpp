/*
 * Samples a centripetal Catmull-Rom curve through the given points into a polyline. SmoothCurve
 * walks the spans and asks the at lambda for the four points around each. SpanPoint evaluates one
 * span as a pyramid of Mix interpolations over knots spaced by Knot. A closed curve wraps its
 * indices; an open one gets outer neighbours by reflecting its second and second-last points about
 * its ends.
 */
#include "smooth_curve.h"

#include <cmath>
#include <cstddef>

namespace korvane::host::kinds {

namespace {

// Linear interpolation of a and b at t between knots ta and tb; a t outside that range
// extrapolates. Equal knots, from repeated points, divide by zero.
Point2 Mix(Point2 a, double ta, Point2 b, double tb, double t) {
    const double wa = (tb - t) / (tb - ta);
    const double wb = (t - ta) / (tb - ta);
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb};
}

// Knot spacing of the centripetal parameterisation: the square root of the
// chord length.
double Knot(Point2 a, Point2 b) {
    return std::sqrt(std::hypot(b.x - a.x, b.y - a.y));
}

// The point at fraction u of the span p1 -> p2, with p0 and p3 beside it.
Point2 SpanPoint(Point2 p0, Point2 p1, Point2 p2, Point2 p3, double u) {
    const double t0 = 0;
    const double t1 = t0 + Knot(p0, p1);
    const double t2 = t1 + Knot(p1, p2);
    const double t3 = t2 + Knot(p2, p3);
    // Maps u from 0 to 1 onto the middle knot interval, so u = 0 gives p1 and u = 1 gives p2.
    const double t = t1 + (t2 - t1) * u;
    const Point2 a1 = Mix(p0, t0, p1, t1, t);
    const Point2 a2 = Mix(p1, t1, p2, t2, t);
    const Point2 a3 = Mix(p2, t2, p3, t3, t);
    const Point2 b1 = Mix(a1, t0, a2, t2, t);
    const Point2 b2 = Mix(a2, t1, a3, t3, t);
    return Mix(b1, t1, b2, t2, t);
}

Point2 Reflected(Point2 p, Point2 about) {
    return {2 * about.x - p.x, 2 * about.y - p.y};
}

}  // namespace

std::vector<Point2> SmoothCurve(const std::vector<Point2>& through, bool closed,
                                int segmentsPerSpan) {
    const std::size_t n = through.size();
    if (n < 2) return through;
    // An open curve's end tangents follow its first and last chords.
    const auto at = [&](std::ptrdiff_t i) -> Point2 {
        const auto count = static_cast<std::ptrdiff_t>(n);
        if (closed) return through[static_cast<std::size_t>(((i % count) + count) % count)];
        // Example: through[0] = (0,0) and through[1] = (4,3) give a virtual point (-4,-3) before
        // the start.
        if (i < 0) return Reflected(through[1], through[0]);
        if (i >= count) return Reflected(through[n - 2], through[n - 1]);
        return through[static_cast<std::size_t>(i)];
    };
    // A closed curve has one extra span, from the last point back to the first.
    const std::size_t spans = closed ? n : n - 1;
    std::vector<Point2> out;
    for (std::size_t s = 0; s < spans; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        out.push_back(at(i));
        // k starts at 1 because each span's first point was already pushed exactly; with
        // segmentsPerSpan of 1 or less, no points between the given ones are made.
        for (int k = 1; k < segmentsPerSpan; ++k) {
            out.push_back(SpanPoint(at(i - 1), at(i), at(i + 1), at(i + 2),
                                    static_cast<double>(k) / segmentsPerSpan));
        }
    }
    out.push_back(closed ? through.front() : through.back());
    return out;
}

}  // namespace korvane::host::kinds
