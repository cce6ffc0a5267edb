#pragma once

#include "dxf_file_writer.h"
#include "host/dxf/dxf_export.h"
#include "host/model/graphic_store.h"

namespace korvane::host::dxf {

// Writes one top-level graphic, with everything below it, as DXF entities:
//   "GRAPHIC" vertex chains   LINE (two points, open) or LWPOLYLINE per piece;
//                             with a brush ("BrushColor", "BrushStyle"
//                             "Solid") its closed pieces and those of its
//                             children become one HATCH
//   groups                    their members
//   "CIRCLE", "ARC"           CIRCLE and ARC, ELLIPSE when elliptical
//   "KRV30CURVE"              SPLINE through its points
//   "KRV50Polyline"           LWPOLYLINE per piece
//   "TEXT"                    TEXT, or MTEXT for several lines
//   "KRV30POINT", markers     POINT
//   "KRV70Region"             HATCH of its boundary
//   double lines, walls       LWPOLYLINE per side and gap outline
//   graphics of regen methods their children (what the method drew), else
//                             their own vertices
//   anything else             its vertex chain and its children
// The layer is the tool layer when the graphic has one (ToolLayerOf), else
// each graphic's own; the colour its "PenColor", or its nearest owner's.
// Counts what it writes, and warns of what it cannot, in the result.
void ExportGraphic(const GraphicStore& store, GraphicId id, DxfFileWriter& writer,
                   ExportResult& result);

}  // namespace korvane::host::dxf
