#pragma once

#include <vector>

#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"

namespace korvane::host::kinds {

// How the line of a curve or polyline is drawn.
struct StrokeStyle {
    // Above 0: a cosmetic width. The stroke child ("Info"
    // "Line_Width_Cosmetic") then holds the outline of the area the wide
    // line covers: one closed chain around an open line, the outer and the
    // inner chain (pen-up between) of a closed one.
    double cosmeticWidth = 0;
};

// A "KRV30CURVE": a smooth curve through the given points (its own
// vertices). Child 0 is its computed polyline ("GRAPHIC", kind 11), child 1
// a group whose child 0 is the stroke ("Info" "Line_Width_Cosmetic" or
// "Line_Width_Normal"). A closed curve runs back to its first point and has
// the closed flag on itself and its polyline. Needs two points or more (three
// for a closed curve).
GraphicId AddCurve(Drawing& drawing, const std::vector<Point2>& through, bool closed,
                   const StrokeStyle& style = {}, const GraphicOptions& options = {});

// A "KRV50Polyline": straight pieces through its own vertices, whose
// pen-down flags are clear at the first vertex of every piece after the
// first. Children as for a curve; the computed polyline repeats the vertices
// with their pen-down flags. When closed, every piece ends on its own first
// vertex.
GraphicId AddPolyline(Drawing& drawing, const std::vector<Piece>& pieces, bool closed,
                      const StrokeStyle& style = {}, const GraphicOptions& options = {});

}  // namespace korvane::host::kinds
