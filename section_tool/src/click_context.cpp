/*
 * Guards the host references kept for a click: each accessor raises SectionToolError while its
 * pointer is empty, and DropHostReferences empties all four, so the accessors raise again until
 * the references are set anew.
 */
#include "vantric/click_context.h"

#include "vantric/section_tool_error.h"

namespace vantric {

korvane::IDrawing& ClickContext::Drawing() const {
    if (!drawing) throw SectionToolError("the section tool has no drawing: no click was made yet");
    return *drawing;
}

korvane::IGraphics& ClickContext::Graphics() const {
    if (!graphics) {
        throw SectionToolError("the section tool has no drawing graphics: no click was made yet");
    }
    return *graphics;
}

korvane::IView& ClickContext::View() const {
    if (!view) throw SectionToolError("the section tool has no view: no click was made yet");
    return *view;
}

void ClickContext::DropHostReferences() {
    drawing.reset();
    graphics.reset();
    view.reset();
    activeLayer.reset();
}

}  // namespace vantric
