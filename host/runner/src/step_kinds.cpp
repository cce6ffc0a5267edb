/*
 * Turns each session step from its JSON object into a typed step and carries it out against the
 * host's drawing, tools, view and property pages. ParseStep checks the "do" name, lets through
 * only "do" and the kind's own fields, and passes a JsonFields wrapper with the session's RefKeys
 * to that kind's Parse. Parse rejects bad input with a message that names the step, and it may
 * define keys that later steps refer to. RunStep then dispatches the stored variant to the kind's
 * Run, which gets a StepRun and returns the JSON result for the report. Graphic references become
 * ids only when a step runs, so graphics made or copied by earlier steps can be reached.
 */
#include "step_kinds.h"

#include "graphic_builder.h"
#include "graphic_refs.h"
#include "host/model/drawing.h"
#include "host/tools/property_pages.h"
#include "host/view/view.h"
#include "json_fields.h"
#include "property_values.h"

namespace korvane::host::runner {

namespace {

// "left", "right" or a button code; left when not given.
std::int32_t ParseButton(const JsonFields& fields) {
    // When the field is absent the button is the left one; any JSON value other than the two names
    // or an integer, such as true or 1.5, goes to Fail.
    if (!fields.Has("button")) return kLeftButton;
    const Json& button = fields.Required("button");
    if (button == "left") return kLeftButton;
    if (button == "right") return kRightButton;
    // Has was true, so the kLeftButton default given to Integer is not used here.
    if (button.is_number_integer()) return fields.Integer("button", kLeftButton);
    fields.Fail("\"button\" must be \"left\", \"right\" or a button code");
}

}  // namespace

std::vector<GraphicId> StepRun::Resolve(const std::vector<GraphicRef>& refs) const {
    std::vector<GraphicId> ids;
    // Ids come out in the order of the refs, so a caller can match them by position.
    for (const GraphicRef& ref : refs) ids.push_back(ResolveGraphic(drawing, names, ref));
    return ids;
}

namespace steps {

Start Start::Parse(const StepInput& input) {
    Start step{input.fields.OptionalString("command"), input.fields.OptionalString("progId")};
    // Exactly one of the two must be given: with neither, or with both, the two has_value results
    // are equal and the step is refused.
    if (step.command.has_value() == step.progId.has_value()) {
        input.fields.Fail("give either \"command\" or \"progId\"");
    }
    return step;
}

Json Start::Run(StepRun& run) const {
    if (command) {
        run.tools.StartCommand(*command);
        // For a command, the tool reported is the one FindCommand maps that command to.
        return Json{{"tool", run.tools.FindCommand(*command).progId}};
    }
    run.tools.StartTool(*progId);
    return Json{{"tool", *progId}};
}

namespace {

// A mouse event at a world point, as the view turns it into the screen
// point a tool receives.
Json MouseAt(StepRun& run, Point2 at, bool press, std::int32_t button, std::int32_t shift) {
    // The conversion uses the view's centre and scale at this moment, so the same world point can
    // reach a tool as a different screen point once the view has been moved or rescaled.
    const Point2 screen = run.view.WorldToScreen(at.x, at.y);
    // Click always presses and Move never does; both report which sinks the event reached and
    // whether it was handled.
    const MouseResult mouse = press ? run.tools.MouseDown(screen.x, screen.y, button, shift)
                                    : run.tools.MouseMove(screen.x, screen.y, button, shift);
    Json result = Json::object();
    result["screen"] = Json::array({screen.x, screen.y});
    result["sinks"] = mouse.sinksReached;
    result["handled"] = mouse.handled;
    return result;
}

}  // namespace

Click Click::Parse(const StepInput& input) {
    return {input.fields.Point("at"), ParseButton(input.fields), input.fields.Integer("shift", 0)};
}

Json Click::Run(StepRun& run) const {
    return MouseAt(run, at, true, button, shift);
}

Move Move::Parse(const StepInput& input) {
    // The button is read only as an integer and defaults to 0, unlike Click, which goes through
    // ParseButton and defaults to the left button.
    return {input.fields.Point("at"), input.fields.Integer("button", 0),
            input.fields.Integer("shift", 0)};
}

Json Move::Run(StepRun& run) const {
    return MouseAt(run, at, false, button, shift);
}

Menu Menu::Parse(const StepInput& input) {
    return {input.fields.String("caption")};
}

Json Menu::Run(StepRun& run) const {
    const MenuChoice choice = run.tools.ChooseLocalMenuItem(caption);
    // A refused choice does not fail the step; the refusal is reported as its result.
    if (choice.Chosen()) return Json{{"index", *choice.index}};
    return Json{{"refused", choice.refusal}};
}

Cancel Cancel::Parse(const StepInput& input) {
    // When "doIt" is not given it is true.
    return {input.fields.Bool("doIt", true)};
}

Json Cancel::Run(StepRun& run) const {
    return Json{{"canCancel", run.tools.Cancel(doIt)}};
}

Event Event::Parse(const StepInput& input) {
    const JsonFields& fields = input.fields;
    const std::string name = fields.String("event");
    const std::optional<DrawingEvent> parsed = DrawingEventFromName(name);
    if (!parsed) {
        fields.Fail("unknown drawing event " + Quote(name) +
                    "; the events are new, open, activate, deactivate, close, save");
    }
    Event step{*parsed, fields.Bool("saveAs", false)};
    // The event named "save" parses to BeforeSave, so "saveAs" is accepted with that event only.
    if (step.saveAs && step.event != DrawingEvent::BeforeSave) {
        fields.Fail("\"saveAs\" belongs to the event \"save\"");
    }
    return step;
}

Json Event::Run(StepRun& run) const {
    return Json{{"cancelled", run.tools.SendDrawingEvent(event, saveAs)}};
}

Select Select::Parse(const StepInput& input) {
    return {ParseRefs(input.fields, input.keys, true)};
}

Json Select::Run(StepRun& run) const {
    const std::vector<GraphicId> ids = run.Resolve(graphics);
    // The selection is replaced, not added to: an empty list of graphics leaves nothing selected.
    run.drawing.ClearSelection();
    for (GraphicId id : ids) run.drawing.Select(id);
    return Json{{"selected", ids}};
}

Drag Drag::Parse(const StepInput& input) {
    const JsonFields& fields = input.fields;
    Drag step;
    step.graphic = ParseRef(fields.Required("graphic"), fields.Where(), input.keys);
    // With "vertex", a single vertex moves to the absolute point "to"; without it, the whole
    // graphic moves by the offset "by". Mixing the two forms is refused.
    if (fields.Has("vertex")) {
        step.vertex = fields.Integer("vertex", 0);
        if (*step.vertex < 0) fields.Fail("\"vertex\" counts from 0");
        step.to = fields.Point("to");
        if (fields.Has("by")) fields.Fail("a vertex is dragged \"to\" a point, not \"by\"");
    } else {
        step.by = fields.Point("by");
        if (fields.Has("to")) fields.Fail("\"to\" needs the \"vertex\" to drag");
    }
    return step;
}

Json Drag::Run(StepRun& run) const {
    const GraphicId id = run.Resolve({graphic}).front();
    if (vertex) {
        run.drawing.UserMoveVertex(id, *vertex, to.x, to.y);
    } else {
        run.drawing.UserMove(id, by.x, by.y, 0);
    }
    return Json{{"graphic", id}};
}

Delete Delete::Parse(const StepInput& input) {
    return {ParseRefs(input.fields, input.keys, false)};
}

Json Delete::Run(StepRun& run) const {
    Json deleted = Json::array();
    for (GraphicId id : run.Resolve(graphics)) {
        // A graphic may go with an owner deleted before it.
        if (!run.drawing.Store().Contains(id)) continue;
        run.drawing.UserDelete(id);
        // Only the graphics this step actually removed are listed in the result.
        deleted.push_back(id);
    }
    return Json{{"deleted", std::move(deleted)}};
}

Copy Copy::Parse(const StepInput& input) {
    const JsonFields& fields = input.fields;
    Copy step;
    step.graphics = ParseRefs(fields, input.keys, false);
    step.by = fields.Point("by");
    if (fields.Has("refs")) {
        const Json& refs = fields.Required("refs");
        // One key per copied graphic: with two graphics, "refs" must hold exactly two strings.
        if (!refs.is_array() || refs.size() != step.graphics.size()) {
            fields.Fail("\"refs\" must be a list of one key per graphic copied");
        }
        for (const Json& ref : refs) {
            if (!ref.is_string()) fields.Fail("\"refs\" must hold strings");
            step.refs.push_back(ref.get<std::string>());
            // The key is defined while parsing, so the steps that follow can refer to it before
            // any copy exists.
            input.keys.Define(step.refs.back(), fields.Where());
        }
    }
    return step;
}

Json Copy::Run(StepRun& run) const {
    const std::vector<GraphicId> copies =
        run.drawing.UserCopy(run.Resolve(graphics), by.x, by.y, 0);
    // Both sizes bound the loop, so a copy that returns fewer ids leaves the extra keys unbound. A
    // key is bound by position and replaces any earlier binding of the same name.
    for (std::size_t i = 0; i < refs.size() && i < copies.size(); ++i) {
        run.names.keys[refs[i]] = copies[i];
    }
    return Json{{"copies", copies}};
}

Undo Undo::Parse(const StepInput& /*input*/) {
    return {};
}

Json Undo::Run(StepRun& run) const {
    const std::optional<std::string> undone = run.drawing.Undo();
    // With nothing to undo, the result is null.
    return Json{{"undone", undone ? Json(*undone) : Json(nullptr)}};
}

PropertyPage PropertyPage::Parse(const StepInput& input) {
    return {ParseRefs(input.fields, input.keys, false), input.fields.Integer("page", 0)};
}

Json PropertyPage::Run(StepRun& run) const {
    const PropertyPageResult opened = run.pages.Open(run.Resolve(graphics), page);
    Json result = Json::object();
    result["regenMethod"] = opened.progId;
    result["pages"] = opened.pageNames;
    result["stockPages"] = opened.stockPages;
    result["page"] = opened.page;
    result["accepted"] = opened.accepted;
    return result;
}

SetProperty SetProperty::Parse(const StepInput& input) {
    const JsonFields& fields = input.fields;
    SetProperty step{ParseRef(fields.Required("graphic"), fields.Where(), input.keys),
                     fields.String("name"), fields.Required("value")};
    // The value is checked at parse time without a declared type and the converted value is thrown
    // away, so a malformed value refuses the session before any step runs.
    PropertyValue(step.value, std::nullopt, fields.Where(), step.name,
                  input.keys.Checker(fields.Where()));
    return step;
}

Json SetProperty::Run(StepRun& run) const {
    const GraphicId id = run.Resolve({graphic}).front();
    // At run time the graphic's declared type, when there is one, steers the conversion, and
    // graphic references in the value are resolved through idOf.
    const std::optional<Variant::Type> declared = DeclaredType(run.drawing, id, name);
    const IdOf idOf = [&](const Json& ref) {
        return ResolveGraphic(run.drawing, run.names, ReadRef(ref, run.label));
    };
    run.drawing.UserSetProperty(id, name, PropertyValue(value, declared, run.label, name, idOf));
    return Json{{"graphic", id}};
}

Snapshot Snapshot::Parse(const StepInput& input) {
    const JsonFields& fields = input.fields;
    Snapshot step{fields.OptionalString("name").value_or("snapshot")};
    // The name becomes part of a snapshot's file name, so separators and the names "." and ".."
    // are refused; it defaults to "snapshot".
    if (step.name.empty() || step.name.find_first_of("/\\") != std::string::npos ||
        step.name == "." || step.name == "..") {
        fields.Fail("\"name\" must be a plain file name");
    }
    return step;
}

Json Snapshot::Run(StepRun& run) const {
    return Json{{"pictures", run.snapshot(name)}};
}

}  // namespace steps

Step ParseStep(const Json& json, std::int32_t number, RefKeys& keys) {
    // The bare label serves the errors raised before the kind name is known.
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
    const JsonFields fields(json, step.label);
    // Find reports whether the name matched a kind; for a match, the lambda runs with that kind's
    // type.
    const bool known = StepKinds::Find(kindName, [&]<class Kind>(std::type_identity<Kind>) {
        std::vector<std::string_view> accepted{"do"};
        accepted.insert(accepted.end(), Kind::kFields.begin(), Kind::kFields.end());
        // Any field that is neither "do" nor one the kind declares in kFields refuses the step.
        fields.OnlyFields(accepted);
        step.kind = Kind::Parse(StepInput{fields, keys});
    });
    if (!known) {
        throw SessionError(bare + ": unknown step kind " + Quote(kindName) + "; the kinds are " +
                           JoinNames(StepKinds::Names()));
    }
    return step;
}

Json RunStep(const Step& step, StepRun& run) {
    // The variant holds whichever kind ParseStep stored, and that kind's Run is called.
    return std::visit([&](const auto& kind) { return kind.Run(run); }, step.kind);
}

}  // namespace korvane::host::runner
