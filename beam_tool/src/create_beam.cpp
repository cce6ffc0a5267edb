/*
 * Implements the beam analysis tool. Each Run either stops a run in progress, or starts one by
 * reading the drawing, asking for a placement mode and, for a new beam, its parameters. A started
 * run registers an event sink and shows a Cancel local menu and a prompt. Mouse moves then drag a
 * preview of the chosen object, and the first left click places it and ends the run. Every way of
 * ending a run goes through EndRun, which undoes the prompt, sink, menu and previews step by step.
 */
#include "ostrel/create_beam.h"

#include <cmath>

#include "host_model/application.h"
#include "host_model/drawing.h"
#include "host_model/tool_events.h"
#include "host_model/view.h"
#include "ostrel/beam_creation.h"
#include "ostrel/beam_data_dialog.h"
#include "ostrel/beam_model_survey.h"
#include "ostrel/beam_tool_error.h"
#include "ostrel/cancel_menu.h"
#include "ostrel/load_placement.h"
#include "ostrel/mode_dialog.h"
#include "ostrel/pier_placement.h"
#include "ostrel/tool_prompts.h"
#include "platform/kit/dropped_failure.h"

namespace ostrel {

using korvane::Bool16;
using korvane::HResult;
using korvane::kFalse;
using korvane::kTrue;
using korvane::platform::CallIgnoringErrors;
using korvane::platform::SkipOnFailure;
using korvane::platform::ToolStop;

CreateBeam::CreateBeam() = default;

CreateBeam::~CreateBeam() = default;

HResult CreateBeam::Description(std::string* description) noexcept {
    return CallIgnoringErrors("Description", [&] { *description = "BeamCalculation"; });
}

// result is set before the lambda runs, so it is kTrue even when filling info fails.
HResult CreateBeam::GetToolInfo(korvane::ToolInfo* info, Bool16* result) noexcept {
    *result = kTrue;
    return CallIgnoringErrors("GetToolInfo", [&] {
        info->commandNames = {"AddOns|Special Tools|Analyze|Beam Analysis"};
        info->menuCaptions = {{"&Beam Analysis"}};
        info->statusPrompts = {""};
        info->toolTips = {"Beam Analysis"};
        info->enabled = {kTrue};
        info->wantsUpdates = {kFalse};
    });
}

// Whatever fails, the tool ends up stopped rather than half started.
HResult CreateBeam::Run(const korvane::ToolContextPtr& tool) noexcept {
    if (!SkipOnFailure("Run", [&] { StartOrStop(tool); })) EndRun(true, true);
    return korvane::kOk;
}

// The application and tool events are taken afresh from the context on every call, and the drawing
// is read even on a Run that only stops.
void CreateBeam::StartOrStop(const korvane::ToolContextPtr& tool) {
    if (!tool) throw BeamToolError("Run needs the tool's context");
    application_ = tool->Application();
    toolEvents_ = application_->ToolEvents();
    ReadDrawing(*application_->ActiveDrawing());

    // A second Run while the tool is listening acts as a toggle and ends the run.
    if (Active()) {
        EndRun(true, true);
        return;
    }
    if (!AskPlacement()) return;

    // The sink is added only after the dialogs were accepted, so a cancelled choice leaves nothing
    // to remove.
    eventCookie_ = application_->AddEventSink(this, kEventMask);
    ShowCancelMenu(*toolEvents_, this);
    toolEvents_->SetPrompt(PlacementPrompt(state_.mode));
}

// The units, and what the drawing's beam model says about new symbols, are
// read afresh on every run.
void CreateBeam::ReadDrawing(korvane::IDrawing& drawing) {
    // A unit text that maps to no line unit keeps the previous line unit; the force unit is always
    // reset to Pound.
    if (const std::optional<std::string> line = LineUnitOfDrawingText(DrawingUnitText(drawing))) {
        state_.units.SetLineUnit(*line);
    }
    state_.units.SetForceUnit("Pound");

    const BeamModelSurvey survey = SurveyBeamModel(*drawing.Graphics());
    state_.beamExists = survey.beamExists;
    state_.pierSize = survey.pierSize;
    state_.loadOffset = survey.loadOffset;
    // Without a beam, the beam length already in state_ is kept.
    if (survey.beamExists) state_.beam.beamLength = survey.beamLength;
}

bool CreateBeam::AskPlacement() {
    SetPrompt(kPromptSelectOption);
    // ChooseMode is told whether a beam exists. Cancelling it clears the prompt and previews and
    // starts nothing.
    const std::optional<PlacementMode> mode = ChooseMode(state_.beamExists);
    if (!mode) {
        ClearPrompt();
        ClearPreviews();
        return false;
    }
    state_.mode = *mode;
    // Piers and loads need no further data at this point.
    if (state_.mode != PlacementMode::AddNewBeam) return true;

    SetPrompt(kPromptBeamParameters);
    const std::optional<BeamDataResult> data = BeamDataDialog(state_.units).ShowModal();
    ClearPrompt();
    if (!data) return false;
    state_.beam = data->beam;
    // The units come back from the dialog too, because choosing a force unit there changes them.
    state_.units = data->units;
    return true;
}

HResult CreateBeam::MouseDown(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                              std::int32_t /*window*/, std::int32_t button, std::int32_t /*shift*/,
                              double x, double y, Bool16* cancel) noexcept {
    return CallIgnoringErrors("MouseDown", [&] {
        // Only a listening tool places anything.
        if (!Active()) return;
        TakeContext(drawing, view);
        // The click is reset before the button test, so a right or middle click leaves no stale
        // click in state_.
        state_.click = {kNoClick, kNoClick};
        if (button != korvane::kLeftButton) return;

        *cancel = kTrue;
        // One click ends the run, whatever the placing achieved; a failure
        // is recorded and the run ends all the same.
        SkipOnFailure("place the beam model's object", [&] { Place(x, y); });
        EndRun(true, false);
    });
}

void CreateBeam::TakeContext(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view) {
    if (!drawing || !view) throw BeamToolError("a mouse event needs a drawing and a view");
    context_ = {drawing, drawing->Graphics(), view};
}

// Mode None places nothing and returns before any preview is deleted; otherwise the placed
// object's preview is removed.
void CreateBeam::Place(double x, double y) {
    state_.click = context_.view->ScreenToWorld(x, y);
    switch (state_.mode) {
        case PlacementMode::AddNewBeam:
            CreateBeamAt(context_, state_);
            break;
        case PlacementMode::AddNewPier:
            AddPierAt(context_, state_);
            break;
        case PlacementMode::AddNewLoad:
            AddLoadAt(context_, state_);
            break;
        case PlacementMode::None:
            return;
    }
    previews_.Delete(state_.mode);
}

HResult CreateBeam::MouseMove(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                              std::int32_t /*window*/, std::int32_t /*button*/,
                              std::int32_t /*shift*/, double x, double y,
                              Bool16* /*cancel*/) noexcept {
    return CallIgnoringErrors("MouseMove", [&] {
        if (!Active() || state_.mode == PlacementMode::None) return;
        TakeContext(drawing, view);
        Follow(x, y);
    });
}

void CreateBeam::Follow(double x, double y) {
    const korvane::Point2 world = context_.view->ScreenToWorld(x, y);
    const korvane::Point3 at = context_.view->ScreenToWorld3D(world.x, world.y, 0);
    // Pier size and load offset are used as magnitudes, so a negative stored value gives the same
    // preview size as a positive one.
    const double pierSize = std::fabs(state_.PierSizeOrDefault());
    PreviewShape shape;
    switch (state_.mode) {
        case PlacementMode::AddNewBeam:
            shape =
                BeamShape(state_.beam.beamLength, SchemeOf(state_.beam.supportScheme), pierSize);
            break;
        case PlacementMode::AddNewPier:
            shape = PierTriangleShape(pierSize);
            break;
        case PlacementMode::AddNewLoad:
            shape = LoadArrowShape(std::fabs(state_.LoadOffsetOrDefault()));
            break;
        case PlacementMode::None:
            return;
    }
    previews_.Follow(state_.mode, *context_.graphics, {at.x, at.y}, shape);
}

HResult CreateBeam::DoLMCommand(std::int32_t commandIndex) noexcept {
    return CallIgnoringErrors("DoLMCommand", [&] {
        // The menu is removed only if the run is still listening.
        if (commandIndex == kCancelCommand) EndRun(true, Active());
    });
}

// BeforeExit touches neither the prompt nor the menu. DrawingBeforeSave and Cancel clear the
// prompt but keep the menu, and every other reason does both.
void CreateBeam::Stop(ToolStop why) {
    switch (why) {
        case ToolStop::BeforeExit:
            EndRun(false, false);
            break;
        case ToolStop::DrawingBeforeSave:
        case ToolStop::Cancel:
            EndRun(true, false);
            break;
        default:
            EndRun(true, true);
            break;
    }
}

// Each step is wrapped on its own, so a failure in one does not skip the rest. eventCookie_ is
// reset to -1 even when removing the sink failed.
void CreateBeam::EndRun(bool clearPrompt, bool removeMenu) noexcept {
    if (clearPrompt) SkipOnFailure("clear the prompt", [&] { ClearPrompt(); });
    if (Active()) {
        SkipOnFailure("remove the event sink",
                      [&] { application_->RemoveEventSink(eventCookie_); });
        eventCookie_ = -1;
    }
    if (removeMenu) {
        SkipOnFailure("remove the local menu", [&] {
            if (!toolEvents_) throw BeamToolError("the tool has no local menu to remove");
            RemoveCancelMenu(*toolEvents_, this);
        });
    }
    ClearPreviews();
}

// Throws through ClearPrompt when toolEvents_ is not set, before any prompt is written.
void CreateBeam::SetPrompt(const char* text) {
    ClearPrompt();
    toolEvents_->SetPrompt(text);
}

void CreateBeam::ClearPrompt() {
    if (!toolEvents_) throw BeamToolError("the tool was not initialized: it has no prompt line");
    toolEvents_->SetPrompt("");
}

void CreateBeam::ClearPreviews() noexcept {
    previews_.DeleteAll();
    // Drops the held drawing, graphics and view together with the previews.
    context_ = {};
}

}  // namespace ostrel
