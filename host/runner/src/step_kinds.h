#pragma once

// The kinds of step a session can take, one row each. A row is a type that
// gives the kind's name as sessions spell it ("do"), the fields it takes
// besides "do", how it is read (Parse, when the session is parsed, so that a
// malformed step fails before any step runs) and what it does (Run, which
// returns the step's "result" for the report). To add a kind, write its row
// here and in step_kinds.cpp and list it in StepKinds.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphic_names.h"
#include "host/model/graphic_record.h"
#include "host/runner/session.h"
#include "host/tools/tool_host.h"
#include "host_model/geometry_types.h"
#include "kind_table.h"

namespace korvane::host {
class Drawing;
class PropertyPages;
class View;
}  // namespace korvane::host

namespace korvane::host::runner {

class JsonFields;
class RefKeys;

// What a row reads when the session is parsed: the step's object, which
// names the step in every message, and the reference keys defined so far.
struct StepInput {
    const JsonFields& fields;
    RefKeys& keys;
};

// What a step acts on while it runs: the host as the session set it up.
struct StepRun {
    // The step's place in messages: "step 3 (click)".
    const std::string& label;
    Drawing& drawing;
    ToolHost& tools;
    View& view;
    PropertyPages& pages;
    GraphicNames& names;
    // Writes the view's pictures as the snapshot of that name and returns the
    // files written, relative to the output folder.
    std::function<Json(const std::string& name)> snapshot;

    // The graphics the references name in the drawing as it is now; HostError
    // when one of them is gone.
    std::vector<GraphicId> Resolve(const std::vector<GraphicRef>& refs) const;
};

namespace steps {

// Starts a tool by its menu command or its ProgID (one of the two).
struct Start {
    static constexpr std::string_view kName = "start";
    static constexpr std::array<std::string_view, 2> kFields{"command", "progId"};
    std::optional<std::string> command;
    std::optional<std::string> progId;
    static Start Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// A mouse button pressed at a world point: MouseDown to each event sink.
struct Click {
    static constexpr std::string_view kName = "click";
    static constexpr std::array<std::string_view, 3> kFields{"at", "button", "shift"};
    Point2 at;
    std::int32_t button = kLeftButton;
    std::int32_t shift = 0;
    static Click Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// The pointer moved to a world point: MouseMove to each event sink.
struct Move {
    static constexpr std::string_view kName = "move";
    static constexpr std::array<std::string_view, 3> kFields{"at", "button", "shift"};
    Point2 at;
    std::int32_t button = 0;
    std::int32_t shift = 0;
    static Move Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// The item of the current local menu with that caption.
struct Menu {
    static constexpr std::string_view kName = "menu";
    static constexpr std::array<std::string_view, 1> kFields{"caption"};
    std::string caption;
    static Menu Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// Cancel pressed: Cancel(doIt) to each event sink.
struct Cancel {
    static constexpr std::string_view kName = "cancel";
    static constexpr std::array<std::string_view, 1> kFields{"doIt"};
    bool doIt = true;
    static Cancel Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// A drawing event, to every tool started and every event sink.
struct Event {
    static constexpr std::string_view kName = "event";
    static constexpr std::array<std::string_view, 2> kFields{"event", "saveAs"};
    DrawingEvent event = DrawingEvent::New;
    bool saveAs = false;
    static Event Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// The graphics become the selection (an empty list clears it).
struct Select {
    static constexpr std::string_view kName = "select";
    static constexpr std::array<std::string_view, 2> kFields{"graphic", "graphics"};
    std::vector<GraphicRef> graphics;
    static Select Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// A graphic moved by an offset, or one vertex of it moved to a point.
struct Drag {
    static constexpr std::string_view kName = "drag";
    static constexpr std::array<std::string_view, 4> kFields{"graphic", "by", "vertex", "to"};
    GraphicRef graphic;
    std::optional<std::int32_t> vertex;
    Point2 to;
    Point2 by;
    static Drag Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// The graphics deleted by the user.
struct Delete {
    static constexpr std::string_view kName = "delete";
    static constexpr std::array<std::string_view, 2> kFields{"graphic", "graphics"};
    std::vector<GraphicRef> graphics;
    static Delete Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// The graphics copied with an offset; refs name the copies.
struct Copy {
    static constexpr std::string_view kName = "copy";
    static constexpr std::array<std::string_view, 4> kFields{"graphic", "graphics", "by", "refs"};
    std::vector<GraphicRef> graphics;
    Point2 by;
    std::vector<std::string> refs;
    static Copy Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// The newest undo step undone.
struct Undo {
    static constexpr std::string_view kName = "undo";
    static constexpr std::array<std::string_view, 0> kFields{};
    static Undo Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// The property page of parametric graphics opened.
struct PropertyPage {
    static constexpr std::string_view kName = "propertyPage";
    static constexpr std::array<std::string_view, 3> kFields{"graphic", "graphics", "page"};
    std::vector<GraphicRef> graphics;
    std::int32_t page = 0;
    static PropertyPage Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// A property changed by hand.
struct SetProperty {
    static constexpr std::string_view kName = "setProperty";
    static constexpr std::array<std::string_view, 3> kFields{"graphic", "name", "value"};
    GraphicRef graphic;
    std::string name;
    Json value;
    static SetProperty Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

// The pictures of the view as it is, under a name.
struct Snapshot {
    static constexpr std::string_view kName = "snapshot";
    static constexpr std::array<std::string_view, 1> kFields{"name"};
    std::string name;
    static Snapshot Parse(const StepInput& input);
    Json Run(StepRun& run) const;
};

}  // namespace steps

// Every kind of step, in the order error messages list them.
using StepKinds = KindTable<steps::Start, steps::Click, steps::Move, steps::Menu, steps::Cancel,
                            steps::Event, steps::Select, steps::Drag, steps::Delete, steps::Copy,
                            steps::Undo, steps::PropertyPage, steps::SetProperty, steps::Snapshot>;

// One user step.
struct Step {
    std::int32_t number = 0;  // from 1
    std::string label;        // "step 3 (click)"
    Json input;               // the step as written, for the report
    StepKinds::Variant kind;

    std::string_view KindName() const { return StepKinds::NameOf(kind); }
};

// Reads step `number` of a session: its kind, the fields of its kind and
// the graphics it names (each must have its key by then). SessionError
// naming the step otherwise.
Step ParseStep(const Json& json, std::int32_t number, RefKeys& keys);

// Carries the step out; its result for the report. A step that cannot be
// carried out in the drawing as it is now raises. run.label is the step's.
Json RunStep(const Step& step, StepRun& run);

}  // namespace korvane::host::runner
