#pragma once

#include <cstdint>

#include "host_model/tool.h"
#include "platform/com/server/com_object.h"
#include "vantric/local_menu.h"
#include "vantric/section_session.h"
#include "vantric/user_axis_line.h"

namespace vantric {

// The section-properties tool that the host creates as
// "Vantric.BeamParameters". While it runs it owns the left mouse button:
// each click picks a figure (a closed graphic or the closed area around the
// click) or places an end of the relative axis, and every picked figure
// becomes a section with its results shown. Every host-facing operation
// catches everything and returns kOk with its documented result.
class BeamParameters final : public korvane::platform::ComObject<BeamParameters, korvane::ITool> {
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

    korvane::HResult CopyBitmap(korvane::Bool16 large, korvane::Bool16 mono,
                                korvane::Bool16* result) noexcept override;
    korvane::HResult GetPicture(korvane::Bool16 large, korvane::Bool16 mono,
                                korvane::Bitmap* picture) noexcept override;
    korvane::HResult GetLMPicture(korvane::Bitmap* picture) noexcept override;
    korvane::HResult Description(std::string* description) noexcept override;
    korvane::HResult Run(const korvane::ToolContextPtr& tool) noexcept override;
    korvane::HResult GetToolInfo(korvane::ToolInfo* info,
                                 korvane::Bool16* result) noexcept override;
    korvane::HResult Initialize(const korvane::ToolContextPtr& tool,
                                korvane::Bool16* result) noexcept override;
    korvane::HResult UpdateToolStatus(const korvane::ToolContextPtr& tool, korvane::Bool16* enabled,
                                      korvane::Bool16* checked,
                                      korvane::Bool16* result) noexcept override;

    korvane::HResult RunTool(const korvane::ToolContextPtr& whichTool) noexcept override;
    korvane::HResult BeforeExit(const korvane::ApplicationPtr& application,
                                korvane::Bool16* cancel) noexcept override;
    korvane::HResult DrawingNew(const korvane::DrawingPtr& drawing) noexcept override;
    korvane::HResult DrawingOpen(const korvane::DrawingPtr& drawing) noexcept override;
    korvane::HResult DrawingActivate(const korvane::DrawingPtr& drawing) noexcept override;
    korvane::HResult DrawingDeactivate(const korvane::DrawingPtr& drawing) noexcept override;
    korvane::HResult DrawingBeforeClose(const korvane::DrawingPtr& drawing) noexcept override;
    korvane::HResult DrawingBeforeSave(const korvane::DrawingPtr& drawing, korvane::Bool16 saveAs,
                                       korvane::Bool16* cancel) noexcept override;

    korvane::HResult MouseDown(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                               std::int32_t window, std::int32_t button, std::int32_t shift,
                               double x, double y, korvane::Bool16* cancel) noexcept override;
    korvane::HResult MouseMove(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view,
                               std::int32_t window, std::int32_t button, std::int32_t shift,
                               double x, double y, korvane::Bool16* cancel) noexcept override;
    korvane::HResult Cancel(korvane::Bool16 doItPlease,
                            korvane::Bool16* canCancel) noexcept override;
    korvane::HResult UpdateUndo(korvane::Bool16* allowsUndo) noexcept override;
    korvane::HResult DoLMCommand(std::int32_t commandIndex) noexcept override;

    // The orderly end: erases the axis line and every section mark, and when
    // the tool is active unsubscribes it, removes its menu and clears the
    // prompt; then drops the host references kept from the last click.
    void StopTool() noexcept;

    // State, for the pick routines and for tests.
    SectionSession& Session() { return session_; }
    const LocalMenu& Menu() const { return menu_; }
    std::int32_t EventCookie() const { return eventCookie_; }
    std::int16_t AxisState() const { return axisState_; }
    const UserAxisLine& AxisLine() const { return axisLine_; }

  private:
    bool Active() const { return eventCookie_ != -1; }
    void Prompt(const std::string& text);
    void PromptPickMode();
    void ShowMenu();
    void RemoveMenu();
    // Removes the menu and shows it rebuilt for the current section count.
    void RebuildMenu();
    void PickAt(double wx, double wy);
    void AxisClick(korvane::IView& view, double wx, double wy);
    void ToggleRelativeAxis();
    void TogglePickMode(std::int32_t item);

    korvane::ApplicationPtr application_;
    korvane::ToolEventsPtr toolEvents_;
    std::int32_t eventCookie_ = -1;
    LocalMenu menu_;
    std::int16_t axisState_ = kAxisComplete;
    UserAxisLine axisLine_;
    SectionSession session_;
};

}  // namespace vantric
