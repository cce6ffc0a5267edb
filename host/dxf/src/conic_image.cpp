#include "conic_image.h"

#include <cmath>

#include "host/kinds/circles.h"

namespace korvane::host::dxf {

namespace {

double Dot(Point2 a, Point2 b) {
    return a.x * b.x + a.y * b.y;
}
double Cross(Point2 a, Point2 b) {
    return a.x * b.y - a.y * b.x;
}

// Semi-diameters this close to equal and perpendicular, relative to their
// size, make a circle: far below any drawing's precision, far above the
// rounding of a turned circle's axes.
constexpr double kCircleTolerance = 1e-12;

}  // namespace

CircleGeometry ConicImage(const Conic& conic, const PlaneMap& map) {
    const Point2 centre = map(conic.centre);
    const Point2 u = map.Linear(conic.u);
    const Point2 v = map.Linear(conic.v);
    const double uu = Dot(u, u);
    const double vv = Dot(v, v);
    const double uv = Dot(u, v);
    // With u' = u cos t0 + v sin t0 and v' = -u sin t0 + v cos t0,
    // p = centre + u' cos(t - t0) + v' sin(t - t0) for every t0; this t0
    // makes u' the major semi-axis and v' perpendicular to it.
    const double t0 = 0.5 * std::atan2(2 * uv, uu - vv);
    const Point2 major{u.x * std::cos(t0) + v.x * std::sin(t0),
                       u.y * std::cos(t0) + v.y * std::sin(t0)};
    const Point2 minor{-u.x * std::sin(t0) + v.x * std::cos(t0),
                       -u.y * std::sin(t0) + v.y * std::cos(t0)};
    const double a = std::hypot(major.x, major.y);
    const double b = std::hypot(minor.x, minor.y);
    // A mirroring map turns v' clockwise from u': the figure then runs
    // the other way, and s = t0 - t walks it counter-clockwise.
    const bool mirrored = Cross(u, v) < 0;
    const double scale = std::max(uu, vv);
    const bool circle =
        std::abs(uu - vv) <= kCircleTolerance * scale && std::abs(uv) <= kCircleTolerance * scale;
    if (circle) {
        // Angles from +x: the conic's parameter plus the angle of u.
        const double radius = std::sqrt(scale);
        const double phi = std::atan2(u.y, u.x);
        if (!mirrored) {
            return kinds::CircularArc(centre, radius, conic.start + phi, conic.end + phi);
        }
        return kinds::CircularArc(centre, radius, phi - conic.end, phi - conic.start);
    }
    const double ratio = a > 0 ? b / a : 0;
    const double axisAngle = std::atan2(major.y, major.x);
    if (!mirrored) {
        return kinds::EllipticalArc(centre, a, ratio, axisAngle, conic.start - t0, conic.end - t0);
    }
    return kinds::EllipticalArc(centre, a, ratio, axisAngle, t0 - conic.end, t0 - conic.start);
}

}  // namespace korvane::host::dxf
