#pragma once

#include <cstdint>
#include <optional>

#include "vantric/click_context.h"
#include "vantric/geometry/section_parameters.h"
#include "vantric/section_list.h"

namespace vantric {

// True when any coordinate of the axis lies farther than Epsilon from 0:
// an axis was drawn. Both points (0, 0) mean no axis.
bool IsUserAxisDefined(const geometry::UserAxis& axis);

// What the tool frame, the picks and the results dialog share during one tool
// run: the click's drawing, the user axis, and the section list, which draws
// its marks into the click's drawing. One per tool object; the list refers
// to the session it is part of, so a session is never copied or moved.
struct SectionSession : ClickContext {
    SectionSession() : sections(*this) {}
    SectionSession(const SectionSession&) = delete;
    SectionSession& operator=(const SectionSession&) = delete;

    // Both points (0, 0) while no axis is drawn.
    geometry::UserAxis userAxis;
    // The relative axis line while it is drawn: the tool's own mark, which
    // the picks leave out like the section marks.
    std::optional<std::int32_t> axisLine;
    // "Add Main Axis" ticked: the principal axes of the values on show are
    // drawn, in this showing of the dialog and the next ones of the run.
    bool mainAxesOn = false;

    SectionList sections;

    void ResetUserAxis() { userAxis = {}; }
    bool HasUserAxis() const { return IsUserAxisDefined(userAxis); }
};

}  // namespace vantric
