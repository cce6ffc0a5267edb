#pragma once

#include "host_model/fwd.h"
#include "vantric/geometry/contour.h"

namespace vantric {

// Makes one contour from one host graphic, chosen by its type name:
//
//   "GRAPHIC"                      its own vertices;
//   "KRV30CURVE", "KRV50Polyline"  its computed polyline: the first child of
//                                  type "GRAPHIC";
//   "TEXT" with "TextMode" 3       the glyph outlines of child 0;
//   "CIRCLE"                       61 vertices around the circle or ellipse,
//                                  the last equal to the first;
//   "ARC"                          61 segments per full turn (at least one);
//                                  a circular arc ends on its own end points.
//
// Vertices are read as the vertex interface gives them, pen-up vertices
// included: a graphic of several pieces becomes one contour, so callers cut
// such graphics first (SplitAtPenUp, ExplodeGraphics).
//
// Sets the contour's points and, for circles, ellipses and arcs, the circle
// it came from (centre and first semi-axis); other types leave it without a
// circle.
//
// Returns true when the contour was made. A type without a converter, and a
// text not drawn as outlines, also give true and leave the contour as it was:
// check its points when that matters. Returns false, leaving the contour as it
// was, on any failing host call and on any arithmetic fault: a radius or
// ratio of 0, a value that is not finite or too large to sum, a curve without
// its polyline.
bool ConvertGraphic(const korvane::GraphicPtr& graphic, geometry::Contour& contour);

}  // namespace vantric
