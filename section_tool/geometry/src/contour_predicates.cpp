#include "vantric/geometry/contour_predicates.h"

#include <cmath>
#include <cstddef>

#include "contour_shape.h"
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
    const std::size_t n = ReadableVertexCount(contour);
    double leftmost = x;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double x1 = contour.X[i];
        const double y1 = contour.Y[i];
        const double x2 = contour.X[i + 1];
        const double y2 = contour.Y[i + 1];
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
    const std::size_t n = ReadableVertexCount(contour);
    if (n <= 3) {
        return false;
    }
    for (std::size_t i = 1; i <= (n - 1) / 2; ++i) {
        const std::size_t j = n - 1 - i;
        if (std::abs(contour.X[i] - contour.X[j]) >= Epsilon ||
            std::abs(contour.Y[i] - contour.Y[j]) >= Epsilon) {
            return true;
        }
    }
    return false;
}

}  // namespace vantric::geometry
