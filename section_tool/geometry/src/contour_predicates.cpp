/*
 * Edge scans over one contour: LeftmostCrossing finds the leftmost crossing with a horizontal
 * line, and IsProperLoop checks whether a loop is more than an out-and-back trace.
 */
#include "vantric/geometry/contour_predicates.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// Returned by LeftmostCrossing when a crossing overflows.
constexpr double LeftmostCrossingFailure = 10000000;

int Sign(double value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

}  // namespace

double LeftmostCrossing(const Contour& contour, double x, double y) {
    const std::vector<Point>& points = contour.points;
    double leftmost = x;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto [x1, y1] = points[i];
        const auto [x2, y2] = points[i + 1];
        // Sign 0 counts as a side of its own, so an edge with one end exactly on the line still
        // crosses: y1 = y = 0 and y2 = 2 give signs 0 and 1.
        if (std::abs(y1 - y2) < Epsilon || Sign(y1 - y) == Sign(y2 - y)) {
            continue;
        }
        const double crossing = x1 + (x2 - x1) * (y - y1) / (y2 - y1);
        if (!std::isfinite(crossing)) {
            return LeftmostCrossingFailure;
        }
        if (crossing < leftmost) {
            leftmost = crossing;
        }
    }
    return leftmost;
}

bool IsProperLoop(const Contour& contour) {
    const std::vector<Point>& points = contour.points;
    const std::size_t n = points.size();
    if (n <= 3) {
        return false;
    }
    // For A B C B A, n = 5: i = 1 and 2 compare B with B and C with C, so the result is false.
    for (std::size_t i = 1; i <= (n - 1) / 2; ++i) {
        if (!Coincide(points[i], points[n - 1 - i])) {
            return true;
        }
    }
    return false;
}

}  // namespace vantric::geometry
