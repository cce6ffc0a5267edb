#include "vantric/section_marks.h"

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"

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

void AssignToActiveLayer(const SectionSession& session, korvane::IGraphic& mark) {
    if (!session.activeLayer) return;
    try {
        mark.SetLayer(session.activeLayer);
    } catch (...) {
        // The layer is a convenience; the mark stays on the host's default.
    }
}

std::int32_t DrawCentroidMarker(const SectionSession& session, double x, double y, double pointSize,
                                std::int32_t colour) {
    const GraphicPtr group = session.Graphics().Add(korvane::kKindGroup, "");
    try {
        const GraphicPtr point = group->Graphics()->Add(korvane::kKindGraphic, "");
        point->Vertices()->Add(x, y, 0, korvane::kTrue);
        point->Properties()->Item("$POINTSIZE")->SetValue(korvane::Variant(pointSize));
        point->Properties()->Item("PenColor")->SetValue(korvane::Variant(colour));
        AssignToActiveLayer(session, *group);
        group->Draw(nullptr);
        return group->ID();
    } catch (...) {
        try {
            group->Delete(-1);
        } catch (...) {
            // Already gone; the original failure is what the caller needs.
        }
        throw;
    }
}

}  // namespace vantric
