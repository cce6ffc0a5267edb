/*
 * Closed means non-empty, with the last vertex coinciding with the first.
 */
#include "vantric/geometry/contour.h"

namespace vantric::geometry {

bool IsClosed(const Contour& contour) {
    return !contour.points.empty() && Coincide(contour.points.front(), contour.points.back());
}

}  // namespace vantric::geometry
