#pragma once

#include "dxf_document.h"
#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"
#include "plane_map.h"

namespace korvane::host::dxf {

// Text properties an imported text carries besides the text kind's own: the
// height and the baseline's angle (radians), which a plain text keeps
// nowhere else and an export writes back.
inline constexpr const char* kTextHeightProperty = "TextHeight";
inline constexpr const char* kTextAngleProperty = "TextAngle";

// Makes the graphic that stands for the entity, its coordinates taken
// through the map (the entity's own mirroring included), with the options
// (owner, ...) on the drawing's active layer:
//   LINE                  a line ("GRAPHIC")
//   POINT                 a "KRV30POINT"
//   LWPOLYLINE, POLYLINE  a "KRV50Polyline", bulges as points on the arc
//   CIRCLE                a "CIRCLE" (an ellipse when the map stretches it)
//   ARC                   an "ARC"
//   ELLIPSE               a "CIRCLE" for the whole ellipse, else an "ARC"
//   SPLINE                a "KRV30CURVE" (a "KRV50Polyline" for degree 1)
//   TEXT, MTEXT, ATTRIB   a plain "TEXT"
//   HATCH, SOLID, TRACE   a closed outline ("GRAPHIC") of every boundary path
//                         with its brush: "BrushStyle" "Solid" and a
//                         "BrushColor", or the pattern's name
// Block references are expanded by the import, not here. Raises EntityError
// (or KindError from a builder) when the entity's data cannot make a graphic.
GraphicId AddEntityGraphic(Drawing& drawing, const Entity& entity, const PlaneMap& map,
                           kinds::GraphicOptions options);

// The map of the entity's own coordinates into the container's: mirrored
// when its object coordinate system looks from below.
PlaneMap EntityMap(const Entity& entity, const PlaneMap& container);

}  // namespace korvane::host::dxf
