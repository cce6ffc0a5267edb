/*
 * Implements the Marker and Broken probe tools. Initialize stores the application and its tool
 * events. Run subscribes the tool as an event sink, which lets MouseDown add or move marks, and
 * shows the local menu and a prompt. A second Run, any drawing or exit event, RunTool, a confirmed
 * Cancel or the menu's Cancel entry calls Stop, which unsubscribes and clears the menu and prompt.
 * cookie_ doubles as the running flag, with -1 meaning stopped, and most handlers append their
 * name and arguments to the active drawing's journal.
 */
#include <sstream>

#include "host_model/application.h"
#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "host_model/tool_events.h"
#include "host_model/vertices.h"
#include "host_model/view.h"
#include "platform/com/server/error_boundary.h"
#include "platform/kit/dropped_failure.h"
#include "probe_classes.h"

namespace korvane::tool_probe {

namespace {

// Uses default stream formatting with six significant digits, so 2.5 prints "2.5" and 1234567
// prints "1.23457e+06".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// Does nothing until Initialize has set application_. Entries go to "Journal.Marker" or
// "Journal.Broken" on whichever drawing is active, so Initialize followed by Run gives
// "Initialize;Run;".
void ProbeTool::Journal(const std::string& entry) {
    if (!application_) return;
    const PropertyPtr journal =
        application_->ActiveDrawing()->Properties()->Item("Journal." + Name());
    std::string text;
    try {
        text = journal->Value().AsString();
    } catch (const HostError&) {
        // The first entry: the property does not exist yet.
    }
    journal->SetValue(Variant(text + entry + ";"));
}

// The check on "&Mark" follows markChecked_, so DoLMCommand calls this again after toggling it.
void ProbeTool::ShowMenu() {
    const std::vector<std::string> captions{"&Mark", "Never", "Cancel"};
    const std::vector<std::string> prompts{"Mark a point", "Never chosen", "Cancel"};
    const std::vector<Bool16> enabled{kTrue, kFalse, kTrue};
    const std::vector<Bool16> checked{ToBool16(markChecked_), kFalse, kFalse};
    events_->SetLocalMenu(this, 3, &captions, &prompts, &enabled, &checked, -1);
}

// Returns at once when not subscribed, so every stopping event can call it. cookie_ is reset
// before the menu and prompt are cleared, so a failure there still leaves the tool counted as
// stopped.
void ProbeTool::Stop() {
    if (cookie_ == -1) return;
    application_->RemoveEventSink(cookie_);
    cookie_ = -1;
    events_->SetLocalMenu(this, 0, nullptr, nullptr, nullptr, nullptr, 0);
    events_->SetPrompt("");
}

HResult ProbeTool::CopyBitmap(Bool16, Bool16, Bool16* result) noexcept {
    *result = kFalse;
    return kOk;
}

HResult ProbeTool::GetPicture(Bool16, Bool16, Bitmap*) noexcept {
    return kOk;
}

HResult ProbeTool::GetLMPicture(Bitmap*) noexcept {
    return kOk;
}

HResult ProbeTool::Description(std::string* description) noexcept {
    *description = Name();
    return kOk;
}

// Registers one command under AddOns|Probe, captioned "&Marker" or "&Broken", enabled, with no
// status updates requested.
HResult ProbeTool::GetToolInfo(ToolInfo* info, Bool16* result) noexcept {
    return platform::CallReportingErrors([&] {
        info->commandNames = {"AddOns|Probe|" + Name()};
        info->menuCaptions = {{"&" + Name()}, {"Probe"}};
        info->statusPrompts = {""};
        info->toolTips = {Name() + " tool"};
        info->enabled = {kTrue};
        info->wantsUpdates = {kFalse};
        *result = kTrue;
    });
}

HResult ProbeTool::Initialize(const ToolContextPtr& tool, Bool16* result) noexcept {
    *result = kFalse;
    return platform::CallReportingErrors([&] {
        // Keeps the application and its tool events for the later handlers; cookie_ starts at -1,
        // meaning stopped.
        application_ = tool->Application();
        events_ = application_->ToolEvents();
        cookie_ = -1;
        Journal("Initialize");
        *result = kTrue;
    });
}

HResult ProbeTool::Run(const ToolContextPtr&) noexcept {
    return platform::CallReportingErrors([&]() -> HResult {
        Journal("Run");
        application_->Idle(0);
        // A Run while already subscribed works as a toggle and stops the tool.
        if (cookie_ != -1) {
            Stop();
            return kOk;
        }
        // The broken throw comes after subscribing and showing the menu, so the Broken tool stays
        // subscribed, with its menu up, even though Run reports an error.
        cookie_ = application_->AddEventSink(this, 0x30041C7F);
        ShowMenu();
        events_->SetPrompt("");
        events_->SetPrompt("Click to mark");
        if (broken_) throw HostError("Run broke on purpose");
        return kOk;
    });
}

// Reports the command as checked exactly while the tool is subscribed.
HResult ProbeTool::UpdateToolStatus(const ToolContextPtr&, Bool16* enabled, Bool16* checked,
                                    Bool16* result) noexcept {
    *enabled = kTrue;
    *checked = ToBool16(cookie_ != -1);
    *result = kTrue;
    return kOk;
}

HResult ProbeTool::RunTool(const ToolContextPtr& whichTool) noexcept {
    return platform::CallReportingErrors([&] {
        // A null whichTool is journaled as "RunTool without a tool"; either way the tool stops.
        Journal(std::string("RunTool") + (whichTool ? "" : " without a tool"));
        Stop();
    });
}

HResult ProbeTool::BeforeExit(const ApplicationPtr&, Bool16*) noexcept {
    return platform::CallReportingErrors([&] {
        Journal("BeforeExit");
        Stop();
    });
}

HResult ProbeTool::DrawingNew(const DrawingPtr&) noexcept {
    return platform::CallReportingErrors([&] {
        Journal("DrawingNew");
        Stop();
    });
}

HResult ProbeTool::DrawingOpen(const DrawingPtr&) noexcept {
    return platform::CallReportingErrors([&] {
        Journal("DrawingOpen");
        Stop();
    });
}

HResult ProbeTool::DrawingActivate(const DrawingPtr&) noexcept {
    return platform::CallReportingErrors([&] {
        Journal("DrawingActivate");
        Stop();
    });
}

HResult ProbeTool::DrawingDeactivate(const DrawingPtr&) noexcept {
    return platform::CallReportingErrors([&] {
        Journal("DrawingDeactivate");
        Stop();
    });
}

HResult ProbeTool::DrawingBeforeClose(const DrawingPtr&) noexcept {
    return platform::CallReportingErrors([&] {
        Journal("DrawingBeforeClose");
        Stop();
    });
}

HResult ProbeTool::DrawingBeforeSave(const DrawingPtr&, Bool16 saveAs, Bool16*) noexcept {
    return platform::CallReportingErrors([&] {
        Journal(std::string("DrawingBeforeSave") + (IsTrue(saveAs) ? " as" : ""));
        Stop();
    });
}

HResult ProbeTool::MouseDown(const DrawingPtr& drawing, const ViewPtr& view, std::int32_t,
                             std::int32_t button, std::int32_t shift, double x, double y,
                             Bool16* cancel) noexcept {
    return platform::CallReportingErrors([&] {
        // The click is converted and journaled before any check, so the Broken tool and ignored
        // clicks still leave an entry.
        const Point2 world = view->ScreenToWorld(x, y);
        Journal("MouseDown " + std::to_string(button) + " " + Number(world.x) + " " +
                Number(world.y));
        if (broken_) throw HostError("MouseDown broke on purpose");
        // Only a left click while subscribed is handled; handled clicks set cancel, and others
        // leave it as passed in.
        if (button != kLeftButton || cookie_ == -1) return;
        *cancel = kTrue;
        // A positive shift is read as a graphic ID, so shift 5 moves vertex 0 of graphic 5 to the
        // clicked point and adds no mark.
        if (shift > 0) {
            const VertexPtr vertex = drawing->Graphics()->GraphicFromID(shift)->Vertices()->Item(0);
            vertex->SetX(world.x);
            vertex->SetY(world.y);
            return;
        }
        // Otherwise a new graphic with a single vertex marks the point, and the prompt echoes it,
        // for example "Marked 2.5 3".
        const GraphicPtr mark = drawing->Graphics()->Add(kKindGraphic, "");
        mark->Vertices()->Add(world.x, world.y, 0, kTrue);
        events_->SetPrompt("");
        events_->SetPrompt("Marked " + Number(world.x) + " " + Number(world.y));
    });
}

HResult ProbeTool::MouseMove(const DrawingPtr&, const ViewPtr& view, std::int32_t, std::int32_t,
                             std::int32_t, double x, double y, Bool16*) noexcept {
    // Errors are dropped under the name "MouseMove" instead of being returned, so the Broken
    // tool's throw never comes back as the result.
    return platform::CallIgnoringErrors("MouseMove", [&] {
        if (broken_) throw HostError("MouseMove broke on purpose");
        const Point2 world = view->ScreenToWorld(x, y);
        events_->SetPrompt("At " + Number(world.x) + " " + Number(world.y));
    });
}

HResult ProbeTool::Cancel(Bool16 doItPlease, Bool16* canCancel) noexcept {
    return platform::CallReportingErrors([&] {
        // With doItPlease false this only answers that the tool can be cancelled; with it true the
        // tool also stops.
        Journal(std::string("Cancel") + (IsTrue(doItPlease) ? " do" : " ask"));
        if (IsTrue(doItPlease)) Stop();
        *canCancel = kTrue;
    });
}

HResult ProbeTool::UpdateUndo(Bool16* allowsUndo) noexcept {
    *allowsUndo = kFalse;
    return kOk;
}

HResult ProbeTool::DoLMCommand(std::int32_t commandIndex) noexcept {
    return platform::CallReportingErrors([&] {
        Journal("DoLMCommand " + std::to_string(commandIndex));
        // Index 0 toggles the Mark check and redraws the menu, index 2 stops the tool, and index
        // 1, the disabled "Never" entry, is only journaled.
        if (commandIndex == 0) {
            markChecked_ = !markChecked_;
            ShowMenu();
        } else if (commandIndex == 2) {
            Stop();
        }
    });
}

}  // namespace korvane::tool_probe
