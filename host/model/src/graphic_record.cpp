#include "host/model/graphic_record.h"

namespace korvane::host {

std::array<double, 9> CircleGeometry::Definition() const {
    return {centre.x, centre.y, centre.z, axisPoint.x, axisPoint.y, axisPoint.z, ratio, start, end};
}

}  // namespace korvane::host
