#pragma once

#include "host_model/fwd.h"
#include "platform/kit/made_graphic.h"
#include "vantric/section_session.h"

namespace vantric {

// The section fill of a picked closed graphic: a new vertex graphic (kind
// 11) carrying the picked graphic's outline with its pen-down flags, so that
// an outline with holes stays one graphic whose pieces are the outer loop
// and the holes. The outline is that of OutlineSource (a curve's or
// polyline's computed polyline, an outline text's glyphs, else the graphic's
// own vertices); circles, ellipses and arcs, whose vertices are centre and
// end points, give their converted polygon.
//
// The fill is closed, named "Section", drawn with a black pen of width 0.01
// and a green brush (filled by the even-odd rule, so holes stay open), its
// "Thickness" 0 in model space (TileMode 1), and drawn. It takes the picked
// graphic's placement and goes on the active layer where the host allows;
// neither is needed for the figure, so a failure there is passed over.
//
// The picked graphic is only read. GeometryError, before anything is made,
// when the outline cannot be computed (a circle or arc of radius or ratio 0).
// A failure while the fill is being built deletes it again and passes on;
// the fill made is deleted again unless a section keeps it (AddSection).
korvane::platform::MadeGraphic MakeFillOfGraphic(SectionSession& session,
                                                 const korvane::GraphicPtr& picked);

}  // namespace vantric
