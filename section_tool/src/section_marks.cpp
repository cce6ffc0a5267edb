#include "vantric/section_marks.h"

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/kit/dropped_failure.h"
#include "platform/kit/made_graphic.h"

namespace vantric {

using korvane::GraphicPtr;

GraphicPtr FindMark(korvane::IGraphics& graphics, std::int32_t id) {
    return graphics.GraphicFromID(id);
}

bool SetFillColour(korvane::IGraphics& graphics, std::int32_t fillId, std::int32_t colour) {
    const GraphicPtr fill = FindMark(graphics, fillId);
    if (!fill) return false;
    fill->Properties()->Item("BrushColor")->SetValue(korvane::Variant(colour));
    fill->Draw(nullptr);
    return true;
}

void EraseMark(korvane::IGraphics& graphics, std::int32_t id) {
    const GraphicPtr mark = FindMark(graphics, id);
    if (!mark) return;
    mark->Highlight(korvane::kFalse);
    mark->Draw(nullptr);
    mark->Delete(-1);
}

// The layer is a convenience; when it cannot be set the mark stays on the
// host's default one.
void AssignToActiveLayer(const SectionSession& session, korvane::IGraphic& mark) {
    if (!session.activeLayer) return;
    korvane::platform::SkipOnFailure("put a mark on the active layer",
                                     [&] { mark.SetLayer(session.activeLayer); });
}

std::int32_t DrawCentroidMarker(const SectionSession& session, double x, double y, double pointSize,
                                std::int32_t colour) {
    korvane::platform::MadeGraphic group(session.Graphics().Add(korvane::kKindGroup, ""));
    const GraphicPtr point = group->Graphics()->Add(korvane::kKindGraphic, "");
    point->Vertices()->Add(x, y, 0, korvane::kTrue);
    point->Properties()->Item("$POINTSIZE")->SetValue(korvane::Variant(pointSize));
    point->Properties()->Item("PenColor")->SetValue(korvane::Variant(colour));
    AssignToActiveLayer(session, *group);
    group->Draw(nullptr);
    const std::int32_t id = group->ID();
    group.Keep();
    return id;
}

}  // namespace vantric
