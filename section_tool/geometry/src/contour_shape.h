#pragma once

#include <cstddef>
#include <string>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/geometry_error.h"

namespace vantric::geometry {

// The number of vertices that may be read from the contour: PointCount, once
// it is known to be non-negative and covered by both coordinate arrays.
inline std::size_t ReadableVertexCount(const Contour& contour) {
    if (contour.PointCount < 0 || static_cast<std::size_t>(contour.PointCount) > contour.X.size() ||
        static_cast<std::size_t>(contour.PointCount) > contour.Y.size()) {
        throw GeometryError("contour claims " + std::to_string(contour.PointCount) +
                            " vertices but holds " + std::to_string(contour.X.size()) + " x and " +
                            std::to_string(contour.Y.size()) + " y coordinates");
    }
    return static_cast<std::size_t>(contour.PointCount);
}

}  // namespace vantric::geometry
