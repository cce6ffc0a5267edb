#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "host_model/geometry_types.h"

namespace korvane::host {

// The part of the segment a-b inside the box (border included), or nothing
// when it misses the box. The part keeps the segment's direction.
std::optional<std::pair<Point2, Point2>> ClipSegment(Point2 a, Point2 b, const Extents& box);

// The closed polygon cut to the box (Sutherland-Hodgman): inside the box it
// covers exactly what the polygon covers; it may run along the box's border.
std::vector<Point2> ClipPolygon(const std::vector<Point2>& polygon, const Extents& box);

}  // namespace korvane::host
