/*
 * Intersects the infinite lines through a1, a2 and b1, b2 by Cramer's rule; empty when they are
 * parallel or coincident or when the solved point overflows.
 */
#include "vantric/geometry/line_intersection.h"

#include <cmath>

namespace vantric::geometry {

std::optional<Point> IntersectLines(Point a1, Point a2, Point b1, Point b2) {
    // Each line as p * x + q * y = r.
    const double pa = a2.y - a1.y;
    const double qa = a1.x - a2.x;
    const double ra = pa * a1.x + qa * a1.y;
    const double pb = b2.y - b1.y;
    const double qb = b1.x - b2.x;
    const double rb = pb * b1.x + qb * b1.y;
    // Exactly zero for parallel directions or when either pair of points coincides; no tolerance
    // applies here.
    const double determinant = pa * qb - pb * qa;
    if (determinant == 0) {
        return std::nullopt;
    }
    const Point crossing{(ra * qb - rb * qa) / determinant, (pa * rb - pb * ra) / determinant};
    if (!std::isfinite(crossing.x) || !std::isfinite(crossing.y)) {
        return std::nullopt;
    }
    return crossing;
}

}  // namespace vantric::geometry
