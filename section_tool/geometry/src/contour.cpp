#include "vantric/geometry/contour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "contour_shape.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {

Contour MakeContour(std::vector<double> x, std::vector<double> y) {
    if (x.size() != y.size()) {
        throw GeometryError("contour has " + std::to_string(x.size()) + " x but " +
                            std::to_string(y.size()) + " y coordinates");
    }
    if (x.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw GeometryError("contour has more vertices than a 32-bit count holds");
    }
    Contour contour;
    contour.PointCount = static_cast<std::int32_t>(x.size());
    contour.X = std::move(x);
    contour.Y = std::move(y);
    UpdateDerivedFields(contour);
    return contour;
}

void UpdateDerivedFields(Contour& contour) {
    const std::size_t n = ReadableVertexCount(contour);
    contour.SumX = 0;
    contour.SumY = 0;
    contour.Closed = 0;
    contour.MaxX = contour.MaxY = contour.MinX = contour.MinY = 0;
    if (n == 0) {
        return;
    }
    contour.MaxX = contour.MinX = contour.X[0];
    contour.MaxY = contour.MinY = contour.Y[0];
    for (std::size_t i = 0; i < n; ++i) {
        contour.SumX += contour.X[i];
        contour.SumY += contour.Y[i];
        contour.MaxX = std::max(contour.MaxX, contour.X[i]);
        contour.MinX = std::min(contour.MinX, contour.X[i]);
        contour.MaxY = std::max(contour.MaxY, contour.Y[i]);
        contour.MinY = std::min(contour.MinY, contour.Y[i]);
    }
    const bool closed = std::abs(contour.X[0] - contour.X[n - 1]) < Epsilon &&
                        std::abs(contour.Y[0] - contour.Y[n - 1]) < Epsilon;
    contour.Closed = closed ? std::int16_t{-1} : std::int16_t{0};
}

}  // namespace vantric::geometry
