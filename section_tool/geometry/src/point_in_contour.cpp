#include <cmath>
#include <cstddef>
#include <vector>

#include "vantric/geometry/contour_predicates.h"
#include "vantric/geometry/point_on_segment.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// Direction of the test ray: 30 degrees above +x.
const double RayCos = std::sqrt(3.0) / 2;
constexpr double RaySin = 0.5;

int Sign(double value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Counts the ray's crossings with the contour; `onContour` is the result for a
// point that lies on the contour.
int RayTest(const Contour& contour, double x, double y, int onContour) {
    const std::vector<Point>& points = contour.points;
    const Point q{x, y};
    int crossings = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto [x1, y1] = points[i];
        const auto [x2, y2] = points[i + 1];
        if (Coincide(points[i], points[i + 1])) {
            continue;
        }
        if (Coincide(q, points[i]) || Coincide(q, points[i + 1])) {
            return onContour;
        }
        // A horizontal edge never crosses the ray's line transversally; a point
        // on it is found here instead.
        if (std::abs(y1 - y2) < Epsilon && std::abs(y - y1) < Epsilon &&
            std::abs(y - y2) < Epsilon && PointOnSegmentEndExclusive({x1, y1}, {x2, y2}, q)) {
            return onContour;
        }
        // Both ends in the ray's frame: s across the ray, t along it.
        const double s1 = (y1 - y) * RayCos - (x1 - x) * RaySin;
        const double t1 = (y1 - y) * RaySin + (x1 - x) * RayCos;
        const double s2 = (y2 - y) * RayCos - (x2 - x) * RaySin;
        const double t2 = (y2 - y) * RaySin + (x2 - x) * RayCos;
        const double near = 10 * Epsilon;
        const bool mayCross = (s1 <= near || s2 <= near) && (s1 >= -near || s2 >= -near) &&
                              std::abs(s1 - s2) >= Epsilon && (t1 >= -near || t2 >= -near) &&
                              Sign(s1) != Sign(s2);
        if (!mayCross) {
            continue;
        }
        if (std::abs(s1 - s2) >= Epsilon || std::abs(t2 - t1) >= Epsilon) {
            // Distance along the ray to the point where the edge crosses it.
            const double w = ((s1 - s2) * t1 + (t2 - t1) * s1) / (s1 - s2);
            if (std::abs(w) < Epsilon) {
                return onContour;
            }
            if (w > Epsilon) {
                ++crossings;
            }
        }
    }
    return crossings % 2 == 1 ? 1 : 0;
}

}  // namespace

int PointInContour(const Contour& contour, double x, double y) {
    return RayTest(contour, x, y, 1);
}

int PointStrictlyInContour(const Contour& contour, double x, double y) {
    return RayTest(contour, x, y, 0);
}

}  // namespace vantric::geometry
