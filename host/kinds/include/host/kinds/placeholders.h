#pragma once

#include <string>
#include <vector>

#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"

namespace korvane::host::kinds {

// The dimension types, with the vertices each takes:
//   Linear   "KRV25DimLin"  3: the two measured points, a point on the dimension line
//   Datum    "KRV25DimDat"  2: the measured point, the end of its leader
//   Angular  "KRV25DimAng"  4: the vertex, a point on each leg, a point on the arc
//   Radial   "KRV25DimRad"  2: the centre, a point on the circle
//   Diameter "KRV25DimDia"  2: the two ends of the diameter
//   Leader   "KRV25DimLead" 2 or more: the leader from its arrow to its text
enum class DimensionKind { Linear, Datum, Angular, Radial, Diameter, Leader };

// "KRV25DimLin", ... for the kind.
std::string DimensionTypeName(DimensionKind kind);

// A dimension: its vertices as listed above, not closed. Raises KindError
// when the number of points does not fit the kind.
GraphicId AddDimension(Drawing& drawing, DimensionKind kind, const std::vector<Point2>& points,
                       const GraphicOptions& options = {});

// A drawable stand-in for a type that no boundary search uses
// ("KR_Multiline", "KRV40CUBE", "KRV40SPHERE", "KRV40LOFT", "KRV40EXTRUDE",
// "KRV40SPIN", "KRV60ACISSOLID", "SURFACE", "INSERT", "3DMESH"): its
// vertices are its footprint in the plan, closed when asked (a solid's
// closed footprint tells a reader nothing: the type decides). Raises
// KindError for another type name.
GraphicId AddPlaceholder(Drawing& drawing, const std::string& typeName, const Piece& footprint,
                         bool closed, const GraphicOptions& options = {});

}  // namespace korvane::host::kinds
