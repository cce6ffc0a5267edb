#pragma once

#include "vantric/section_session.h"

namespace vantric {

// The two ways a click in a pick mode becomes a section. Both take the click
// in world coordinates, use the drawing, graphics, view, TileMode, active
// layer and pick start time that MouseDown keeps in the session, compute the
// section about session.userAxis and finish through AddSection (the
// closed-area search through AddSectionWithFill), which stores it, marks it
// and shows its results. They return true when a section was added; their
// user messages are their own. Host and geometry errors may pass to the
// caller, which ends the click quietly.

// The closed graphic under the click (the mode "By Closed Graphic").
bool PickClosedGraphic(SectionSession& session, double x, double y);

// The closed area around the click (the mode "By Closed Area").
bool FindClosedArea(SectionSession& session, double x, double y);

}  // namespace vantric
