#pragma once

#include <cstdint>

#include "host_model/geometry_types.h"
#include "host_model/tool.h"
#include "platform/kit/tool_base.h"
#include "vantric/local_menu.h"
#include "vantric/section_list.h"
#include "vantric/section_session.h"
#include "vantric/user_axis_line.h"

namespace vantric {

// The section-properties tool that the host creates as
// "Vantric.BeamParameters". While it runs it owns the left mouse button:
// each click picks a figure (a closed graphic or the closed area around the
// click) or places an end of the relative axis, and every picked figure
// becomes a section with its results shown. Every host-facing operation
// catches everything and returns kOk with its documented result; the
// pictures, Initialize, the tool status, Cancel, UpdateUndo and the host
// events that end the tool are the kit's ToolBase answers, which stop it
// through StopTool.
class BeamParameters final : public korvane::platform::ToolBase<BeamParameters> {
  public:
    static constexpr korvane::Guid kClsid{
        0x3F7A2C61, 0x5B1E, 0x4C8D, {0xA2, 0x47, 0x1D, 0x9E, 0x60, 0xB3, 0x51, 0x01}};
    static constexpr const char* kProgId = "Vantric.BeamParameters";

    // The events the tool subscribes to: mouse, local menu, Cancel and the
    // drawing events.
    static constexpr std::int32_t kEventMask = 0x30041C7F;

    // AxisState: waiting for the first axis point, for the second, or the
    // axis is complete (also while the relative axis is off).
    static constexpr std::int16_t kAxisFirstPoint = 0;
    static constexpr std::int16_t kAxisSecondPoint = 1;
    static constexpr std::int16_t kAxisComplete = -1;

    BeamParameters();
    ~BeamParameters() override;

    korvane::HResult Description(std::string* description) noexcept override;
    korvane::HResult Run(const korvane::ToolContextPtr& tool) noexcept override;
    korvane::HResult GetToolInfo(korvane::ToolInfo* info,
                                 korvane::Bool16* result) noexcept override;

    korvane::HResult MouseDown(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                               std::int32_t window, std::int32_t button, std::int32_t shift,
                               double x, double y, korvane::Bool16* cancel) noexcept override;
    korvane::HResult MouseMove(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                               std::int32_t window, std::int32_t button, std::int32_t shift,
                               double x, double y, korvane::Bool16* cancel) noexcept override;
    korvane::HResult DoLMCommand(std::int32_t commandIndex) noexcept override;

    // The orderly end: erases the axis line and every section mark, and when
    // the tool is active unsubscribes it, removes its menu and clears the
    // prompt; then drops the host references kept from the last click.
    void StopTool() noexcept;

    // After a pick stored a new section: shows its results in the dialog,
    // its fill yellow, and then rebuilds the local menu, which returns the
    // tool to picking by closed graphic with the relative axis off.
    void ShowAddedSection(const AddedSection& added);

    // State, for the pick routines and for tests.
    SectionSession& Session() { return session_; }
    const LocalMenu& Menu() const { return menu_; }
    std::int16_t AxisState() const { return axisState_; }
    const UserAxisLine& AxisLine() const { return axisLine_; }

  private:
    void Stop(korvane::platform::ToolStop why) override;
    // Run's work: starts the tool, or stops it when it runs.
    void StartOrStop(const korvane::ToolContextPtr& tool);
    // MouseDown's first step: keeps the click's drawing, view and settings
    // and returns the click in world coordinates.
    korvane::Point2 TakeClick(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                              double x, double y);
    void Prompt(const std::string& text);
    void PromptPickMode();
    void ShowMenu();
    void RemoveMenu();
    // Removes the menu and shows it rebuilt for the current section count.
    void RebuildMenu();
    void PickAt(double wx, double wy);
    // The local menu's "Show Parameters Page": the results of all sections
    // combined, newest fill yellow. Nothing when the list is empty.
    void ShowParametersPage();
    void AxisClick(korvane::IView& view, double wx, double wy);
    void ToggleRelativeAxis();
    void TogglePickMode(std::int32_t item);

    LocalMenu menu_;
    std::int16_t axisState_ = kAxisComplete;
    UserAxisLine axisLine_;
    SectionSession session_;
};

}  // namespace vantric
