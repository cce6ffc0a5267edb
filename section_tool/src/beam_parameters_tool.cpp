/*
 * Runs the section tool as a host event sink. Run toggles it between started and stopped,
 * MouseDown and MouseMove drive the picks and the drawing of the relative axis, and DoLMCommand
 * handles the local menu. TakeClick first stores each click in the session. The click then either
 * picks a section at once or feeds a three-state axis cycle whose last click picks about the drawn
 * axis. Host-facing calls are noexcept and pass work through CallIgnoringErrors or SkipOnFailure,
 * so a failing step is dropped while later steps still run.
 */
#include "vantric/beam_parameters_tool.h"

#include "host_model/application.h"
#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/tool_events.h"
#include "host_model/view.h"
#include "platform/kit/dropped_failure.h"
#include "platform_ui/clock.h"
#include "vantric/drawing_unit.h"
#include "vantric/results_dialog.h"
#include "vantric/section_list.h"
#include "vantric/section_picks.h"
#include "vantric/section_tool_error.h"
#include "vantric/tool_prompts.h"

namespace vantric {

using korvane::Bool16;
using korvane::HResult;
using korvane::kFalse;
using korvane::kTrue;
using korvane::platform::CallIgnoringErrors;
using korvane::platform::SkipOnFailure;

BeamParameters::BeamParameters() = default;

BeamParameters::~BeamParameters() = default;

HResult BeamParameters::Description(std::string* description) noexcept {
    return CallIgnoringErrors("Description", [&] { *description = "Quillora"; });
}

HResult BeamParameters::GetToolInfo(korvane::ToolInfo* info, Bool16* result) noexcept {
    *result = kTrue;
    return CallIgnoringErrors("GetToolInfo", [&] {
        info->commandNames = {"AddOns|Special Tools|Analyze|Beam Geometric Parameters"};
        info->menuCaptions = {{"&Beam Geometric Parameters"}, {"Special Tools"}};
        info->statusPrompts = {""};
        info->toolTips = {"Beam Geometric Parameters"};
        info->enabled = {kTrue};
        info->wantsUpdates = {kFalse};
    });
}

// Whatever fails, the tool ends up stopped rather than half started.
HResult BeamParameters::Run(const korvane::ToolContextPtr& tool) noexcept {
    if (!SkipOnFailure("Run", [&] { StartOrStop(tool); })) StopTool();
    return korvane::kOk;
}

// The same call starts the tool when it is inactive and stops it when it is active. Both paths
// first reset the axis state, deselect everything and empty the section list. The application and
// the prompt line are fetched once and then kept across runs.
void BeamParameters::StartOrStop(const korvane::ToolContextPtr& tool) {
    axisState_ = kAxisComplete;
    session_.ResetUserAxis();
    if (!application_) {
        application_ = tool->Application();
        toolEvents_ = application_->ToolEvents();
    }
    const korvane::DrawingPtr drawing = application_->ActiveDrawing();
    const korvane::GraphicSetPtr selection = drawing->Selection();
    const std::int32_t selected = selection->Count();
    // Removing index 0 as many times as the selection held empties it front to back, and each
    // removed graphic is redrawn.
    for (std::int32_t i = 0; i < selected; ++i) selection->Remove(0)->Draw(nullptr);

    // Emptying the list would leave the marks of this run in the drawing
    // with nothing left that could delete them: they go first, as when the
    // tool stops.
    if (Active()) {
        axisLine_.Erase();
        session_.sections.EraseAllMarks();
    }
    session_.sections.Clear();
    session_.mainAxesOn = false;
    application_->Idle(0);

    if (!Active()) {
        eventCookie_ = application_->AddEventSink(this, kEventMask);
        // The list was just cleared, so the menu is built for zero sections.
        menu_.Build(session_.sections.Count());
        ShowMenu();
        Prompt(kPromptPickGraphic);
    } else {
        application_->RemoveEventSink(eventCookie_);
        RemoveMenu();
        eventCookie_ = -1;
        ClearPrompt(*toolEvents_);
        // Host references are dropped only when stopping, because a started tool takes fresh ones
        // from each click.
        session_.DropHostReferences();
    }
}

void BeamParameters::Stop(korvane::platform::ToolStop /*why*/) {
    StopTool();
}

// Stores everything a pick needs from this click into the session and returns the click in world
// coordinates. A missing drawing or view throws, and MouseDown turns that into stopping the tool.
korvane::Point2 BeamParameters::TakeClick(const korvane::DrawingPtr& drawing,
                                          const korvane::ViewPtr& view, double x, double y) {
    if (!drawing || !view) throw SectionToolError("a click needs a drawing and a view");
    session_.drawing = drawing;
    session_.graphics = drawing->Graphics();
    session_.view = view;
    const korvane::Point2 world = view->ScreenToWorld(x, y);
    session_.tileMode = TileMode(*drawing);
    // Without a layer the marks stay on the host's default one.
    session_.activeLayer.reset();
    // The layer is reset first, so a failed read leaves no layer rather than the one from an
    // earlier click. A failed clock read keeps the previous pickStartTime.
    SkipOnFailure("read the active layer", [&] { session_.activeLayer = drawing->ActiveLayer(); });
    SkipOnFailure("read the clock",
                  [&] { session_.pickStartTime = korvane::ui::SecondsSinceMidnight(); });
    return world;
}

HResult BeamParameters::MouseDown(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                                  std::int32_t /*window*/, std::int32_t button,
                                  std::int32_t /*shift*/, double x, double y,
                                  Bool16* cancel) noexcept {
    return CallIgnoringErrors("MouseDown", [&] {
        korvane::Point2 world;
        // The click is taken before the button is checked, so every button refreshes the session,
        // and a failure here stops the tool whatever the button.
        if (!SkipOnFailure("take the click", [&] { world = TakeClick(drawing, view, x, y); })) {
            StopTool();
            return;
        }

        if (button != korvane::kLeftButton) {
            *cancel = kFalse;  // the host handles the click
            return;
        }
        // While the tool is inactive, cancel is left as the host passed it.
        if (!Active()) return;
        *cancel = kTrue;
        SkipOnFailure("clear the prompt", [&] { ClearPrompt(*toolEvents_); });

        // Without a relative axis, every left click picks at once, about no axis.
        if (!menu_.RelativeAxisOn()) {
            session_.ResetUserAxis();
            PickAt(world.x, world.y);
            SkipOnFailure("prompt for the next pick", [&] { PromptPickMode(); });
            return;
        }
        AxisClick(*view, world.x, world.y);
    });
}

// In relative-axis mode, kAxisFirstPoint takes x1/y1 and starts the line, and kAxisSecondPoint
// takes x2/y2 and fixes the line. kAxisComplete then picks about that axis and goes back to
// kAxisFirstPoint. The state advances before its steps run, so a failed point read still moves on.
void BeamParameters::AxisClick(korvane::IView& view, double wx, double wy) {
    geometry::UserAxis& axis = session_.userAxis;
    switch (axisState_) {
        case kAxisFirstPoint:
            axisState_ = kAxisSecondPoint;
            SkipOnFailure("take the first axis point", [&] {
                const korvane::Point3 p = view.ScreenToWorld3D(wx, wy, 0);
                axis.x1 = p.x;
                axis.y1 = p.y;
            });
            SkipOnFailure("draw the axis line",
                          [&] { axisLine_.Start(session_.Graphics(), axis.x1, axis.y1); });
            SkipOnFailure("prompt for the second axis point",
                          [&] { Prompt(kPromptSecondAxisPoint); });
            break;
        case kAxisSecondPoint:
            axisState_ = kAxisComplete;
            SkipOnFailure("take the second axis point", [&] {
                const korvane::Point3 p = view.ScreenToWorld3D(wx, wy, 0);
                axis.x2 = p.x;
                axis.y2 = p.y;
            });
            SkipOnFailure("move the axis line's end", [&] { axisLine_.MoveEnd(axis.x2, axis.y2); });
            SkipOnFailure("highlight the axis line", [&] { axisLine_.Show(true); });
            SkipOnFailure("prompt for the next pick", [&] { PromptPickMode(); });
            break;
        default:
            // The axis is complete: this click picks the figure, whose
            // Jaxis and Zaxis are taken about it.
            axisState_ = kAxisFirstPoint;
            // PickAt copies the line's ID into session.axisLine so the pick leaves the line out.
            // Only afterwards is the line erased and the axis reset, so the pick still sees both.
            // The next figure needs a new axis.
            PickAt(wx, wy);
            axisLine_.Erase();
            SkipOnFailure("prompt for the first axis point",
                          [&] { Prompt(kPromptFirstAxisPoint); });
            session_.ResetUserAxis();
            break;
    }
}

// Reads the mode from the menu, runs the matching pick and shows the result only if a section was
// added. session.axisLine is cleared first, so an ID from an earlier line never lingers.
void BeamParameters::PickAt(double wx, double wy) {
    const bool byClosedGraphic = menu_.ByClosedGraphic();
    session_.axisLine.reset();
    std::optional<AddedSection> added;
    SkipOnFailure("pick", [&] {
        if (axisLine_.Exists()) session_.axisLine = axisLine_.Graphic()->ID();
        added = byClosedGraphic ? PickClosedGraphic(session_, wx, wy)
                                : FindClosedArea(session_, wx, wy);
    });
    if (added) SkipOnFailure("show the new section", [&] { ShowAddedSection(*added); });
}

// The dialog lives in its own block, so it is destroyed before the menu is rebuilt. The rebuild
// gives the menu the new section count and runs only if the tool is still active.
void BeamParameters::ShowAddedSection(const AddedSection& added) {
    {
        ResultsDialog dialog(session_);
        dialog.SetDrawingUnit(DrawingUnitName(session_.Drawing()));
        // Only the new section's values are shown, next to the list of all sections, with just
        // that section highlighted.
        dialog.ShowParameters(added.parameters, {added.position}, MantissaStyle::Tool);
        dialog.ListSections(session_.sections.Count());
        session_.sections.HighlightOnly(added.position);
        dialog.ShowModal();
    }
    if (Active()) RebuildMenu();
}

// Shows the combined values of every stored section; an empty list opens nothing.
// EraseAllSectionsMarker runs after ShowSections and before the modal loop.
void BeamParameters::ShowParametersPage() {
    SectionList& sections = session_.sections;
    if (sections.Empty()) return;
    sections.HighlightOnly(sections.Count() - 1);
    ResultsDialog dialog(session_);
    dialog.SetDrawingUnit(DrawingUnitName(session_.Drawing()));
    dialog.ShowSections(sections.AllPositions(), MantissaStyle::Tool);
    sections.EraseAllSectionsMarker();
    dialog.ListSections(sections.Count());
    dialog.ShowModal();
}

// Refreshes the prompt on each move and, while the second axis point is awaited, drags the line's
// end after the cursor.
HResult BeamParameters::MouseMove(const korvane::DrawingPtr& /*drawing*/,
                                  const korvane::ViewPtr& view, std::int32_t /*window*/,
                                  std::int32_t /*button*/, std::int32_t /*shift*/, double x,
                                  double y, Bool16* /*cancel*/) noexcept {
    return CallIgnoringErrors("MouseMove", [&] {
        if (!Active()) return;
        if (!menu_.RelativeAxisOn()) {
            PromptPickMode();
            return;
        }
        switch (axisState_) {
            case kAxisFirstPoint:
                Prompt(kPromptFirstAxisPoint);
                break;
            case kAxisSecondPoint:
                // Without a line or a view, nothing moves and the prompt is left as it was.
                if (!axisLine_.Exists() || !view) break;
                {
                    const korvane::Point2 w = view->ScreenToWorld(x, y);
                    const korvane::Point3 p = view->ScreenToWorld3D(w.x, w.y, 0);
                    // Unhighlighting, moving and highlighting again redraws the line at its new
                    // end.
                    axisLine_.Show(false);
                    axisLine_.MoveEnd(p.x, p.y);
                    axisLine_.Show(true);
                }
                Prompt(kPromptSecondAxisPoint);
                break;
            default:
                PromptPickMode();
                break;
        }
    });
}

HResult BeamParameters::DoLMCommand(std::int32_t commandIndex) noexcept {
    return CallIgnoringErrors("DoLMCommand", [&] {
        switch (commandIndex) {
            case LocalMenu::kOneStepBack:
                // The menu is rebuilt even when nothing was removed, so it matches the current
                // count.
                if (!session_.sections.Empty()) {
                    SkipOnFailure("step back one section", [&] { session_.sections.RemoveLast(); });
                }
                RebuildMenu();
                break;
            case LocalMenu::kByClosedGraphic:
            case LocalMenu::kByClosedArea:
                TogglePickMode(commandIndex);
                break;
            case LocalMenu::kRelativeAxis:
                ToggleRelativeAxis();
                break;
            case LocalMenu::kShowParametersPage:
                ShowParametersPage();
                break;
            case LocalMenu::kCancel:
                session_.ResetUserAxis();
                StopTool();
                break;
            default:
                break;
        }
    });
}

// With By Closed Graphic checked, choosing it unchecks it and checks By Closed Area. Choosing the
// unchecked By Closed Area instead checks it and unchecks By Closed Graphic. A drawn axis survives
// only while relative-axis mode is on.
void BeamParameters::TogglePickMode(std::int32_t item) {
    if (!menu_.RelativeAxisOn()) session_.ResetUserAxis();
    // The two mode items act as one switch: choosing the checked one turns
    // to the other mode.
    const std::int32_t other = item == LocalMenu::kByClosedGraphic ? LocalMenu::kByClosedArea
                                                                   : LocalMenu::kByClosedGraphic;
    const bool wasChecked = menu_.Checked(item);
    menu_.SetChecked(item, !wasChecked);
    menu_.SetChecked(other, wasChecked);
    Prompt(PickModePrompt(menu_.ByClosedGraphic()));
    ShowMenu();
}

// Either direction discards the drawn line and axis. Turning the mode on waits for a first axis
// point; turning it off goes straight to picking.
void BeamParameters::ToggleRelativeAxis() {
    axisLine_.Erase();
    session_.ResetUserAxis();
    if (menu_.RelativeAxisOn()) {
        menu_.SetChecked(LocalMenu::kRelativeAxis, false);
        axisState_ = kAxisComplete;
        PromptPickMode();
    } else {
        menu_.SetChecked(LocalMenu::kRelativeAxis, true);
        axisState_ = kAxisFirstPoint;
        Prompt(kPromptFirstAxisPoint);
    }
    ShowMenu();
}

// Each host step is skipped on failure so the later ones still run. Marks are erased even when the
// tool is not active, and host references are dropped last.
void BeamParameters::StopTool() noexcept {
    axisLine_.Erase();
    SkipOnFailure("erase the section marks", [&] { session_.sections.EraseAllMarks(); });
    if (Active()) {
        SkipOnFailure("remove the event sink",
                      [&] { application_->RemoveEventSink(eventCookie_); });
        SkipOnFailure("remove the local menu", [&] { RemoveMenu(); });
        eventCookie_ = -1;
        SkipOnFailure("clear the prompt", [&] { ClearPrompt(*toolEvents_); });
    }
    session_.DropHostReferences();
}

// toolEvents_ is set only by the first Run, so prompting before it throws SectionToolError.
// ShowMenu and RemoveMenu follow the same rule.
void BeamParameters::Prompt(const std::string& text) {
    if (!toolEvents_) throw SectionToolError("the tool was not initialized: it has no prompt line");
    SetPrompt(*toolEvents_, text);
}

void BeamParameters::PromptPickMode() {
    Prompt(PickModePrompt(menu_.ByClosedGraphic()));
}

void BeamParameters::ShowMenu() {
    if (!toolEvents_) throw SectionToolError("the tool was not initialized: it has no local menu");
    menu_.Show(*toolEvents_, this);
}

void BeamParameters::RemoveMenu() {
    if (!toolEvents_) throw SectionToolError("the tool was not initialized: it has no local menu");
    LocalMenu::Remove(*toolEvents_, this);
}

// Removing and rebuilding makes the local menu's items reflect the current number of sections.
void BeamParameters::RebuildMenu() {
    RemoveMenu();
    menu_.Build(session_.sections.Count());
    ShowMenu();
}

}  // namespace vantric
