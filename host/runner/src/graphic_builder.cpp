#include "graphic_builder.h"

#include <utility>

#include "host/kinds/circles.h"
#include "host/kinds/curves.h"
#include "host/kinds/double_lines.h"
#include "host/kinds/int_prop.h"
#include "host/kinds/kind_error.h"
#include "host/kinds/outlines.h"
#include "host/kinds/placeholders.h"
#include "host/kinds/regions.h"
#include "host/kinds/text_outline.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"
#include "json_fields.h"
#include "property_values.h"

namespace korvane::host::runner {

namespace {

using kinds::Piece;

std::vector<std::pair<std::string, Variant>> PlainProperties(const JsonFields& fields,
                                                             const IdOf& idOf) {
    std::vector<std::pair<std::string, Variant>> properties;
    if (!fields.Has("properties")) return properties;
    for (const auto& [name, value] : fields.Required("properties").items()) {
        properties.emplace_back(name,
                                PropertyValue(value, std::nullopt, fields.Where(), name, idOf));
    }
    return properties;
}

kinds::CircleStyle CircleStyleOf(const JsonFields& fields) {
    kinds::CircleStyle style;
    style.brushStyle = fields.OptionalString("brushStyle").value_or("None");
    style.cosmeticWidth = fields.Number("cosmeticWidth", 0);
    return style;
}

kinds::DimensionKind DimensionKindOf(const JsonFields& fields) {
    const std::string name = fields.String("dimension");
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
    spec.width = fields.Number("width");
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
        const JsonFields hole(Json{{"points", list[i]}},
                              fields.Where() + ": hole " + std::to_string(i + 1));
        holes.push_back(hole.Points("points"));
    }
    return holes;
}

// Refuses fields that are neither the kind's own nor those every kind takes.
void OnlyFields(const JsonFields& fields, std::initializer_list<std::string_view> own) {
    std::vector<std::string_view> known{"kind", "ref", "name", "skip", "properties", "children"};
    known.insert(known.end(), own.begin(), own.end());
    fields.OnlyFields(known);
}

}  // namespace

IdOf GraphicBuilder::IdResolver(const std::string& where) const {
    return [this, where](const std::string& key) {
        try {
            return ResolveGraphic(drawing_, keys_, GraphicRef{GraphicRef::By::Key, key, 0, 0});
        } catch (const HostError& e) {
            throw SessionError(where + ": " + e.what());
        }
    };
}

kinds::GraphicOptions GraphicBuilder::Options(const JsonFields& fields, GraphicId owner) const {
    kinds::GraphicOptions options;
    options.owner = owner;
    options.name = fields.OptionalString("name").value_or("");
    options.skip = fields.Bool("skip", false);
    options.properties = PlainProperties(fields, IdResolver(fields.Where()));
    return options;
}

GraphicBuilder::GraphicBuilder(Drawing& drawing, ErrorLog& errors, IsRegistered isRegistered,
                               std::map<std::string, GraphicId>& keys)
    : drawing_(drawing), errors_(errors), isRegistered_(std::move(isRegistered)), keys_(keys) {}

void GraphicBuilder::Build(const std::vector<GraphicSpec>& graphics) {
    for (const GraphicSpec& spec : graphics) BuildOne(spec, kNoGraphic);
}

void GraphicBuilder::BuildOne(const GraphicSpec& spec, GraphicId owner) {
    const JsonFields fields(spec.fields, spec.label);
    const std::string& kind = spec.kind;
    GraphicId id = kNoGraphic;
    try {
        if (kind == "parametric") {
            id = BuildParametric(spec, owner);
            if (id == kNoGraphic) return;
        } else if (kind == "line") {
            OnlyFields(fields, {"from", "to"});
            id = kinds::AddLine(drawing_, fields.Point("from"), fields.Point("to"),
                                Options(fields, owner));
        } else if (kind == "outline") {
            OnlyFields(fields, {"pieces", "vertices", "closed"});
            id = kinds::AddOutline(drawing_, fields.Pieces(), fields.Bool("closed", false),
                                   Options(fields, owner));
        } else if (kind == "circle") {
            OnlyFields(fields, {"centre", "radius", "brushStyle", "cosmeticWidth"});
            id = kinds::AddCircle(drawing_,
                                  kinds::Circle(fields.Point("centre"), fields.Number("radius")),
                                  CircleStyleOf(fields), Options(fields, owner));
        } else if (kind == "ellipse") {
            OnlyFields(fields,
                       {"centre", "radius", "ratio", "angle", "brushStyle", "cosmeticWidth"});
            id = kinds::AddCircle(drawing_,
                                  kinds::Ellipse(fields.Point("centre"), fields.Number("radius"),
                                                 fields.Number("ratio"), fields.Number("angle", 0)),
                                  CircleStyleOf(fields), Options(fields, owner));
        } else if (kind == "arc") {
            OnlyFields(fields, {"centre", "radius", "start", "end", "ratio", "angle", "brushStyle",
                                "cosmeticWidth"});
            const CircleGeometry geometry =
                fields.Has("ratio")
                    ? kinds::EllipticalArc(fields.Point("centre"), fields.Number("radius"),
                                           fields.Number("ratio"), fields.Number("angle", 0),
                                           fields.Number("start"), fields.Number("end"))
                    : kinds::CircularArc(fields.Point("centre"), fields.Number("radius"),
                                         fields.Number("start"), fields.Number("end"));
            if (fields.Has("angle") && !fields.Has("ratio")) {
                fields.Fail("\"angle\" turns an elliptical arc; give its \"ratio\" too");
            }
            id = kinds::AddArc(drawing_, geometry, CircleStyleOf(fields), Options(fields, owner));
        } else if (kind == "curve") {
            OnlyFields(fields, {"through", "closed", "cosmeticWidth"});
            id = kinds::AddCurve(drawing_, fields.Points("through"), fields.Bool("closed", false),
                                 kinds::StrokeStyle{fields.Number("cosmeticWidth", 0)},
                                 Options(fields, owner));
        } else if (kind == "polyline") {
            OnlyFields(fields, {"pieces", "vertices", "closed", "cosmeticWidth"});
            id = kinds::AddPolyline(drawing_, fields.Pieces(), fields.Bool("closed", false),
                                    kinds::StrokeStyle{fields.Number("cosmeticWidth", 0)},
                                    Options(fields, owner));
        } else if (kind == "text") {
            OnlyFields(fields, {"text", "at", "height", "angle", "outline", "textMode"});
            kinds::TextSpec text;
            text.text = fields.String("text");
            text.anchor = fields.Point("at");
            text.height = fields.Number("height", 1.0);
            text.angle = fields.Number("angle", 0.0);
            if (fields.Bool("outline", true)) {
                if (fields.Has("textMode"))
                    fields.Fail("\"textMode\" is for texts without outline");
                id = kinds::AddTextOutline(drawing_, text, Options(fields, owner));
            } else {
                const std::int32_t mode = fields.Integer("textMode", 0);
                if (mode == kinds::kTextModeOutline || mode < -32768 || mode > 32767) {
                    fields.Fail("\"textMode\" of a text without outline must not be 3");
                }
                id = kinds::AddText(drawing_, text, static_cast<std::int16_t>(mode),
                                    Options(fields, owner));
            }
        } else if (kind == "group") {
            OnlyFields(fields, {});
            id = kinds::AddGroup(drawing_, Options(fields, owner));
        } else if (kind == "region") {
            OnlyFields(fields, {"outer", "holes"});
            id = kinds::AddRegion(drawing_, fields.Points("outer"), HolesOf(fields),
                                  Options(fields, owner));
        } else if (kind == "doubleLine") {
            OnlyFields(fields, {"path", "closed", "width", "openings"});
            id = kinds::AddDoubleLine(drawing_, DoubleLineOf(fields), Options(fields, owner));
        } else if (kind == "wall") {
            OnlyFields(fields, {"path", "closed", "width", "openings"});
            id = kinds::AddWall(drawing_, DoubleLineOf(fields), Options(fields, owner));
        } else if (kind == "point") {
            OnlyFields(fields, {"at"});
            id = kinds::AddPoint(drawing_, fields.Point("at"), Options(fields, owner));
        } else if (kind == "dimension") {
            OnlyFields(fields, {"dimension", "points"});
            id = kinds::AddDimension(drawing_, DimensionKindOf(fields), fields.Points("points"),
                                     Options(fields, owner));
        } else if (kind == "intProp") {
            OnlyFields(fields, {"vertices", "closed", "info", "width"});
            kinds::IntPropStyle style;
            if (fields.Has("info")) style.info = fields.String("info");
            style.width = fields.Number("width", style.width);
            id = kinds::AddIntProp(drawing_, fields.Points("vertices"),
                                   fields.Bool("closed", false), style, Options(fields, owner));
        } else if (kind == "placeholder") {
            OnlyFields(fields, {"type", "footprint", "closed"});
            id = kinds::AddPlaceholder(drawing_, fields.String("type"), fields.Points("footprint"),
                                       fields.Bool("closed", false), Options(fields, owner));
        } else if (kind == "data") {
            fields.OnlyFields({"kind", "ref", "properties"});
            if (owner == kNoGraphic)
                fields.Fail("a \"data\" graphic is a child of another graphic");
            id = kinds::AddData(drawing_, owner, PlainProperties(fields, IdResolver(spec.label)));
        }
    } catch (const kinds::KindError& e) {
        throw SessionError(spec.label + ": " + e.what());
    }
    if (spec.ref) keys_[*spec.ref] = id;
    for (const GraphicSpec& child : spec.children) BuildOne(child, id);
}

GraphicId GraphicBuilder::BuildParametric(const GraphicSpec& spec, GraphicId owner) {
    const JsonFields fields(spec.fields, spec.label);
    OnlyFields(fields, {"progId", "vertices", "regen"});
    const std::string progId = fields.String("progId");
    if (!isRegistered_(progId)) {
        fields.Fail("no component is registered as " + Quote(progId));
    }
    const std::vector<Point2> vertices =
        fields.Has("vertices") ? fields.Points("vertices") : std::vector<Point2>{};
    const std::optional<std::string> name = fields.OptionalString("name");
    const bool skip = fields.Bool("skip", false);
    const bool regen = fields.Bool("regen", true);
    GraphicPtr graphic;
    try {
        const GraphicsPtr collection =
            owner == kNoGraphic ? drawing_.Graphics() : drawing_.Graphic(owner)->Graphics();
        graphic = collection->Add(kKindNone, progId);
    } catch (const HostError& e) {
        errors_.Record("host", spec.label + " could not be made: " + e.what());
        return kNoGraphic;
    }
    const GraphicId id = graphic->ID();
    // Everything after the graphic exists is the component's business: a
    // failure is recorded and the rest of the set-up goes on.
    try {
        const VerticesPtr list = graphic->Vertices();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i);
            if (index < list->Count()) {
                list->Item(index)->SetX(vertices[i].x);
                list->Item(index)->SetY(vertices[i].y);
            } else {
                list->Add(vertices[i].x, vertices[i].y, 0, kTrue);
            }
        }
        if (fields.Has("properties")) {
            for (const auto& [property, value] : fields.Required("properties").items()) {
                const PropertyEntry* entry = drawing_.Store().Find(id)->properties.Find(property);
                std::optional<Variant::Type> declared;
                if (entry != nullptr && entry->declared) {
                    declared = static_cast<Variant::Type>(entry->declaredType);
                }
                graphic->Properties()->Item(property)->SetValue(
                    PropertyValue(value, declared, spec.label, property, IdResolver(spec.label)));
            }
        }
        if (name) graphic->SetName(*name);
        if (skip) graphic->SetSkip(kTrue);
        if (regen) graphic->Regen();
    } catch (const HostError& e) {
        errors_.Record("host", spec.label + ": " + e.what());
    }
    return id;
}

GraphicId GraphicBuilder::Resolve(const GraphicRef& ref, const std::string& where) const {
    try {
        return ResolveGraphic(drawing_, keys_, ref);
    } catch (const HostError& e) {
        throw HostError(where + ": " + e.what());
    }
}

void GraphicBuilder::Tie(const TieSpec& tie) {
    if (!isRegistered_(tie.method)) {
        throw SessionError(tie.label + ": no component is registered as " + Quote(tie.method));
    }
    try {
        const GraphicPtr subject = drawing_.Graphic(Resolve(tie.subject, tie.label));
        const GraphicPtr subordinate = drawing_.Graphic(Resolve(tie.subordinate, tie.label));
        drawing_.Ties()->Add(tie.method, subject, subordinate, 0, 0);
    } catch (const HostError& e) {
        errors_.Record("host", tie.label + " could not be made: " + e.what());
    }
}

GraphicId ResolveGraphic(const Drawing& drawing, const std::map<std::string, GraphicId>& keys,
                         const GraphicRef& ref) {
    const GraphicStore& store = drawing.Store();
    switch (ref.by) {
        case GraphicRef::By::Key: {
            const auto it = keys.find(ref.key);
            if (it == keys.end()) throw HostError(ref.Describe() + " was never made");
            if (!store.Contains(it->second)) {
                throw HostError(ref.Describe() + " (ID " + std::to_string(it->second) +
                                ") was deleted");
            }
            return it->second;
        }
        case GraphicRef::By::Id:
            if (!store.Contains(ref.id)) {
                throw HostError(ref.Describe() +
                                (store.WasDeleted(ref.id) ? " was deleted" : " does not exist"));
            }
            return ref.id;
        case GraphicRef::By::TypeAndIndex: {
            std::vector<GraphicId> ofType;
            for (GraphicId id : store.TopLevel()) {
                if (store.Find(id)->typeName == ref.key) ofType.push_back(id);
            }
            const auto count = static_cast<std::int32_t>(ofType.size());
            const std::int32_t index = ref.index < 0 ? count + ref.index : ref.index;
            if (index < 0 || index >= count) {
                throw HostError("there is no " + ref.Describe() + ": the drawing has " +
                                std::to_string(count) + " top-level graphic(s) of that type");
            }
            return ofType[static_cast<std::size_t>(index)];
        }
    }
    throw HostError("unknown graphic reference");
}

}  // namespace korvane::host::runner
