#include "host/model/graphic_record.h"

#include <cmath>
#include <numbers>

namespace korvane::host {

std::array<double, 9> CircleGeometry::Definition() const {
    double reportedStart = start;
    double reportedEnd = end;
    // The host's convention for elliptical arcs: the reported angles are the
    // drawing parameters less the first axis's angle a0, so that a reader
    // who adds a0 to the parameter and also turns the axis-aligned point by
    // a0 lands on the drawn arc. Circular arcs and closed figures report
    // their parameters as they are.
    const bool closedFigure = std::abs(end - start) >= 2 * std::numbers::pi - 1e-12;
    if (ratio != 1.0 && !closedFigure) {
        double a0 = std::atan2(axisPoint.y - centre.y, axisPoint.x - centre.x);
        if (a0 < 0) a0 += 2 * std::numbers::pi;
        reportedStart -= a0;
        reportedEnd -= a0;
    }
    return {centre.x,    centre.y, centre.z,      axisPoint.x, axisPoint.y,
            axisPoint.z, ratio,    reportedStart, reportedEnd};
}

}  // namespace korvane::host
