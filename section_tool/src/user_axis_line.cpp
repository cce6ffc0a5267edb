/*
 * Keeps the single red line the user drags out to define an axis. Start erases any earlier line
 * and adds a new one with both vertices at the start point. MoveEnd moves vertex 1, Show redraws
 * the line with or without highlight, and Erase removes it. Every method except Start does nothing
 * while no line exists.
 */
#include "vantric/user_axis_line.h"

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/kit/dropped_failure.h"
#include "platform/kit/made_graphic.h"
#include "vantric/section_marks.h"

namespace vantric {

void UserAxisLine::Start(korvane::IGraphics& graphics, double x, double y) {
    Erase();
    korvane::platform::MadeGraphic line(graphics.Add(korvane::kKindGraphic, ""));
    line->Properties()->Item("PenColor")->SetValue(korvane::Variant(kRed));
    const korvane::VerticesPtr vertices = line->Vertices();
    vertices->Add(x, y, 0, korvane::kTrue);
    // Two vertices at the same point give a zero-length line whose second vertex MoveEnd then
    // drags.
    vertices->Add(x, y, 0, korvane::kTrue);
    line_ = line.Keep();
}

void UserAxisLine::MoveEnd(double x, double y) {
    if (!line_) return;
    // Only vertex 1 moves and vertex 0 stays at the start point; nothing is redrawn until Show.
    const korvane::VertexPtr end = line_->Vertices()->Item(1);
    end->SetX(x);
    end->SetY(y);
}

void UserAxisLine::Show(bool highlighted) {
    if (!line_) return;
    line_->Highlight(korvane::ToBool16(highlighted));
    line_->Draw(nullptr);
}

void UserAxisLine::Erase() {
    if (!line_) return;
    // line_ is cleared before any host call, so after a failed delete the line is no longer
    // tracked and Erase does not retry it.
    const korvane::GraphicPtr line = std::move(line_);
    line_.reset();
    korvane::platform::SkipOnFailure("unhighlight the axis line", [&] {
        line->Highlight(korvane::kFalse);
        line->Draw(nullptr);
    });
    korvane::platform::SkipOnFailure("delete the axis line", [&] { line->Delete(-1); });
}

}  // namespace vantric
