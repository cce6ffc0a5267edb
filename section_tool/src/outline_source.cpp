/*
 * Finds the graphic whose vertices actually draw an outline. A curve or polyline yields its first
 * child of type kTypeGraphic, a text whose TextMode is the outline mode yields child 0, and every
 * other graphic is returned as it is. ComputedPolyline raises SectionToolError when no such child
 * exists.
 */
#include "outline_source.h"

#include <optional>
#include <string>

#include "graphic_property.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "vantric/boundary_types.h"
#include "vantric/section_tool_error.h"

namespace vantric {

namespace {

korvane::GraphicPtr ComputedPolyline(korvane::IGraphic& graphic) {
    const korvane::GraphicsPtr children = graphic.Graphics();
    const std::int32_t count = children->Count();
    for (std::int32_t i = 0; i < count; ++i) {
        korvane::GraphicPtr child = children->Item(i);
        // The first matching child wins and any later ones are ignored.
        if (child->TypeName() == kTypeGraphic) return child;
    }
    // The message names the parent's type and ID, for example a type followed by "42 has no
    // computed polyline".
    throw SectionToolError(graphic.TypeName() + " " + std::to_string(graphic.ID()) +
                           " has no computed polyline");
}

}  // namespace

bool IsOutlineText(korvane::IGraphic& graphic) {
    if (graphic.TypeName() != kTypeText) return false;
    const std::optional<korvane::Variant> mode = FindProperty(graphic, "TextMode");
    // A missing or non-numeric TextMode means the text is not an outline text.
    return mode && mode->IsNumeric() && mode->AsDouble() == kTextModeOutline;
}

korvane::GraphicPtr OutlineSource(const korvane::GraphicPtr& graphic) {
    const std::string type = graphic->TypeName();
    if (type == kTypeCurve || type == kTypePolyline) return ComputedPolyline(*graphic);
    if (IsOutlineText(*graphic)) return graphic->Graphics()->Item(0);
    return graphic;
}

}  // namespace vantric
