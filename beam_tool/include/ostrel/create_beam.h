#pragma once

#include <cstdint>

#include "host_model/tool.h"
#include "ostrel/previews.h"
#include "ostrel/tool_state.h"
#include "platform/kit/tool_base.h"

namespace ostrel {

// The beam tool that the host creates as "Ostrel.CreateBeam". One run
// places one object of a beam model: Run asks in the mode dialog whether a
// new beam, a pier or a load (and for a beam, its data in the beam-data
// dialog), then the tool listens to the mouse: a preview follows the
// pointer and the first left click places the object and ends the run,
// whatever the placing achieved. Run while the tool listens, its "Cancel"
// menu entry, Cancel, another tool's start and every drawing event end the
// run with nothing placed.
//
// Every host-facing operation catches everything and returns kOk with its
// documented result; the pictures, Initialize, the tool status and
// UpdateUndo are the kit's ToolBase answers.
class CreateBeam final : public korvane::platform::ToolBase<CreateBeam> {
  public:
    static constexpr korvane::Guid kClsid{
        0x5D8B3E72, 0x6C2F, 0x4A9E, {0xB3, 0x58, 0x2E, 0xAF, 0x71, 0xC4, 0x62, 0x01}};
    static constexpr const char* kProgId = "Ostrel.CreateBeam";

    // The events the tool listens to while it waits for its click: mouse,
    // local menu, Cancel and the drawing events.
    static constexpr std::int32_t kEventMask = 805575807;

    CreateBeam();
    ~CreateBeam() override;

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

    // State, for tests.
    const ToolState& State() const { return state_; }
    const Previews& PreviewGraphics() const { return previews_; }

  private:
    void Stop(korvane::platform::ToolStop why) override;
    // Run's work: starts a run, or ends the one that listens.
    void StartOrStop(const korvane::ToolContextPtr& tool);
    void ReadDrawing(korvane::IDrawing& drawing);
    // Asks what to place and, for a beam, its data; false when the user
    // cancelled.
    bool AskPlacement();
    // Keeps the drawing, its graphics and the view of a mouse event.
    void TakeContext(const korvane::DrawingPtr& drawing, const korvane::ViewPtr& view);
    // MouseDown's work for the left button: places the mode's object at
    // the screen point.
    void Place(double x, double y);
    // MouseMove's work: the mode's preview follows the screen point.
    void Follow(double x, double y);

    // Ends the run: the prompt cleared when asked, the event sink removed
    // (when there is one), the local menu taken away when asked, and the
    // previews deleted with the references of the last mouse event. Each
    // step that fails is recorded and the next one runs, so the tool ends
    // up stopped.
    void EndRun(bool clearPrompt, bool removeMenu) noexcept;
    void SetPrompt(const char* text);
    void ClearPrompt();
    void ClearPreviews() noexcept;

    ToolState state_;
    Previews previews_;
    ClickContext context_;
};

}  // namespace ostrel
