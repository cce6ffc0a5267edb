#pragma once

#include <cstdint>
#include <span>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/section_parameters.h"
#include "vantric/geometry/strip_integral.h"

namespace vantric::geometry::reference {

// The strip integration read step by step: every edge is tested on every
// strip, distinct levels are collected by comparing each vertex with every
// level kept so far, and levels and crossings are sorted by selection sort.
// The running extremes start from the first vertex or value, and all working
// storage grows as needed. The engine must agree with it bit for bit.
ContourIntegrals IntegrateContour(const Contour& contour);

// Integrates the contours, moved by minus the outer contour's first vertex,
// with the function above and combines them about that point by the same
// formulas as the engine, written out independently.
SectionParameters ComputeSectionParameters(std::span<const Contour> contours,
                                           std::int32_t outerIndex, const UserAxis& axis);

}  // namespace vantric::geometry::reference
