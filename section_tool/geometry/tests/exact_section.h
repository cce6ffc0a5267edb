#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/section_parameters.h"

namespace vantric::geometry::exact {

// What a figure's section parameters should be, and how far the strip
// integration may stray from it.
struct ExpectedSection {
    SectionParameters value;      // exact, with the engine's cut-offs applied
    SectionParameters tolerance;  // derived bound on |computed - value|
};

// The exact parameters of contours 0 to contours.size() - 1, contour `outer`
// added and every other one subtracted, from the closed polygon formulas
// (Green's theorem), and the error bound of the strip integration.
//
// Error bound. Vertex levels are strip edges and a strip is at most 2h high
// (h = the contour's extent / 1000 in the strips' direction), so within a
// strip every row integrand g(y) is a polynomial of degree 3 at most and the
// midpoint rule errs by exactly dy^3 / 24 * g''(ym) <= (2h)^2 / 24 * dy *
// |g''(ym)|. Summed over the strips this is (2h)^2 / 24 times the integral of
// |g''|, which for a polygon is bounded by its edges:
//   area                           exact (w is linear in y)
//   first moments (g = y w)        (2h)^2/12 * Sx,  Sx = sum |dx| of the edges
//   Jxc (g = (y - yc)^2 w)         (2h)^2/24 * (2 A + 4 Ymax Sx)
//   Jyc                            the same with x and y exchanged
//   Jxyc (g = y * integral x dx)   (2h)^2/24 * ((|yc| + Ymax) Qx + 2 Xmax Sx)
//                                  + |yc| * (2hx)^2/12 * Sy,  Qx = sum dx^2/|dy|
// with Xmax, Ymax the largest distances of a vertex from the centroid and yc
// the centroid's height above the local origin. To these comes rounding. The
// engine integrates about a local origin, the first vertex of the first
// outer contour, so every coordinate below is a distance from it, and a
// figure far from the drawing's origin gets the same bound as near it: each
// accumulator sums about 1000 + n terms, so a moment about the local origin
// carries (1000 + n + 16) * 2^-53 times its own size, which the centroidal
// values inherit; a crossing on a slanted edge is rounded by u |x| + 5 u |dx|
// (u = 2^-53), which shifts area by that much times the edge's height; and
// the centroid, moved back into drawing coordinates, is rounded once more.
// Derived values (moduli, radii, angle, axis moments) take the first-order
// propagation of these bounds, doubled.
ExpectedSection Expect(std::span<const Contour> contours, std::size_t outer,
                       const UserAxis& axis = {});
// The same for several stored sections taken together: contour k is added
// when outer[k] is true and subtracted otherwise.
ExpectedSection Expect(std::span<const Contour> contours, const std::vector<bool>& outer,
                       const UserAxis& axis = {});

}  // namespace vantric::geometry::exact

namespace vantric::geometry::exact {

// Checks every field of `actual` against the expectation (the angle modulo
// Pi / 2, since near Jxc = Jyc strip residues may name the other principal
// axis) with GoogleTest expectations.
void ExpectWithinTolerance(const SectionParameters& actual, const ExpectedSection& expected);

}  // namespace vantric::geometry::exact
