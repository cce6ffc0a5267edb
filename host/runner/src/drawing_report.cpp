/*
 * Turns a drawing into report JSON. GraphicJson builds one graphic's object and recurses into its
 * children. WriteDrawingJson writes, in this order, the drawing's properties, layers, active
 * layer, selection, graphic count, top-level graphics, ties and closed undo steps. Each top-level
 * graphic goes to the stream as soon as it is built. While it walks the top-level graphics, it
 * also gathers the DrawingFacts for the summary.
 */
#include "drawing_report.h"

#include "host_model/properties.h"
#include "property_values.h"

namespace korvane::host::runner {

namespace {

// The regen method of the stand-in world's beams, which write the summary of
// their analysis to a property.
constexpr const char* kBeamRegenProgId = "Beam.Deflection";

Json PointJson(double x, double y, double z) {
    return Json{{"x", x}, {"y", y}, {"z", z}};
}

Json VertexJson(const VertexRecord& vertex) {
    Json json = PointJson(vertex.x, vertex.y, vertex.z);
    // Only a clear pen-down flag is written, so most vertices carry just x, y and z.
    if (!vertex.penDown) json["penDown"] = false;
    return json;
}

Json PropertiesJson(const PropertyBag& properties) {
    Json list = Json::array();
    for (const PropertyEntry& entry : properties.Entries()) {
        const Variant& value = entry.Current();
        Json property{{"name", entry.name},
                      {"type", Variant::TypeName(value.type())},
                      {"value", ValueJson(value)}};
        // A property that is declared but holds no value of its own is marked as a default.
        if (entry.declared && !entry.value) property["default"] = true;
        list.push_back(std::move(property));
    }
    return list;
}

}  // namespace

Json GraphicJson(const GraphicStore& store, GraphicId id) {
    // Precondition: the ID and every child ID are in the store, because Find's result is
    // dereferenced directly.
    const GraphicRecord& record = *store.Find(id);
    Json json{{"id", record.id}, {"type", record.typeName}, {"kind", record.kind}};
    // The name, skip, child flag and highlight are written only when they are set, but the layer
    // and the closed flag are always written.
    if (!record.Name().empty()) json["name"] = record.Name();
    json["layer"] = record.layer;
    json["closed"] = record.closed;
    if (record.skip) json["skip"] = true;
    if (record.childFlag) json["childFlag"] = true;
    if (record.highlighted) json["highlighted"] = true;
    if (record.IsParametric()) json["regenMethod"] = record.RegenProgId();
    json["properties"] = PropertiesJson(record.properties);
    Json vertices = Json::array();
    for (const VertexRecord& vertex : record.vertices) vertices.push_back(VertexJson(vertex));
    json["vertices"] = std::move(vertices);
    if (record.circle) {
        const CircleGeometry& c = *record.circle;
        json["circle"] = Json{{"centre", PointJson(c.centre.x, c.centre.y, c.centre.z)},
                              {"axisPoint", PointJson(c.axisPoint.x, c.axisPoint.y, c.axisPoint.z)},
                              {"ratio", c.ratio},
                              {"start", c.start},
                              {"end", c.end}};
    }
    if (record.referencePoint) json["referencePoint"] = VertexJson(*record.referencePoint);
    if (!record.children.empty()) {
        Json children = Json::array();
        // Children recurse, so a top-level graphic's whole tree of descendants is a single JSON
        // value.
        for (GraphicId child : record.children) children.push_back(GraphicJson(store, child));
        json["children"] = std::move(children);
    }
    return json;
}

DrawingFacts WriteDrawingJson(Drawing& drawing, JsonStream& out) {
    out.BeginObject();
    Json properties = Json::array();
    const PropertiesPtr drawingProperties = drawing.Properties();
    // Each drawing property is read by position to get its name, then by name to get its value.
    for (std::int32_t i = 0; i < drawingProperties->Count(); ++i) {
        const std::string name = drawingProperties->NameAt(i);
        const Variant value = drawingProperties->Item(name)->Value();
        properties.push_back(Json{{"name", name},
                                  {"type", Variant::TypeName(value.type())},
                                  {"value", ValueJson(value)}});
    }
    out.Key("properties");
    out.Value(properties);
    out.Key("layers");
    out.Value(drawing.LayerNames());
    out.Key("activeLayer");
    out.Value(drawing.ActiveLayerName());
    out.Key("selection");
    out.Value(drawing.SelectedIds());

    const GraphicStore& store = drawing.Store();
    out.Key("graphicCount");
    // The count is the store's size. It can be larger than the number of top-level graphics listed
    // below, because children are in the store too.
    out.Value(store.Size());
    DrawingFacts facts;
    out.Key("graphics");
    out.BeginArray();
    for (GraphicId id : store.TopLevel()) {
        out.Value(GraphicJson(store, id));
        const GraphicRecord& record = *store.Find(id);
        facts.graphics.emplace_back(id, record.typeName);
        // A beam result comes only from a graphic whose type is the beam regen ProgID and whose
        // AnalysisSummary holds a string. Every other graphic adds only its ID and type.
        if (record.typeName != kBeamRegenProgId) continue;
        const PropertyEntry* summary = record.properties.Find("AnalysisSummary");
        if (summary != nullptr && summary->Current().type() == Variant::Type::String) {
            facts.beamResults.emplace_back(id, summary->Current().AsString());
        }
    }
    out.EndArray();

    Json ties = Json::array();
    for (const TieRecord& tie : drawing.TieTable().All()) {
        Json parameters = Json::array();
        for (const TieParameterRecord& p : tie.parameters) {
            parameters.push_back(
                Json{{"name", p.name}, {"weight", p.weight}, {"value", ValueJson(p.value)}});
        }
        // Each tie is written with the IDs of its two graphics, its direction, and each
        // parameter's name, weight and value.
        ties.push_back(Json{{"method", tie.serverProgId},
                            {"subject", tie.subject},
                            {"subordinate", tie.subordinate},
                            {"forward", tie.forward},
                            {"parameters", std::move(parameters)}});
    }
    out.Key("ties");
    out.Value(ties);

    Json undo = Json::array();
    // Only closed undo steps are reported, each with its name and its graphics.
    for (const UndoStep& step : drawing.UndoSteps().Closed()) {
        undo.push_back(Json{{"name", step.name}, {"graphics", step.graphics}});
    }
    out.Key("undo");
    out.Value(undo);
    out.EndObject();
    return facts;
}

}  // namespace korvane::host::runner
