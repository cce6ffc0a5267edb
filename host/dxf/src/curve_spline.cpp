#include "curve_spline.h"

#include <cmath>
#include <cstddef>

namespace korvane::host::dxf {

namespace {

// (a - b) / d, nothing where the points coincide.
Point2 Slope(Point2 a, Point2 b, double d) {
    return d > 0 ? Point2{(a.x - b.x) / d, (a.y - b.y) / d} : Point2{};
}

// The centripetal parameter step between two points: the square root of
// their distance.
double Step(Point2 a, Point2 b) {
    return std::sqrt(std::hypot(b.x - a.x, b.y - a.y));
}

Point2 Reflected(Point2 p, Point2 about) {
    return {2 * about.x - p.x, 2 * about.y - p.y};
}

// The derivative, by the curve's parameter, at p1 of the cubic through p0,
// p1, p2 at parameters t0 = 0, t1 = d01, t2 = d01 + d12.
Point2 Tangent(Point2 p0, Point2 p1, Point2 p2) {
    const double d01 = Step(p0, p1);
    const double d12 = Step(p1, p2);
    const Point2 a = Slope(p1, p0, d01);
    const Point2 b = Slope(p2, p0, d01 + d12);
    const Point2 c = Slope(p2, p1, d12);
    return {a.x - b.x + c.x, a.y - b.y + c.y};
}

}  // namespace

CubicSpline CurveAsSpline(const std::vector<Point2>& through, bool closed) {
    CubicSpline spline;
    const std::size_t n = through.size();
    if (n < 2) return spline;
    const auto count = static_cast<std::ptrdiff_t>(n);
    // The points round a span, as the curve kind takes them: cyclic when
    // closed, the end points reflected when open.
    const auto at = [&](std::ptrdiff_t i) -> Point2 {
        if (closed) return through[static_cast<std::size_t>(((i % count) + count) % count)];
        if (i < 0) return Reflected(through[1], through[0]);
        if (i >= count) return Reflected(through[n - 2], through[n - 1]);
        return through[static_cast<std::size_t>(i)];
    };
    const std::size_t spans = closed ? n : n - 1;
    spline.knots = {0, 0, 0, 0};
    spline.controlPoints.push_back(at(0));
    for (std::size_t s = 0; s < spans; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        const Point2 p1 = at(i);
        const Point2 p2 = at(i + 1);
        // The span's own length in the curve's parameter scales the
        // tangents to the Bezier piece's unit parameter.
        const double length = Step(p1, p2) / 3;
        const Point2 m1 = Tangent(at(i - 1), p1, p2);
        const Point2 m2 = Tangent(p1, p2, at(i + 2));
        spline.controlPoints.push_back({p1.x + m1.x * length, p1.y + m1.y * length});
        spline.controlPoints.push_back({p2.x - m2.x * length, p2.y - m2.y * length});
        spline.controlPoints.push_back(p2);
        const auto knot = static_cast<double>(s + 1);
        const int repeats = s + 1 == spans ? 4 : 3;
        for (int r = 0; r < repeats; ++r) spline.knots.push_back(knot);
    }
    return spline;
}

}  // namespace korvane::host::dxf
