#pragma once

#include <string>

#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"

namespace korvane::host::kinds {

// Circles, ellipses and arcs are host::CircleGeometry:
//   p(t) = centre + a·cos t + ratio·perp(a)·sin t,   a = axisPoint - centre,
// drawn for t from start to end. For a circle (ratio 1) t is the angle from
// the first axis; for an ellipse it is the ellipse parameter.
CircleGeometry Circle(Point2 centre, double radius);
// First axis of length radius at axisAngle (radians) from +x; the second
// axis is radius·ratio long.
CircleGeometry Ellipse(Point2 centre, double radius, double ratio, double axisAngle);
// A circular arc counter-clockwise from startAngle to endAngle, world angles
// from +x (the first axis points along +x).
CircleGeometry CircularArc(Point2 centre, double radius, double startAngle, double endAngle);
// An elliptical arc over the parameter range [start, end] of Ellipse(...).
CircleGeometry EllipticalArc(Point2 centre, double radius, double ratio, double axisAngle,
                             double start, double end);

// The point of the figure at parameter t.
Point2 PointAt(const CircleGeometry& geometry, double t);

// How a circle or arc is drawn, which decides its children.
struct CircleStyle {
    // The property "BrushStyle": "None", "Solid", or a pattern name such as
    // "Hatch", which adds a "Brush_Pattern" child of chords.
    std::string brushStyle = "None";
    // Above 0: the line has this cosmetic width, and child 0 ("Info"
    // "Line_Width_Cosmetic") holds the outline of the area it covers.
    double cosmeticWidth = 0;
};

// A "CIRCLE" (a circle or an ellipse): the full figure whatever the
// geometry's start and end, vertex 0 its centre, closed. Zero radius or
// ratio is kept (a degenerate figure readers must refuse); negative values
// and non-finite numbers raise KindError.
GraphicId AddCircle(Drawing& drawing, const CircleGeometry& geometry, const CircleStyle& style = {},
                    const GraphicOptions& options = {});

// An "ARC": vertices centre, start point p(start), end point p(end); closed
// when it spans a full turn. CircleDefinition reports start and end so that
// the figure's first axis angle a0 added back gives the drawn range: for a
// circular arc the angles from the first axis, for an elliptical arc the
// drawn parameters less a0.
GraphicId AddArc(Drawing& drawing, const CircleGeometry& geometry, const CircleStyle& style = {},
                 const GraphicOptions& options = {});

}  // namespace korvane::host::kinds
