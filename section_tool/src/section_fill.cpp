/*
 * Builds the filled graphics that mark a section in the drawing. MakeSectionFill turns computed
 * contours into a container graphic that holds one closed child outline per contour.
 * MakeFillOfGraphic copies the outline of a graphic the user picked into one closed graphic. Both
 * then style the fill, put it on the active layer and draw it. Each returns the MadeGraphic, so
 * the caller decides when to Keep it.
 */
#include "vantric/section_fill.h"

#include <string>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "outline_source.h"
#include "platform/kit/dropped_failure.h"
#include "vantric/boundary_types.h"
#include "vantric/convert_graphic.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/section_marks.h"
#include "vantric/section_tool_error.h"
#include "vertex_chain.h"

namespace vantric {

using korvane::platform::MadeGraphic;

namespace {

// Circles and arcs go through ConvertGraphic into a contour, and every point of that contour
// becomes a pen-down vertex. Any other type is read vertex by vertex from its OutlineSource, and
// each vertex keeps its own pen flag.
VertexChain OutlineOf(const korvane::GraphicPtr& picked) {
    const std::string type = picked->TypeName();
    if (type != kTypeCircle && type != kTypeArc) return ReadVertexChain(*OutlineSource(picked));
    geometry::Contour polygon;
    if (!ConvertGraphic(picked, polygon)) {
        // A failed conversion throws instead of returning an empty chain, and the message names
        // the graphic's type and ID.
        throw geometry::GeometryError("the outline of " + type + " " +
                                      std::to_string(picked->ID()) + " cannot be computed");
    }
    VertexChain chain;
    for (const geometry::Point& p : polygon.points) chain.push_back({p.x, p.y, true});
    return chain;
}

}  // namespace

MadeGraphic MakeSectionFill(const ClickContext& click,
                            std::span<const geometry::Contour> contours) {
    // This is checked before anything is added to the drawing, so an empty span leaves the
    // graphics untouched.
    if (contours.empty()) throw SectionToolError("a section fill needs at least one contour");
    MadeGraphic container(click.Graphics().Add(korvane::kKindGraphic, ""));
    const korvane::GraphicsPtr outlines = container->Graphics();
    for (const geometry::Contour& contour : contours) {
        const korvane::GraphicPtr outline = outlines->Add(korvane::kKindGraphic, "");
        const korvane::VerticesPtr vertices = outline->Vertices();
        for (const geometry::Point& p : contour.points) {
            // Every vertex gets z 0 and is pen-down, so each contour becomes one unbroken closed
            // chain.
            vertices->Add(p.x, p.y, 0, korvane::kTrue);
        }
        outline->SetClosed(korvane::kTrue);
    }
    // The owner of the outlines is the fill: the outer outline with its
    // holes, drawn as one filled graphic. The host keeps it as it is, so no
    // finishing call is needed here.
    korvane::GraphicPtr fill = outlines->Parent();
    // When the outlines report no parent, the container itself is styled and drawn.
    if (!fill) fill = container.Get();
    StyleSectionFill(click, *fill);
    AssignToActiveLayer(click, *fill);
    fill->Draw(nullptr);
    return container;
}

MadeGraphic MakeFillOfGraphic(const ClickContext& click, const korvane::GraphicPtr& picked) {
    using korvane::platform::SkipOnFailure;
    // The outline is read first, so a picked graphic whose outline cannot be computed throws
    // before any fill is added.
    const VertexChain outline = OutlineOf(picked);
    MadeGraphic fill(click.Graphics().Add(korvane::kKindGraphic, ""));
    const korvane::VerticesPtr vertices = fill->Vertices();
    for (const ChainVertex& vertex : outline) {
        // Unlike MakeSectionFill, this copies each vertex's pen flag, so a picked outline with
        // pen-up vertices keeps its separate pieces within one graphic.
        vertices->Add(vertex.x, vertex.y, 0, korvane::ToBool16(vertex.penDown));
    }
    fill->SetClosed(korvane::kTrue);
    StyleSectionFill(click, *fill);
    // Neither is needed for the figure; the fill stays as the host left it.
    SkipOnFailure("give the fill the picked graphic's placement",
                  [&] { fill->SetPlacement(picked->GetPlacement()); });
    AssignToActiveLayer(click, *fill);
    SkipOnFailure("draw the fill", [&] { fill->Draw(nullptr); });
    return fill;
}

}  // namespace vantric
