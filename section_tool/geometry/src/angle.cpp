#include "vantric/geometry/angle.h"

#include <algorithm>
#include <cmath>

#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// Below this |cosine| the tangent is not formed and the angle is taken as
// straight up or straight down.
constexpr double CosineCutoff = 0.0001;

}  // namespace

double AngleFromSinCos(double s, double c) {
    if (!std::isfinite(s) || !std::isfinite(c)) {
        throw GeometryError("angle from a non-finite sine or cosine");
    }
    if (std::abs(c) >= CosineCutoff) {
        double angle = 0;
        if (s >= 0 && c > 0) {
            angle = std::atan(s / c);
        }
        if (c < 0) {
            angle = std::atan(s / c) + Pi;
        }
        if (s < 0 && c > 0) {
            // A sine a hair below 0 rounds the sum up to TwoPi itself; the
            // angle is then the largest one in range.
            angle = std::min(std::atan(s / c) + TwoPi, std::nextafter(TwoPi, 0.0));
        }
        return angle;
    }
    return s > 0 ? HalfPi : ThreeHalvesPi;
}

double TurningAngle(Point heading, Point from, Point to) {
    const double headingLength = std::sqrt(heading.x * heading.x + heading.y * heading.y);
    if (!std::isfinite(headingLength) || headingLength == 0) {
        throw GeometryError("turning angle from a heading of zero or non-finite length");
    }
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < Epsilon) {
        return TwoPi;
    }
    const double hx = heading.x / headingLength;
    const double hy = heading.y / headingLength;
    const double ux = dx / length;
    const double uy = dy / length;
    double angle = AngleFromSinCos(hx * uy - hy * ux, hx * ux + hy * uy);
    if (angle > Pi) {
        angle -= TwoPi;
    }
    return angle;
}

}  // namespace vantric::geometry
