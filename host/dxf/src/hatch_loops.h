#pragma once

#include <vector>

#include "dxf_document.h"

namespace korvane::host::dxf {

// The boundary paths of a hatch as closed chains of points in the hatch's
// own coordinates, the first point not repeated at the end. Edges are joined
// end to start whichever way round the file lists them; arcs become points
// on the arc as polyline bulges do. Paths of fewer than three distinct
// points enclose nothing and are left out.
std::vector<std::vector<Point2>> HatchOutlines(const HatchEntity& hatch);

}  // namespace korvane::host::dxf
