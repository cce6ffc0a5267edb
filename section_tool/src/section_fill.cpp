#include "vantric/section_fill.h"

#include <string>

#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "outline_source.h"
#include "platform/kit/dropped_failure.h"
#include "vantric/boundary_types.h"
#include "vantric/convert_graphic.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/section_marks.h"
#include "vertex_chain.h"

namespace vantric {

namespace {

VertexChain OutlineOf(const korvane::GraphicPtr& picked) {
    const std::string type = picked->TypeName();
    if (type != kTypeCircle && type != kTypeArc) return ReadVertexChain(*OutlineSource(picked));
    geometry::Contour polygon;
    if (!ConvertGraphic(picked, polygon)) {
        throw geometry::GeometryError("the outline of " + type + " " +
                                      std::to_string(picked->ID()) + " cannot be computed");
    }
    VertexChain chain;
    for (const geometry::Point& p : polygon.points) chain.push_back({p.x, p.y, true});
    return chain;
}

}  // namespace

korvane::platform::MadeGraphic MakeFillOfGraphic(SectionSession& session,
                                                 const korvane::GraphicPtr& picked) {
    using korvane::platform::SkipOnFailure;
    const VertexChain outline = OutlineOf(picked);
    korvane::platform::MadeGraphic fill(session.Graphics().Add(korvane::kKindGraphic, ""));
    const korvane::VerticesPtr vertices = fill->Vertices();
    for (const ChainVertex& vertex : outline) {
        vertices->Add(vertex.x, vertex.y, 0, korvane::ToBool16(vertex.penDown));
    }
    fill->SetClosed(korvane::kTrue);
    fill->SetName("Section");
    const korvane::PropertiesPtr properties = fill->Properties();
    if (session.tileMode == 1) properties->Item("Thickness")->SetValue(korvane::Variant(0.0));
    properties->Item("PenColor")->SetValue(korvane::Variant(kBlack));
    properties->Item("PenWidth")->SetValue(korvane::Variant(0.01));
    properties->Item("BrushColor")->SetValue(korvane::Variant(kGreen));
    // Neither is needed for the figure; the fill stays as the host left it.
    SkipOnFailure("give the fill the picked graphic's placement",
                  [&] { fill->SetPlacement(picked->GetPlacement()); });
    AssignToActiveLayer(session, *fill);
    SkipOnFailure("draw the fill", [&] { fill->Draw(nullptr); });
    return fill;
}

}  // namespace vantric
