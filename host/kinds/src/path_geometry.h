#pragma once

#include <vector>

#include "host/kinds/graphic_options.h"

// Plane geometry of centre lines: offsets, the area a wide line covers, and
// cutting a path by length. A path is a list of points; a closed path also
// runs from its last point back to its first.

namespace korvane::host::kinds {

// Without consecutive repeats; a closed path also without a last point that
// repeats the first.
std::vector<Point2> Simplified(const std::vector<Point2>& path, bool closed);

// The path moved sideways by distance (positive to the left of the direction
// of travel). Corners are mitred, and bevelled where the mitre would reach
// further than four times the distance. The path must be simplified.
std::vector<Point2> OffsetPath(const std::vector<Point2>& path, bool closed, double distance);

// The area a line of the width covers along the path, as closed chains: one
// around an open path (left side out, right side back), the outer and then
// the inner loop of a closed path.
std::vector<Piece> StrokeOutline(const std::vector<Point2>& path, bool closed, double width);

// The closed chain around the band of the width along an open path.
Piece BandOutline(const std::vector<Point2>& path, double width);

double PathLength(const std::vector<Point2>& path, bool closed);

// The part of the path from distance from to distance to along it. On a
// closed path, from > to wraps past the first point.
std::vector<Point2> SubPath(const std::vector<Point2>& path, bool closed, double from, double to);

}  // namespace korvane::host::kinds
