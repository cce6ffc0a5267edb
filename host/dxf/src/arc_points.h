#pragma once

#include <vector>

#include "dxf_document.h"

namespace korvane::host::dxf {

// Arcs inside outlines (polyline bulges, hatch boundary edges) become
// vertices on the arc: 61 segments per full turn, as many as the section
// tool's polygon of an arc graphic has, so that a section of an imported
// outline matches the one of the same outline drawn with arcs.
inline constexpr double kArcSegmentsPerTurn = 61;

// Appends the points after `from` up to and including `to` along the
// segment with the given bulge: `to` alone for a straight segment (bulge 0,
// or the two points the same).
void AppendBulgeSegment(std::vector<Point2>& points, Point2 from, Point2 to, double bulge);

// Appends the points of p(t) = centre + u·cos t + v·sin t from t = start to
// t = end (either way round), the first one included.
void AppendConicPoints(std::vector<Point2>& points, Point2 centre, Point2 u, Point2 v, double start,
                       double end);

// The outline of a polyline: its vertices with every bulged segment replaced
// by points on the arc; a closed polyline's closing segment is included, and
// its outline does not repeat the first point.
std::vector<Point2> PolylineOutline(const std::vector<BulgeVertex>& vertices, bool closed);

}  // namespace korvane::host::dxf
