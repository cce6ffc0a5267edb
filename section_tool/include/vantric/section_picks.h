#pragma once

#include <optional>

#include "vantric/section_list.h"
#include "vantric/section_session.h"

namespace vantric {

// The two ways a click in a pick mode becomes a section. Both take the click
// in world coordinates, use the drawing, graphics, view, TileMode, active
// layer and pick start time that MouseDown keeps in the session, compute the
// section about session.userAxis and store and mark it in session.sections.
// They return the new section, whose results the caller shows, or nothing
// when the pick failed; their user messages are their own. Host and
// geometry errors may pass to the caller, which ends the click quietly.

// The closed graphic under the click (the mode "By Closed Graphic").
std::optional<AddedSection> PickClosedGraphic(SectionSession& session, double x, double y);

// The closed area around the click (the mode "By Closed Area").
std::optional<AddedSection> FindClosedArea(SectionSession& session, double x, double y);

}  // namespace vantric
