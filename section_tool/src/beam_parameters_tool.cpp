#include "vantric/beam_parameters_tool.h"

#include "host_model/application.h"
#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/properties.h"
#include "host_model/tool_events.h"
#include "host_model/view.h"
#include "platform/com/server/error_boundary.h"
#include "platform_ui/clipboard.h"
#include "platform_ui/clock.h"
#include "vantric/section_list.h"
#include "vantric/section_picks.h"
#include "vantric/section_tool_error.h"
#include "vantric/tool_pictures.h"
#include "vantric/tool_prompts.h"

namespace vantric {

using korvane::Bool16;
using korvane::HResult;
using korvane::kFalse;
using korvane::kTrue;
using korvane::platform::CallIgnoringErrors;

namespace {

// One step of a longer operation whose failure must not stop the steps
// after it.
template <class Body>
void Attempt(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

}  // namespace

BeamParameters::BeamParameters() {
    session_.sectionShown = [this] {
        if (Active()) RebuildMenu();
    };
}

BeamParameters::~BeamParameters() = default;

HResult BeamParameters::CopyBitmap(Bool16 large, Bool16 /*mono*/, Bool16* result) noexcept {
    *result = kFalse;
    return CallIgnoringErrors([&] {
        korvane::ui::PutBitmapOnClipboard(ButtonPicture(korvane::IsTrue(large)));
        *result = kTrue;
    });
}

HResult BeamParameters::GetPicture(Bool16 large, Bool16 /*mono*/,
                                   korvane::Bitmap* picture) noexcept {
    *picture = {};
    return CallIgnoringErrors([&] { *picture = ButtonPicture(korvane::IsTrue(large)); });
}

HResult BeamParameters::GetLMPicture(korvane::Bitmap* picture) noexcept {
    *picture = {};
    return CallIgnoringErrors([&] { *picture = LocalMenuPicture(); });
}

HResult BeamParameters::Description(std::string* description) noexcept {
    return CallIgnoringErrors([&] { *description = "Quillora"; });
}

HResult BeamParameters::GetToolInfo(korvane::ToolInfo* info, Bool16* result) noexcept {
    *result = kTrue;
    return CallIgnoringErrors([&] {
        info->commandNames = {"AddOns|Special Tools|Analyze|Beam Geometric Parameters"};
        info->menuCaptions = {{"&Beam Geometric Parameters"}, {"Special Tools"}};
        info->statusPrompts = {""};
        info->toolTips = {"Beam Geometric Parameters"};
        info->enabled = {kTrue};
        info->wantsUpdates = {kFalse};
    });
}

HResult BeamParameters::Initialize(const korvane::ToolContextPtr& tool, Bool16* result) noexcept {
    *result = kTrue;
    return CallIgnoringErrors([&] {
        eventCookie_ = -1;
        application_ = tool->Application();
        toolEvents_ = application_->ToolEvents();
    });
}

HResult BeamParameters::UpdateToolStatus(const korvane::ToolContextPtr& /*tool*/, Bool16* enabled,
                                         Bool16* checked, Bool16* result) noexcept {
    *enabled = kTrue;
    *checked = korvane::ToBool16(Active());
    *result = kTrue;
    return korvane::kOk;
}

HResult BeamParameters::Run(const korvane::ToolContextPtr& tool) noexcept {
    return CallIgnoringErrors([&] {
        try {
            axisState_ = kAxisComplete;
            session_.ResetUserAxis();
            if (!application_) {
                application_ = tool->Application();
                toolEvents_ = application_->ToolEvents();
            }
            const korvane::DrawingPtr drawing = application_->ActiveDrawing();
            const korvane::GraphicSetPtr selection = drawing->Selection();
            const std::int32_t selected = selection->Count();
            for (std::int32_t i = 0; i < selected; ++i) selection->Remove(0)->Draw(nullptr);

            // Emptying the list would leave the marks of this run in the
            // drawing with nothing left that could delete them: they go first,
            // as when the tool stops.
            if (Active()) {
                axisLine_.Erase();
                EraseAllSectionMarks(session_);
            }
            session_.sections.clear();
            session_.allSectionsMarker.reset();
            application_->Idle(0);

            if (!Active()) {
                eventCookie_ = application_->AddEventSink(this, kEventMask);
                menu_.Build(session_.SectionCount());
                ShowMenu();
                Prompt(kPromptPickGraphic);
            } else {
                application_->RemoveEventSink(eventCookie_);
                RemoveMenu();
                eventCookie_ = -1;
                ClearPrompt(*toolEvents_);
                session_.DropHostReferences();
            }
        } catch (...) {
            StopTool();
        }
    });
}

HResult BeamParameters::RunTool(const korvane::ToolContextPtr& /*whichTool*/) noexcept {
    StopTool();
    return korvane::kOk;
}

HResult BeamParameters::BeforeExit(const korvane::ApplicationPtr& /*application*/,
                                   Bool16* /*cancel*/) noexcept {
    StopTool();
    return korvane::kOk;
}

HResult BeamParameters::DrawingNew(const korvane::DrawingPtr& /*drawing*/) noexcept {
    StopTool();
    return korvane::kOk;
}

HResult BeamParameters::DrawingOpen(const korvane::DrawingPtr& /*drawing*/) noexcept {
    StopTool();
    return korvane::kOk;
}

HResult BeamParameters::DrawingActivate(const korvane::DrawingPtr& /*drawing*/) noexcept {
    StopTool();
    return korvane::kOk;
}

HResult BeamParameters::DrawingDeactivate(const korvane::DrawingPtr& /*drawing*/) noexcept {
    StopTool();
    return korvane::kOk;
}

HResult BeamParameters::DrawingBeforeClose(const korvane::DrawingPtr& /*drawing*/) noexcept {
    StopTool();
    return korvane::kOk;
}

HResult BeamParameters::DrawingBeforeSave(const korvane::DrawingPtr& /*drawing*/, Bool16 /*saveAs*/,
                                          Bool16* /*cancel*/) noexcept {
    StopTool();
    return korvane::kOk;
}

HResult BeamParameters::MouseDown(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                                  std::int32_t /*window*/, std::int32_t button,
                                  std::int32_t /*shift*/, double x, double y,
                                  Bool16* cancel) noexcept {
    return CallIgnoringErrors([&] {
        korvane::Point2 world;
        try {
            if (!drawing || !view) throw SectionToolError("a click needs a drawing and a view");
            session_.drawing = drawing;
            session_.graphics = drawing->Graphics();
            session_.view = view;
            world = view->ScreenToWorld(x, y);
            session_.tileMode = drawing->Properties()->Item("TileMode")->Value().AsInt32();
            try {
                session_.activeLayer = drawing->ActiveLayer();
            } catch (...) {
                session_.activeLayer.reset();
            }
            Attempt([&] { session_.pickStartTime = korvane::ui::SecondsSinceMidnight(); });
        } catch (...) {
            StopTool();
            return;
        }

        if (button != korvane::kLeftButton) {
            *cancel = kFalse;  // the host handles the click
            return;
        }
        if (!Active()) return;
        *cancel = kTrue;
        Attempt([&] { ClearPrompt(*toolEvents_); });

        if (!menu_.RelativeAxisOn()) {
            session_.ResetUserAxis();
            PickAt(world.x, world.y);
            Attempt([&] { PromptPickMode(); });
            return;
        }
        AxisClick(*view, world.x, world.y);
    });
}

void BeamParameters::AxisClick(korvane::IView& view, double wx, double wy) {
    geometry::UserAxis& axis = session_.userAxis;
    switch (axisState_) {
        case kAxisFirstPoint:
            axisState_ = kAxisSecondPoint;
            Attempt([&] {
                const korvane::Point3 p = view.ScreenToWorld3D(wx, wy, 0);
                axis.x1 = p.x;
                axis.y1 = p.y;
            });
            Attempt([&] { axisLine_.Start(session_.Graphics(), axis.x1, axis.y1); });
            Attempt([&] { Prompt(kPromptSecondAxisPoint); });
            break;
        case kAxisSecondPoint:
            axisState_ = kAxisComplete;
            Attempt([&] {
                const korvane::Point3 p = view.ScreenToWorld3D(wx, wy, 0);
                axis.x2 = p.x;
                axis.y2 = p.y;
            });
            Attempt([&] { axisLine_.MoveEnd(axis.x2, axis.y2); });
            Attempt([&] { axisLine_.Show(true); });
            Attempt([&] { PromptPickMode(); });
            break;
        default:
            // The axis is complete: this click picks the figure, whose
            // Jaxis and Zaxis are taken about it.
            axisState_ = kAxisFirstPoint;
            PickAt(wx, wy);
            axisLine_.Erase();
            Attempt([&] { Prompt(kPromptFirstAxisPoint); });
            session_.ResetUserAxis();
            break;
    }
}

void BeamParameters::PickAt(double wx, double wy) {
    const bool byClosedGraphic = menu_.ByClosedGraphic();
    session_.axisLine.reset();
    Attempt([&] {
        if (axisLine_.Exists()) session_.axisLine = axisLine_.Graphic()->ID();
        if (byClosedGraphic) {
            PickClosedGraphic(session_, wx, wy);
        } else {
            FindClosedArea(session_, wx, wy);
        }
    });
}

HResult BeamParameters::MouseMove(const korvane::DrawingPtr& /*drawing*/,
                                  const korvane::ViewPtr& view, std::int32_t /*window*/,
                                  std::int32_t /*button*/, std::int32_t /*shift*/, double x,
                                  double y, Bool16* /*cancel*/) noexcept {
    return CallIgnoringErrors([&] {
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
                if (!axisLine_.Exists() || !view) break;
                {
                    const korvane::Point2 w = view->ScreenToWorld(x, y);
                    const korvane::Point3 p = view->ScreenToWorld3D(w.x, w.y, 0);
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

HResult BeamParameters::Cancel(Bool16 doItPlease, Bool16* canCancel) noexcept {
    *canCancel = kTrue;
    if (korvane::IsTrue(doItPlease)) StopTool();
    return korvane::kOk;
}

HResult BeamParameters::UpdateUndo(Bool16* allowsUndo) noexcept {
    *allowsUndo = kFalse;
    return korvane::kOk;
}

HResult BeamParameters::DoLMCommand(std::int32_t commandIndex) noexcept {
    return CallIgnoringErrors([&] {
        switch (commandIndex) {
            case LocalMenu::kOneStepBack:
                if (session_.SectionCount() > 0) Attempt([&] { RemoveLastSection(session_); });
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
                if (session_.SectionCount() > 0) ShowAllSectionsResults(session_);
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

void BeamParameters::StopTool() noexcept {
    axisLine_.Erase();
    Attempt([&] { EraseAllSectionMarks(session_); });
    if (Active()) {
        Attempt([&] { application_->RemoveEventSink(eventCookie_); });
        Attempt([&] { RemoveMenu(); });
        eventCookie_ = -1;
        Attempt([&] { ClearPrompt(*toolEvents_); });
    }
    session_.DropHostReferences();
}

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

void BeamParameters::RebuildMenu() {
    RemoveMenu();
    menu_.Build(session_.SectionCount());
    ShowMenu();
}

}  // namespace vantric
