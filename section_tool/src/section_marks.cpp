/*
 * Draws, styles, recolours and erases the marks the section tool puts in the drawing, and finds
 * each one again by its graphic ID. Fills are recognised by their name alone. Centroid markers and
 * axes are groups built here and passed to Place, which assigns them to the active layer, draws
 * them, keeps them and returns the group's ID.
 */
#include "vantric/section_marks.h"

#include <cmath>
#include <numbers>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "platform/kit/dropped_failure.h"
#include "platform/kit/made_graphic.h"

namespace vantric {

using korvane::GraphicPtr;

namespace {

// The name every section fill carries; a graphic so named is never picked.
constexpr const char* kSectionFillName = "Section";

// A finished mark goes on the active layer, is drawn and belongs to the
// drawing from then on. Returns its ID.
std::int32_t Place(const ClickContext& click, korvane::platform::MadeGraphic& mark) {
    AssignToActiveLayer(click, *mark);
    mark->Draw(nullptr);
    const std::int32_t id = mark->ID();
    mark.Keep();
    return id;
}

}  // namespace

// Returns whatever GraphicFromID gives; the callers here test for null and treat a missing graphic
// as already gone.
GraphicPtr FindMark(korvane::IGraphics& graphics, std::int32_t id) {
    return graphics.GraphicFromID(id);
}

void StyleSectionFill(const ClickContext& click, korvane::IGraphic& fill) {
    fill.SetName(kSectionFillName);
    const korvane::PropertiesPtr properties = fill.Properties();
    // Thickness is set to 0 only when tileMode is 1.
    if (click.tileMode == 1) properties->Item("Thickness")->SetValue(korvane::Variant(0.0));
    properties->Item("PenColor")->SetValue(korvane::Variant(kBlack));
    properties->Item("PenWidth")->SetValue(korvane::Variant(0.01));
    properties->Item("BrushColor")->SetValue(korvane::Variant(kGreen));
}

// Matches on the name only, so any graphic carrying that name counts as a section fill.
bool IsSectionFill(korvane::IGraphic& graphic) {
    return graphic.Name() == kSectionFillName;
}

// Returns false and changes nothing when no graphic has the ID. Otherwise it sets the brush colour
// and redraws so the new colour shows.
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
    // The mark is unhighlighted and redrawn before it is deleted, and an ID with no graphic is
    // ignored.
    mark->Highlight(korvane::kFalse);
    mark->Draw(nullptr);
    mark->Delete(-1);
}

// The layer is a convenience; when it cannot be set the mark stays on the
// host's default one.
void AssignToActiveLayer(const ClickContext& click, korvane::IGraphic& mark) {
    // With no active layer the mark stays where Add put it, and a failing SetLayer is skipped the
    // same way.
    if (!click.activeLayer) return;
    korvane::platform::SkipOnFailure("put a mark on the active layer",
                                     [&] { mark.SetLayer(click.activeLayer); });
}

std::int32_t DrawCentroidMarker(const ClickContext& click, double x, double y, double pointSize,
                                std::int32_t colour) {
    // The group is the mark that is kept and whose ID is returned, and the single point vertex
    // inside it carries the size and colour.
    korvane::platform::MadeGraphic group(click.Graphics().Add(korvane::kKindGroup, ""));
    const GraphicPtr point = group->Graphics()->Add(korvane::kKindGraphic, "");
    point->Vertices()->Add(x, y, 0, korvane::kTrue);
    point->Properties()->Item("$POINTSIZE")->SetValue(korvane::Variant(pointSize));
    point->Properties()->Item("PenColor")->SetValue(korvane::Variant(colour));
    return Place(click, group);
}

std::int32_t DrawPrincipalAxes(const ClickContext& click, double x, double y, double angle,
                               double reach) {
    korvane::platform::MadeGraphic group(click.Graphics().Add(korvane::kKindGroup, ""));
    // Draws two lines through (x, y), one at angle and one a right angle from it, each running
    // reach to both sides. For example, angle 0 and reach 5 at (1, 1) give (-4, 1)–(6, 1) and
    // about (1, -4)–(1, 6).
    for (const double direction : {angle, angle + std::numbers::pi / 2}) {
        const double dx = reach * std::cos(direction);
        const double dy = reach * std::sin(direction);
        const GraphicPtr line = group->Graphics()->Add(korvane::kKindGraphic, "");
        line->Vertices()->Add(x - dx, y - dy, 0, korvane::kTrue);
        line->Vertices()->Add(x + dx, y + dy, 0, korvane::kTrue);
        line->Properties()->Item("PenColor")->SetValue(korvane::Variant(kBlue));
    }
    return Place(click, group);
}

}  // namespace vantric
