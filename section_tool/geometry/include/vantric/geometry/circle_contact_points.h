#pragma once

#include <vector>

#include "vantric/geometry/contour.h"

namespace vantric::geometry {

// How far a point may lie from a circle's polygon of 61 vertices per turn and
// still count as lying on the circle: r * Pi^2 / 61^2 * 1.001, a little over
// twice the sagitta of one chord, so that the polygon's chords and the true
// circle both count.
double CircleContactTolerance(double radius);

// Gives every contour made from a circle (the polygon of a circle, an
// ellipse or an arc) a vertex at each point where another contour, not
// itself a closed circle, meets the true circle without meeting its polygon:
//
// - a vertex of the other contour whose distance from the centre equals the
//   radius within Epsilon (a line ending on the circle lies outside its
//   chord) and that is not yet a vertex of the polygon;
// - the touching point of an edge tangent to the circle, where the edge's
//   nearest point to the centre lies within CircleContactTolerance of the
//   circle; that point is added to the edge as well.
//
// A new vertex goes into the polygon between the ends of the chord nearest to
// it, and only when that chord lies within twice CircleContactTolerance (a
// point beyond an arc's ends is no contact). Proper crossings of an edge with
// a polygon chord need no preparation: the boundary walk finds them.
// Contours of zero radius are left alone.
void PrepareCircleContours(std::vector<Contour>& contours);

}  // namespace vantric::geometry
