/*
 * Reports an axis as defined when any endpoint coordinate lies farther than Epsilon from zero.
 */
#include "vantric/section_session.h"

#include <cmath>

#include "vantric/geometry/tolerance.h"

namespace vantric {

bool IsUserAxisDefined(const geometry::UserAxis& axis) {
    using geometry::Epsilon;
    return std::fabs(axis.x1) > Epsilon || std::fabs(axis.y1) > Epsilon ||
           std::fabs(axis.x2) > Epsilon || std::fabs(axis.y2) > Epsilon;
}

}  // namespace vantric
