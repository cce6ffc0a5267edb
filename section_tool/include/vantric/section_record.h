#pragma once

#include <cstdint>
#include <vector>

#include "vantric/geometry/contour.h"

namespace vantric {

// One stored section: its contours with the integrals of each, so that
// sections can be combined later without integrating again, and the IDs of
// its two marks in the drawing. Contour 0 is the outer contour; the holes
// follow in the order of the pick's contour list. The per-contour arrays all
// hold ContourCount entries.
struct SectionRecord {
    std::int32_t ContourCount = 0;
    std::vector<geometry::Contour> Contours;
    std::vector<double> Xc;  // contour centroids
    std::vector<double> Yc;
    std::vector<double> Ixx;  // second moments about the drawing axes
    std::vector<double> Iyy;
    std::vector<double> Ixy;
    std::vector<double> Area;
    std::int32_t FillGraphicId = 0;
    std::int32_t MarkerGraphicId = 0;
};

}  // namespace vantric
