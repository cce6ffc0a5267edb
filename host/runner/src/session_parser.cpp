/*
 * Turns a session's JSON document into a Session, checking each part in a fixed order and raising
 * SessionError with the place of the first fault. A single RefKeys is threaded through the
 * graphics, ties and steps. Graphics define keys with "ref", and ties and steps, read after them,
 * use those keys. "drawing" is read first, so that when it names a DXF file the keys accept DXF
 * references in everything read after it. The DXF uses the keys gathered are handed back in the
 * Session for checking once the file is imported.
 */
#include <algorithm>

#include "graphic_kinds.h"
#include "graphic_refs.h"
#include "json_fields.h"
#include "platform_ui/ui_error.h"
#include "property_values.h"
#include "session_dxf.h"
#include "session_file.h"
#include "session_json.h"
#include "step_kinds.h"

namespace korvane::host::runner {

namespace {

// The graphic kinds, alphabetically.
std::string GraphicKindList() {
    // A sorted copy, used only in the message for an unknown kind.
    std::vector<std::string> names = GraphicKinds::Names();
    std::sort(names.begin(), names.end());
    return JoinNames(names);
}

// Moves the graphic's fields out of json once they are checked.
GraphicSpec ParseGraphic(Json& json, const std::string& number, RefKeys& keys) {
    // number is a dotted path: the second child of top-level graphic 3 is "3.2", so its messages
    // name "graphic 3.2 (kind)".
    const std::string bare = "graphic " + number;
    if (!json.is_object()) throw SessionError(bare + ": must be a JSON object");
    if (!json.contains("kind") || !json.at("kind").is_string()) {
        throw SessionError(bare + ": \"kind\" is missing or not a string");
    }
    GraphicSpec spec;
    spec.kind = json.at("kind").get<std::string>();
    spec.label = bare + " (" + spec.kind + ")";
    // The callback does nothing; the call only tests whether the kind exists.
    if (!GraphicKinds::Find(spec.kind, [](auto) {})) {
        throw SessionError(bare + ": unknown graphic kind " + Quote(spec.kind) +
                           "; the kinds are " + GraphicKindList());
    }
    const JsonFields fields(json, spec.label);
    spec.ref = fields.OptionalString("ref");
    // Defined before the graphic's properties and children are read, so keys are defined in
    // document order, parent before child.
    if (spec.ref) keys.Define(*spec.ref, spec.label);
    if (fields.Has("properties")) {
        const Json& properties = fields.Required("properties");
        if (!properties.is_object()) fields.Fail("\"properties\" must be an object");
        for (const auto& [name, value] : properties.items()) {
            PropertyValue(value, std::nullopt, spec.label, name, keys.Checker(spec.label));
        }
    }
    // Read only to check their types. Their values travel in spec.fields.
    fields.OptionalString("name");
    fields.Bool("skip", false);
    // The graphic's own fields: its children are read into specs of their
    // own, so that nothing of the session is held twice.
    Json own = Json::object();
    // Moves every member except "children" out of json. From here on, json's other members are
    // moved-from and must not be read through fields.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "children") own[it.key()] = std::move(it.value());
    }
    // The checked fields are kept as compact text, not as a tree.
    spec.fields = own.dump();
    if (fields.Has("children")) {
        // Taken from json directly, not through fields, so that the children can be moved from as
        // they are parsed.
        Json& children = json.at("children");
        if (!children.is_array()) fields.Fail("\"children\" must be a list of graphics");
        spec.children.reserve(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            spec.children.push_back(
                ParseGraphic(children[i], number + "." + std::to_string(i + 1), keys));
        }
    }
    return spec;
}

ViewSpec ParseView(const Json& json) {
    const JsonFields fields(json, "view");
    fields.OnlyFields({"centre", "height", "pixels", "snap"});
    ViewSpec view;
    view.centre = fields.OptionalPoint("centre");
    view.height = fields.OptionalNumber("height");
    if (view.height && *view.height <= 0) fields.Fail("\"height\" must be above 0");
    if (fields.Has("pixels")) {
        const Json& pixels = fields.Required("pixels");
        // The range is tested on 64-bit values before get<int>, so a huge width cannot overflow
        // the narrowing read below.
        if (!pixels.is_array() || pixels.size() != 2 || !pixels[0].is_number_integer() ||
            !pixels[1].is_number_integer() || pixels[0].get<std::int64_t>() < 1 ||
            pixels[1].get<std::int64_t>() < 1 || pixels[0].get<std::int64_t>() > 10000 ||
            pixels[1].get<std::int64_t>() > 10000) {
            fields.Fail("\"pixels\" must be [width, height], whole numbers from 1 to 10000");
        }
        view.screenWidth = pixels[0].get<int>();
        view.screenHeight = pixels[1].get<int>();
    }
    // Like "height", an absent "snap" stays nullopt; a given one must be positive.
    view.snap = fields.OptionalNumber("snap");
    if (view.snap && *view.snap <= 0) fields.Fail("\"snap\" must be above 0");
    return view;
}

}  // namespace

SessionError::SessionError(const std::string& message) : std::runtime_error(message) {}
SessionError::~SessionError() = default;

std::string GraphicRef::Describe() const {
    switch (by) {
        case By::Key:
            return "graphic " + Quote(key);
        case By::Id:
            return "graphic " + std::to_string(id);
        case By::TypeAndIndex:
            return "the " + Quote(key) + " at index " + std::to_string(index);
        case By::DxfHandle:
            return "the DXF entity " + Quote(key);
        case By::DxfLayerAndIndex:
            return "the DXF graphic at index " + std::to_string(index) + " on the layer " +
                   Quote(key);
    }
    // Reached only for a value outside the enumeration, since each named case returns.
    return "graphic";
}

// Taken by value so the graphics can be moved out of the document rather than copied.
Session ParseSession(Json json) {
    const JsonFields top(json, "session");
    top.OnlyFields(
        {"description", "drawing", "graphics", "ties", "view", "dialogs", "steps", "export"});
    Session session;
    RefKeys keys;

    if (top.Has("drawing")) {
        const JsonFields drawing(top.Required("drawing"), "drawing");
        drawing.OnlyFields({"dxf", "properties"});
        if (drawing.Has("dxf")) {
            session.dxf = drawing.String("dxf");
            if (session.dxf->empty()) drawing.Fail("\"dxf\" must name a DXF file");
            // Called before the graphics are read, so their references, and those of ties and
            // steps, may name DXF graphics.
            keys.AllowDxf();
        }
        if (drawing.Has("properties")) {
            const Json& properties = drawing.Required("properties");
            if (!properties.is_object()) drawing.Fail("\"properties\" must be an object");
            for (const auto& [name, value] : properties.items()) {
                // Each value is checked, then stored as written, in the order given.
                PropertyValue(value, std::nullopt, "drawing", name);
                session.drawingProperties.emplace_back(name, value);
            }
        }
    }

    if (top.Has("graphics")) {
        top.Required("graphics");
        // Required only confirms that the list is present. A mutable reference is taken from json
        // itself because its members are moved out.
        Json& graphics = json.at("graphics");
        if (!graphics.is_array()) top.Fail("\"graphics\" must be a list");
        session.graphics.reserve(graphics.size());
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            // Each member is taken out and expanded in turn, so only one graphic's tree is built
            // at a time beside the rest.
            Json graphic = Expanded(std::move(graphics[i]));
            session.graphics.push_back(ParseGraphic(graphic, std::to_string(i + 1), keys));
        }
    }

    if (top.Has("ties")) {
        const Json& ties = top.Required("ties");
        if (!ties.is_array()) top.Fail("\"ties\" must be a list");
        for (std::size_t i = 0; i < ties.size(); ++i) {
            const JsonFields fields(ties[i], "tie " + std::to_string(i + 1));
            fields.OnlyFields({"method", "subject", "subordinate"});
            // Both references resolve against keys already defined by the graphics, which are read
            // first.
            session.ties.push_back(
                TieSpec{fields.Where(), fields.String("method"),
                        ParseRef(fields.Required("subject"), fields.Where(), keys),
                        ParseRef(fields.Required("subordinate"), fields.Where(), keys)});
        }
    }

    if (top.Has("view")) session.view = ParseView(top.Required("view"));

    if (top.Has("dialogs")) {
        try {
            // Dumped to text and parsed again as nlohmann::json, the type ui::ParseScripts takes.
            // A UiError is raised again as a SessionError placed at "dialogs".
            session.dialogs =
                ui::ParseScripts(nlohmann::json::parse(top.Required("dialogs").dump()));
        } catch (const ui::UiError& e) {
            throw SessionError(std::string("dialogs: ") + e.what());
        }
    }

    if (top.Has("steps")) {
        const Json& steps = top.Required("steps");
        if (!steps.is_array()) top.Fail("\"steps\" must be a list");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Steps are numbered from 1, as graphics and ties are, for their messages.
            session.steps.push_back(ParseStep(steps[i], static_cast<std::int32_t>(i + 1), keys));
        }
    }
    // Only the path is checked here. Where the export actually goes is decided later by
    // DxfExportTarget.
    if (top.Has("export")) session.exportDxf = ParseExportField(top.Required("export"));
    // Collected from every graphic, tie and step read above; CheckUses tests them once the DXF
    // file is imported.
    session.dxfUses = keys.DxfUses();
    return session;
}

}  // namespace korvane::host::runner
