#pragma once

#include <cstdint>

#include "vantric/geometry/contour.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {

// Number of strips per pass over the contour's extent. Vertex levels are
// always strip edges as well, so a pass may have more strips than this.
inline constexpr std::int32_t StripCount = 1000;

// The least width and height of a contour that can be integrated. Each
// crossing is tested against the strip's middle line within Epsilon, so a
// strip must be wider than 2 Epsilon for its middle line to clear the bands
// about its edges (vertex levels among them); narrower strips lose or
// double crossings and give plainly wrong values. The limit asks for
// 3 Epsilon per strip, a margin of half the band.
inline constexpr double MinimumContourExtent = 3 * StripCount * Epsilon;

// Integrals of the area one contour encloses, independent of the direction in
// which it runs, about a local origin: the coordinates are taken relative to
// `origin`, so that a figure far from the drawing's origin is integrated with
// the digits of its own extent, not of its distance from the origin.
struct ContourIntegrals {
    double Area = 0;
    double Xc = 0;  // centroid, relative to the origin
    double Yc = 0;
    double Ixx = 0;  // integral of (y - origin.y)^2 dA
    double Iyy = 0;  // integral of (x - origin.x)^2 dA
    double Ixy = 0;  // integral of (x - origin.x) * (y - origin.y) dA
    Point origin;    // in world units
};

// Integrates the contour about `origin` by thin horizontal strips (area,
// first moment about the x axis, Ixx, Ixy) and thin vertical strips (first
// moment about the y axis, Iyy). Walks the edges from vertex i to i + 1 only;
// crossings of each strip's middle line are paired in ascending order, so the
// inside of a self-overlapping contour follows the even-odd rule. The strips
// are those of the contour moved by -origin.
//
// Throws GeometryError for a contour that encloses no area (an open one,
// whose last vertex is not its first, included), one narrower or lower than
// MinimumContourExtent, a non-finite coordinate or an overflow.
ContourIntegrals IntegrateContour(const Contour& contour, Point origin = {});

}  // namespace vantric::geometry
