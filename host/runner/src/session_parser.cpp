#include <array>
#include <map>
#include <set>

#include "host/runner/session.h"
#include "json_fields.h"
#include "platform_ui/ui_error.h"
#include "property_values.h"

namespace korvane::host::runner {

namespace {

constexpr std::array<std::pair<StepKind, const char*>, 14> kStepKinds{{
    {StepKind::Start, "start"},
    {StepKind::Click, "click"},
    {StepKind::Move, "move"},
    {StepKind::Menu, "menu"},
    {StepKind::Cancel, "cancel"},
    {StepKind::Event, "event"},
    {StepKind::Select, "select"},
    {StepKind::Drag, "drag"},
    {StepKind::Delete, "delete"},
    {StepKind::Copy, "copy"},
    {StepKind::Undo, "undo"},
    {StepKind::PropertyPage, "propertyPage"},
    {StepKind::SetProperty, "setProperty"},
    {StepKind::Snapshot, "snapshot"},
}};

// The graphic kinds a session can describe; their fields are read when the
// graphic is built.
const std::set<std::string>& GraphicKinds() {
    static const std::set<std::string> kinds{
        "line",     "outline",   "circle",  "ellipse",     "arc",        "curve",
        "polyline", "text",      "group",   "region",      "doubleLine", "wall",
        "point",    "dimension", "intProp", "placeholder", "data",       "parametric"};
    return kinds;
}

std::string KindList(const std::vector<std::string>& kinds) {
    std::string list;
    for (const std::string& kind : kinds) list += (list.empty() ? "" : ", ") + kind;
    return list;
}

// Keeps the reference keys in the order they become defined, so that a
// step can only name a graphic that exists by then.
class RefKeys {
  public:
    void Define(const std::string& key, const std::string& where) {
        if (key.empty()) throw SessionError(where + ": a reference key must not be empty");
        const auto [it, added] = owners_.emplace(key, where);
        if (!added) {
            throw SessionError(where + ": the reference " + Quote(key) + " is already used by " +
                               it->second);
        }
    }
    void Require(const GraphicRef& ref, const std::string& where) const {
        if (ref.by == GraphicRef::By::Key && owners_.count(ref.key) == 0) {
            throw SessionError(where + ": no graphic has the reference " + Quote(ref.key) +
                               " at this point");
        }
    }

    // For {"idOf": KEY} in property values: the key must be defined.
    IdOf Checker(const std::string& where) const {
        return [this, where](const std::string& key) {
            Require(GraphicRef{GraphicRef::By::Key, key, 0, 0}, where);
            return 0;
        };
    }

  private:
    std::map<std::string, std::string> owners_;
};

GraphicRef ParseRef(const Json& value, const std::string& where, const RefKeys& keys) {
    GraphicRef ref;
    if (value.is_string()) {
        ref.key = value.get<std::string>();
    } else if (value.is_number_integer()) {
        ref.by = GraphicRef::By::Id;
        ref.id = JsonFields(Json{{"id", value}}, where).Integer("id", 0);
        if (ref.id < 1) throw SessionError(where + ": graphic IDs start at 1");
    } else if (value.is_object()) {
        const JsonFields fields(value, where);
        fields.OnlyFields({"type", "index"});
        ref.by = GraphicRef::By::TypeAndIndex;
        ref.key = fields.String("type");
        ref.index = fields.Integer("index", 0);
    } else {
        throw SessionError(where +
                           ": a graphic is named by its reference key, its ID or "
                           "{\"type\": TYPE, \"index\": N}");
    }
    keys.Require(ref, where);
    return ref;
}

// "graphic": one, or "graphics": a list; exactly one of the two.
std::vector<GraphicRef> ParseRefs(const JsonFields& fields, const RefKeys& keys,
                                  bool emptyAllowed) {
    if (fields.Has("graphic") == fields.Has("graphics")) {
        fields.Fail("give either \"graphic\" or \"graphics\"");
    }
    if (fields.Has("graphic")) return {ParseRef(fields.Required("graphic"), fields.Where(), keys)};
    const Json& list = fields.Required("graphics");
    if (!list.is_array()) fields.Fail("\"graphics\" must be a list");
    if (list.empty() && !emptyAllowed) fields.Fail("\"graphics\" must not be empty");
    std::vector<GraphicRef> refs;
    for (const Json& item : list) refs.push_back(ParseRef(item, fields.Where(), keys));
    return refs;
}

GraphicSpec ParseGraphic(const Json& json, const std::string& number, RefKeys& keys) {
    const std::string bare = "graphic " + number;
    if (!json.is_object()) throw SessionError(bare + ": must be a JSON object");
    if (!json.contains("kind") || !json.at("kind").is_string()) {
        throw SessionError(bare + ": \"kind\" is missing or not a string");
    }
    GraphicSpec spec;
    spec.kind = json.at("kind").get<std::string>();
    spec.label = bare + " (" + spec.kind + ")";
    if (GraphicKinds().count(spec.kind) == 0) {
        throw SessionError(bare + ": unknown graphic kind " + Quote(spec.kind) +
                           "; the kinds are " +
                           KindList({GraphicKinds().begin(), GraphicKinds().end()}));
    }
    const JsonFields fields(json, spec.label);
    spec.ref = fields.OptionalString("ref");
    if (spec.ref) keys.Define(*spec.ref, spec.label);
    if (fields.Has("properties")) {
        const Json& properties = fields.Required("properties");
        if (!properties.is_object()) fields.Fail("\"properties\" must be an object");
        for (const auto& [name, value] : properties.items()) {
            PropertyValue(value, std::nullopt, spec.label, name, keys.Checker(spec.label));
        }
    }
    fields.OptionalString("name");
    fields.Bool("skip", false);
    spec.fields = json;
    if (fields.Has("children")) {
        const Json& children = fields.Required("children");
        if (!children.is_array()) fields.Fail("\"children\" must be a list of graphics");
        for (std::size_t i = 0; i < children.size(); ++i) {
            spec.children.push_back(
                ParseGraphic(children[i], number + "." + std::to_string(i + 1), keys));
        }
        spec.fields.erase("children");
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
        if (!pixels.is_array() || pixels.size() != 2 || !pixels[0].is_number_integer() ||
            !pixels[1].is_number_integer() || pixels[0].get<std::int64_t>() < 1 ||
            pixels[1].get<std::int64_t>() < 1 || pixels[0].get<std::int64_t>() > 10000 ||
            pixels[1].get<std::int64_t>() > 10000) {
            fields.Fail("\"pixels\" must be [width, height], whole numbers from 1 to 10000");
        }
        view.screenWidth = pixels[0].get<int>();
        view.screenHeight = pixels[1].get<int>();
    }
    view.snap = fields.OptionalNumber("snap");
    if (view.snap && *view.snap <= 0) fields.Fail("\"snap\" must be above 0");
    return view;
}

std::int32_t ParseButton(const JsonFields& fields) {
    if (!fields.Has("button")) return kLeftButton;
    const Json& button = fields.Required("button");
    if (button == "left") return kLeftButton;
    if (button == "right") return kRightButton;
    if (button.is_number_integer()) return fields.Integer("button", kLeftButton);
    fields.Fail("\"button\" must be \"left\", \"right\" or a button code");
}

Step ParseStep(const Json& json, std::int32_t number, RefKeys& keys) {
    const std::string bare = "step " + std::to_string(number);
    if (!json.is_object()) throw SessionError(bare + ": must be a JSON object");
    if (!json.contains("do") || !json.at("do").is_string()) {
        throw SessionError(bare + ": \"do\" is missing or not a string");
    }
    const std::string kindName = json.at("do").get<std::string>();
    Step step;
    step.number = number;
    step.input = json;
    step.label = bare + " (" + kindName + ")";
    bool known = false;
    for (const auto& [kind, name] : kStepKinds) {
        if (kindName == name) {
            step.kind = kind;
            known = true;
        }
    }
    if (!known) {
        std::vector<std::string> names;
        for (const auto& [kind, name] : kStepKinds) names.emplace_back(name);
        throw SessionError(bare + ": unknown step kind " + Quote(kindName) + "; the kinds are " +
                           KindList(names));
    }

    const JsonFields fields(json, step.label);
    switch (step.kind) {
        case StepKind::Start:
            fields.OnlyFields({"do", "command", "progId"});
            step.command = fields.OptionalString("command");
            step.progId = fields.OptionalString("progId");
            if (step.command.has_value() == step.progId.has_value()) {
                fields.Fail("give either \"command\" or \"progId\"");
            }
            break;
        case StepKind::Click:
        case StepKind::Move:
            fields.OnlyFields({"do", "at", "button", "shift"});
            step.at = fields.Point("at");
            step.button =
                step.kind == StepKind::Click ? ParseButton(fields) : fields.Integer("button", 0);
            step.shift = fields.Integer("shift", 0);
            break;
        case StepKind::Menu:
            fields.OnlyFields({"do", "caption"});
            step.caption = fields.String("caption");
            break;
        case StepKind::Cancel:
            fields.OnlyFields({"do", "doIt"});
            step.doIt = fields.Bool("doIt", true);
            break;
        case StepKind::Event: {
            fields.OnlyFields({"do", "event", "saveAs"});
            const std::string event = fields.String("event");
            const std::optional<DrawingEvent> parsed = DrawingEventFromName(event);
            if (!parsed) {
                fields.Fail("unknown drawing event " + Quote(event) +
                            "; the events are new, open, activate, deactivate, close, save");
            }
            step.event = *parsed;
            step.saveAs = fields.Bool("saveAs", false);
            if (step.saveAs && step.event != DrawingEvent::BeforeSave) {
                fields.Fail("\"saveAs\" belongs to the event \"save\"");
            }
            break;
        }
        case StepKind::Select:
            fields.OnlyFields({"do", "graphic", "graphics"});
            step.graphics = ParseRefs(fields, keys, true);
            break;
        case StepKind::Drag:
            fields.OnlyFields({"do", "graphic", "by", "vertex", "to"});
            step.graphics = {ParseRef(fields.Required("graphic"), step.label, keys)};
            if (fields.Has("vertex")) {
                step.vertex = fields.Integer("vertex", 0);
                if (*step.vertex < 0) fields.Fail("\"vertex\" counts from 0");
                step.to = fields.Point("to");
                if (fields.Has("by")) fields.Fail("a vertex is dragged \"to\" a point, not \"by\"");
            } else {
                step.by = fields.Point("by");
                if (fields.Has("to")) fields.Fail("\"to\" needs the \"vertex\" to drag");
            }
            break;
        case StepKind::Delete:
            fields.OnlyFields({"do", "graphic", "graphics"});
            step.graphics = ParseRefs(fields, keys, false);
            break;
        case StepKind::Copy:
            fields.OnlyFields({"do", "graphic", "graphics", "by", "refs"});
            step.graphics = ParseRefs(fields, keys, false);
            step.by = fields.Point("by");
            if (fields.Has("refs")) {
                const Json& refs = fields.Required("refs");
                if (!refs.is_array() || refs.size() != step.graphics.size()) {
                    fields.Fail("\"refs\" must be a list of one key per graphic copied");
                }
                for (const Json& ref : refs) {
                    if (!ref.is_string()) fields.Fail("\"refs\" must hold strings");
                    step.refs.push_back(ref.get<std::string>());
                    keys.Define(step.refs.back(), step.label);
                }
            }
            break;
        case StepKind::Undo:
            fields.OnlyFields({"do"});
            break;
        case StepKind::PropertyPage:
            fields.OnlyFields({"do", "graphic", "graphics", "page"});
            step.graphics = ParseRefs(fields, keys, false);
            step.page = fields.Integer("page", 0);
            break;
        case StepKind::SetProperty:
            fields.OnlyFields({"do", "graphic", "name", "value"});
            step.graphics = {ParseRef(fields.Required("graphic"), step.label, keys)};
            step.name = fields.String("name");
            step.value = fields.Required("value");
            PropertyValue(step.value, std::nullopt, step.label, step.name,
                          keys.Checker(step.label));
            break;
        case StepKind::Snapshot:
            fields.OnlyFields({"do", "name"});
            step.name = fields.OptionalString("name").value_or("snapshot");
            if (step.name.empty() || step.name.find_first_of("/\\") != std::string::npos ||
                step.name == "." || step.name == "..") {
                fields.Fail("\"name\" must be a plain file name");
            }
            break;
    }
    return step;
}

}  // namespace

SessionError::SessionError(const std::string& message) : std::runtime_error(message) {}
SessionError::~SessionError() = default;

const char* StepKindName(StepKind kind) {
    for (const auto& [k, name] : kStepKinds) {
        if (k == kind) return name;
    }
    return "?";
}

std::string GraphicRef::Describe() const {
    switch (by) {
        case By::Key:
            return "graphic " + Quote(key);
        case By::Id:
            return "graphic " + std::to_string(id);
        case By::TypeAndIndex:
            return "the " + Quote(key) + " at index " + std::to_string(index);
    }
    return "graphic";
}

Session ParseSession(const Json& json) {
    const JsonFields top(json, "session");
    top.OnlyFields({"description", "drawing", "graphics", "ties", "view", "dialogs", "steps"});
    Session session;
    RefKeys keys;

    if (top.Has("drawing")) {
        const JsonFields drawing(top.Required("drawing"), "drawing");
        drawing.OnlyFields({"properties"});
        if (drawing.Has("properties")) {
            const Json& properties = drawing.Required("properties");
            if (!properties.is_object()) drawing.Fail("\"properties\" must be an object");
            for (const auto& [name, value] : properties.items()) {
                PropertyValue(value, std::nullopt, "drawing", name);
                session.drawingProperties.emplace_back(name, value);
            }
        }
    }

    if (top.Has("graphics")) {
        const Json& graphics = top.Required("graphics");
        if (!graphics.is_array()) top.Fail("\"graphics\" must be a list");
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            session.graphics.push_back(ParseGraphic(graphics[i], std::to_string(i + 1), keys));
        }
    }

    if (top.Has("ties")) {
        const Json& ties = top.Required("ties");
        if (!ties.is_array()) top.Fail("\"ties\" must be a list");
        for (std::size_t i = 0; i < ties.size(); ++i) {
            const JsonFields fields(ties[i], "tie " + std::to_string(i + 1));
            fields.OnlyFields({"method", "subject", "subordinate"});
            session.ties.push_back(
                TieSpec{fields.Where(), fields.String("method"),
                        ParseRef(fields.Required("subject"), fields.Where(), keys),
                        ParseRef(fields.Required("subordinate"), fields.Where(), keys)});
        }
    }

    if (top.Has("view")) session.view = ParseView(top.Required("view"));

    if (top.Has("dialogs")) {
        try {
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
            session.steps.push_back(ParseStep(steps[i], static_cast<std::int32_t>(i + 1), keys));
        }
    }
    return session;
}

}  // namespace korvane::host::runner
