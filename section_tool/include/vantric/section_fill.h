#pragma once

#include <span>

#include "host_model/fwd.h"
#include "platform/kit/made_graphic.h"
#include "vantric/click_context.h"
#include "vantric/geometry/contour.h"

namespace vantric {

// The two ways a section's fill is made. Either way the fill has the look
// StyleSectionFill gives it, goes on the active layer where the host allows
// and is drawn; it is deleted again unless a section keeps it
// (SectionList::Add), also when its making fails half way.

// The fill of a figure found as contours (the closed-area search): one
// graphic whose children are the contours as closed outlines, drawn as the
// outer outline with its holes. SectionToolError without contours.
korvane::platform::MadeGraphic MakeSectionFill(const ClickContext& click,
                                               std::span<const geometry::Contour> contours);

// The fill of a picked closed graphic: a new vertex graphic (kind 11)
// carrying the picked graphic's outline with its pen-down flags, so that an
// outline with holes stays one graphic whose pieces are the outer loop and
// the holes. The outline is that of OutlineSource (a curve's or polyline's
// computed polyline, an outline text's glyphs, else the graphic's own
// vertices); circles, ellipses and arcs, whose vertices are centre and end
// points, give their converted polygon. The fill is closed (filled by the
// even-odd rule, so holes stay open) and takes the picked graphic's
// placement; a failure there is passed over, since the figure does not need
// it.
//
// The picked graphic is only read. GeometryError, before anything is made,
// when the outline cannot be computed (a circle or arc of radius or ratio 0).
korvane::platform::MadeGraphic MakeFillOfGraphic(const ClickContext& click,
                                                 const korvane::GraphicPtr& picked);

}  // namespace vantric
