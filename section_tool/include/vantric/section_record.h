#pragma once

#include <cstdint>
#include <vector>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/strip_integral.h"

namespace vantric {

// A contour of a stored section with its integrals, so that sections can be
// combined later without integrating again.
struct SectionContour {
    geometry::Contour contour;
    geometry::ContourIntegrals integrals;
};

// One stored section: its contours, the outer contour first and the holes
// after it in the order of the pick's contour list, and the IDs of its two
// marks in the drawing.
struct SectionRecord {
    std::vector<SectionContour> contours;
    std::int32_t FillGraphicId = 0;
    std::int32_t MarkerGraphicId = 0;
};

}  // namespace vantric
