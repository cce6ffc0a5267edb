/*
 * Reads each graphic kind's fields from a session and builds the graphic through the kinds
 * library. GraphicBuild carries the spec, its JsonFields, the owner's ID and the builder. Options
 * gathers the owner, name, skip flag and plain properties that each kind except data and
 * parametric passes on. IdResolver lets property values name other graphics through idOf. Most
 * kinds map their fields straight onto one kinds Add call, with helpers for the shared or nested
 * fields. Parametric makes its graphic through the host's collections and logs component failures
 * instead of raising them.
 */
#include "graphic_kinds.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphic_builder.h"
#include "host/kinds/circles.h"
#include "host/kinds/curves.h"
#include "host/kinds/double_lines.h"
#include "host/kinds/int_prop.h"
#include "host/kinds/outlines.h"
#include "host/kinds/placeholders.h"
#include "host/kinds/regions.h"
#include "host/kinds/text_outline.h"
#include "host/model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/vertices.h"
#include "json_fields.h"

namespace korvane::host::runner {

namespace {

using kinds::Piece;

std::vector<std::pair<std::string, Variant>> PlainProperties(const JsonFields& fields,
                                                             const IdOf& idOf) {
    std::vector<std::pair<std::string, Variant>> properties;
    // With no properties field the list is empty. Values are converted with no declared type, so
    // the JSON form alone decides each Variant. An ordered_json keeps the properties in the
    // session's order.
    if (!fields.Has("properties")) return properties;
    for (const auto& [name, value] : fields.Required("properties").items()) {
        properties.emplace_back(name,
                                PropertyValue(value, std::nullopt, fields.Where(), name, idOf));
    }
    return properties;
}

kinds::CircleStyle CircleStyleOf(const JsonFields& fields) {
    kinds::CircleStyle style;
    // The brush style defaults to "None" and the cosmetic width to 0.
    style.brushStyle = fields.OptionalString("brushStyle").value_or("None");
    style.cosmeticWidth = fields.NonNegative("cosmeticWidth", 0);
    return style;
}

kinds::DimensionKind DimensionKindOf(const JsonFields& fields) {
    const std::string name = fields.String("dimension");
    // Names must match exactly, in lower case.
    static const std::pair<const char*, kinds::DimensionKind> kKinds[] = {
        {"linear", kinds::DimensionKind::Linear},     {"datum", kinds::DimensionKind::Datum},
        {"angular", kinds::DimensionKind::Angular},   {"radial", kinds::DimensionKind::Radial},
        {"diameter", kinds::DimensionKind::Diameter}, {"leader", kinds::DimensionKind::Leader}};
    for (const auto& [n, kind] : kKinds) {
        if (name == n) return kind;
    }
    fields.Fail("unknown dimension " + Quote(name) +
                "; the dimensions are linear, datum, angular, radial, diameter, leader");
}

kinds::DoubleLineSpec DoubleLineOf(const JsonFields& fields) {
    kinds::DoubleLineSpec spec;
    spec.path = fields.Points("path");
    spec.closed = fields.Bool("closed", false);
    spec.width = fields.NonNegative("width");
    // Openings are optional. Each one must be a list of two numbers, such as [2, 3.5], which is
    // read as from and to.
    if (fields.Has("openings")) {
        const Json& openings = fields.Required("openings");
        if (!openings.is_array()) fields.Fail("\"openings\" must be a list of [from, to]");
        for (const Json& opening : openings) {
            if (!opening.is_array() || opening.size() != 2 || !opening[0].is_number() ||
                !opening[1].is_number()) {
                fields.Fail("\"openings\" must be a list of [from, to]");
            }
            spec.openings.push_back({opening[0].get<double>(), opening[1].get<double>()});
        }
    }
    return spec;
}

std::vector<Piece> HolesOf(const JsonFields& fields) {
    std::vector<Piece> holes;
    if (!fields.Has("holes")) return holes;
    const Json& list = fields.Required("holes");
    if (!list.is_array()) fields.Fail("\"holes\" must be a list of point lists");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each hole is wrapped in a one-field object so that the usual Points reader can parse it.
        // Its label gets the hole's number counted from 1, so the second hole's label ends in ":
        // hole 2".
        const Json points{{"points", list[i]}};
        const JsonFields hole(points, fields.Where() + ": hole " + std::to_string(i + 1));
        holes.push_back(hole.Points("points"));
    }
    return holes;
}

}  // namespace

Drawing& GraphicBuild::Target() const {
    return builder.Target();
}

kinds::GraphicOptions GraphicBuild::Options() const {
    kinds::GraphicOptions options;
    options.owner = owner;
    // A missing name gives an empty name, and a missing skip gives false.
    options.name = fields.OptionalString("name").value_or("");
    options.skip = fields.Bool("skip", false);
    options.properties = PlainProperties(fields, IdResolver());
    return options;
}

IdOf GraphicBuild::IdResolver() const {
    return builder.IdResolver(fields.Where());
}

namespace graphics {

GraphicId Line::Build(const GraphicBuild& b) {
    return kinds::AddLine(b.Target(), b.fields.Point("from"), b.fields.Point("to"), b.Options());
}

GraphicId Outline::Build(const GraphicBuild& b) {
    return kinds::AddOutline(b.Target(), b.fields.Pieces(), b.fields.Bool("closed", false),
                             b.Options());
}

GraphicId Circle::Build(const GraphicBuild& b) {
    const JsonFields& f = b.fields;
    return kinds::AddCircle(b.Target(), kinds::Circle(f.Point("centre"), f.NonNegative("radius")),
                            CircleStyleOf(f), b.Options());
}

GraphicId Ellipse::Build(const GraphicBuild& b) {
    const JsonFields& f = b.fields;
    return kinds::AddCircle(b.Target(),
                            kinds::Ellipse(f.Point("centre"), f.NonNegative("radius"),
                                           f.Number("ratio"), f.Number("angle", 0)),
                            CircleStyleOf(f), b.Options());
}

GraphicId Arc::Build(const GraphicBuild& b) {
    const JsonFields& f = b.fields;
    // With a ratio the arc is elliptical, and its angle defaults to 0. Without a ratio the arc is
    // circular.
    const CircleGeometry geometry =
        f.Has("ratio")
            ? kinds::EllipticalArc(f.Point("centre"), f.NonNegative("radius"), f.Number("ratio"),
                                   f.Number("angle", 0), f.Number("start"), f.Number("end"))
            : kinds::CircularArc(f.Point("centre"), f.NonNegative("radius"), f.Number("start"),
                                 f.Number("end"));
    // Without a ratio the angle plays no part in the geometry, so giving one alone is refused
    // instead of being ignored.
    if (f.Has("angle") && !f.Has("ratio")) {
        f.Fail("\"angle\" turns an elliptical arc; give its \"ratio\" too");
    }
    return kinds::AddArc(b.Target(), geometry, CircleStyleOf(f), b.Options());
}

GraphicId Curve::Build(const GraphicBuild& b) {
    const JsonFields& f = b.fields;
    return kinds::AddCurve(b.Target(), f.Points("through"), f.Bool("closed", false),
                           kinds::StrokeStyle{f.NonNegative("cosmeticWidth", 0)}, b.Options());
}

GraphicId Polyline::Build(const GraphicBuild& b) {
    const JsonFields& f = b.fields;
    return kinds::AddPolyline(b.Target(), f.Pieces(), f.Bool("closed", false),
                              kinds::StrokeStyle{f.NonNegative("cosmeticWidth", 0)}, b.Options());
}

GraphicId Text::Build(const GraphicBuild& b) {
    const JsonFields& f = b.fields;
    kinds::TextSpec text;
    text.text = f.String("text");
    text.anchor = f.Point("at");
    // The height defaults to 1 and the angle to 0.
    text.height = f.Number("height", 1.0);
    text.angle = f.Number("angle", 0.0);
    // Text is outlined unless outline is false, and textMode is accepted only for text without an
    // outline.
    if (f.Bool("outline", true)) {
        if (f.Has("textMode")) f.Fail("\"textMode\" is for texts without outline");
        return kinds::AddTextOutline(b.Target(), text, b.Options());
    }
    const std::int32_t mode = f.Integer("textMode", 0);
    // The mode must fit in 16 bits before it is narrowed, and it may not be the outline mode,
    // because outlined text goes through AddTextOutline.
    if (mode == kinds::kTextModeOutline || mode < -32768 || mode > 32767) {
        f.Fail("\"textMode\" of a text without outline must not be 3");
    }
    return kinds::AddText(b.Target(), text, static_cast<std::int16_t>(mode), b.Options());
}

GraphicId Group::Build(const GraphicBuild& b) {
    return kinds::AddGroup(b.Target(), b.Options());
}

GraphicId Region::Build(const GraphicBuild& b) {
    return kinds::AddRegion(b.Target(), b.fields.Points("outer"), HolesOf(b.fields), b.Options());
}

GraphicId DoubleLine::Build(const GraphicBuild& b) {
    return kinds::AddDoubleLine(b.Target(), DoubleLineOf(b.fields), b.Options());
}

GraphicId Wall::Build(const GraphicBuild& b) {
    return kinds::AddWall(b.Target(), DoubleLineOf(b.fields), b.Options());
}

GraphicId Point::Build(const GraphicBuild& b) {
    return kinds::AddPoint(b.Target(), b.fields.Point("at"), b.Options());
}

GraphicId Dimension::Build(const GraphicBuild& b) {
    return kinds::AddDimension(b.Target(), DimensionKindOf(b.fields), b.fields.Points("points"),
                               b.Options());
}

GraphicId IntProp::Build(const GraphicBuild& b) {
    const JsonFields& f = b.fields;
    kinds::IntPropStyle style;
    if (f.Has("info")) style.info = f.String("info");
    // A missing width keeps the style's own default width.
    style.width = f.NonNegative("width", style.width);
    return kinds::AddIntProp(b.Target(), f.Points("vertices"), f.Bool("closed", false), style,
                             b.Options());
}

GraphicId Placeholder::Build(const GraphicBuild& b) {
    const JsonFields& f = b.fields;
    return kinds::AddPlaceholder(b.Target(), f.String("type"), f.Points("footprint"),
                                 f.Bool("closed", false), b.Options());
}

GraphicId Data::Build(const GraphicBuild& b) {
    // A data graphic needs an owner, and it takes only properties, with no name or skip.
    if (b.owner == kNoGraphic) b.fields.Fail("a \"data\" graphic is a child of another graphic");
    return kinds::AddData(b.Target(), b.owner, PlainProperties(b.fields, b.IdResolver()));
}

GraphicId Parametric::Build(const GraphicBuild& b) {
    const JsonFields& fields = b.fields;
    const std::string& label = fields.Where();
    Drawing& drawing = b.Target();
    const std::string progId = fields.String("progId");
    // An unregistered ProgID is malformed input, so it is raised before anything is added.
    if (!b.builder.IsRegistered(progId)) {
        fields.Fail("no component is registered as " + Quote(progId));
    }
    // Every field is read before the graphic is made, so a malformed field raises without leaving
    // a half-built graphic behind.
    const std::vector<Point2> vertices =
        fields.Has("vertices") ? fields.Points("vertices") : std::vector<Point2>{};
    const std::optional<std::string> name = fields.OptionalString("name");
    const bool skip = fields.Bool("skip", false);
    const bool regen = fields.Bool("regen", true);
    GraphicPtr graphic;
    try {
        const GraphicsPtr collection =
            b.owner == kNoGraphic ? drawing.Graphics() : drawing.Graphic(b.owner)->Graphics();
        graphic = collection->Add(kKindNone, progId);
    } catch (const HostError& e) {
        // A refused add is logged and gives no graphic, so BuildOne records no key and builds no
        // children.
        b.builder.Errors().Record("host", label + " could not be made: " + e.what());
        return kNoGraphic;
    }
    const GraphicId id = graphic->ID();
    // Everything after the graphic exists is the component's business: a
    // failure is recorded and the rest of the set-up goes on.
    try {
        const VerticesPtr list = graphic->Vertices();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i);
            // The given vertices overwrite, in order, the ones the component already made, and any
            // beyond its count are appended with z 0 and the pen down. For example, with 2
            // existing and 3 given, two are set and one is added.
            if (index < list->Count()) {
                list->Item(index)->SetX(vertices[i].x);
                list->Item(index)->SetY(vertices[i].y);
            } else {
                list->Add(vertices[i].x, vertices[i].y, 0, kTrue);
            }
        }
        if (fields.Has("properties")) {
            for (const auto& [property, value] : fields.Required("properties").items()) {
                // Each value is converted to the type this graphic declares for that property.
                graphic->Properties()->Item(property)->SetValue(PropertyValue(
                    value, DeclaredType(drawing, id, property), label, property, b.IdResolver()));
            }
        }
        if (name) graphic->SetName(*name);
        if (skip) graphic->SetSkip(kTrue);
        // Regen runs last, after the vertices, properties, name and skip are set, and is left out
        // when regen is false.
        if (regen) graphic->Regen();
    } catch (const HostError& e) {
        b.builder.Errors().Record("host", label + ": " + e.what());
    }
    // The ID is returned even when the component failed after the graphic was made, so the graphic
    // still gets its key and its children.
    return id;
}

}  // namespace graphics

}  // namespace korvane::host::runner
