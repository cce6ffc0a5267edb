#include "vantric/section_session.h"

#include <cmath>

#include "vantric/geometry/tolerance.h"
#include "vantric/section_tool_error.h"

namespace vantric {

korvane::IDrawing& SectionSession::Drawing() const {
    if (!drawing) throw SectionToolError("the section tool has no drawing: no click was made yet");
    return *drawing;
}

korvane::IGraphics& SectionSession::Graphics() const {
    if (!graphics) {
        throw SectionToolError("the section tool has no drawing graphics: no click was made yet");
    }
    return *graphics;
}

korvane::IView& SectionSession::View() const {
    if (!view) throw SectionToolError("the section tool has no view: no click was made yet");
    return *view;
}

bool IsUserAxisDefined(const geometry::UserAxis& axis) {
    using geometry::Epsilon;
    return std::fabs(axis.x1) > Epsilon || std::fabs(axis.y1) > Epsilon ||
           std::fabs(axis.x2) > Epsilon || std::fabs(axis.y2) > Epsilon;
}

void SectionSession::DropHostReferences() {
    drawing.reset();
    graphics.reset();
    view.reset();
    activeLayer.reset();
}

}  // namespace vantric
