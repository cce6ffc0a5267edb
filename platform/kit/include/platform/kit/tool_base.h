#pragma once

#include <cstdint>

#include "host_model/application.h"
#include "host_model/tool.h"
#include "platform/com/server/com_object.h"
#include "platform/kit/dropped_failure.h"
#include "platform_ui/bitmap_resources.h"
#include "platform_ui/clipboard.h"

namespace korvane::platform {

// The calls from the host that end a running tool: the host events and
// Cancel with its do-it flag set.
enum class ToolStop {
    RunTool,
    BeforeExit,
    DrawingNew,
    DrawingOpen,
    DrawingActivate,
    DrawingDeactivate,
    DrawingBeforeClose,
    DrawingBeforeSave,
    Cancel,
};

// The tool's pictures, bitmap resources embedded in its module
// (korvane_bitmap_resources).
inline constexpr int kSmallButtonPicture = 1001;
inline constexpr int kLargeButtonPicture = 1002;
inline constexpr int kLocalMenuPicture = 1003;

// A tool with the default answers to the host, so that a tool writes only
// Description, GetToolInfo, Run, the mouse events, DoLMCommand and its Stop.
// Derive as
//     class CreateBeam final : public ToolBase<CreateBeam> { ... };
// The defaults:
// - pictures: resource 1002 when large, else 1001, for the button and the
//   clipboard (device-independent bitmap); 1003 for the local menu; an empty
//   picture (and false from CopyBitmap) when one cannot be loaded;
// - Initialize keeps the application and its tool events and marks the tool
//   inactive (event cookie -1); UpdateToolStatus: enabled, checked exactly
//   while active;
// - every host event, and Cancel when told to do it, calls Stop with the
//   call that ended the tool; Cancel always allows cancelling;
// - the tool keeps no undo of its own.
// Each default returns kOk and records what it dropped.
template <class Derived>
class ToolBase : public ComObject<Derived, ITool> {
  public:
    HResult CopyBitmap(Bool16 large, Bool16, Bool16* result) noexcept override {
        *result = kFalse;
        return CallIgnoringErrors("CopyBitmap", [&] {
            ui::PutBitmapOnClipboard(ButtonPicture(large));
            *result = kTrue;
        });
    }
    HResult GetPicture(Bool16 large, Bool16, Bitmap* picture) noexcept override {
        *picture = {};
        return CallIgnoringErrors("GetPicture", [&] { *picture = ButtonPicture(large); });
    }
    HResult GetLMPicture(Bitmap* picture) noexcept override {
        *picture = {};
        return CallIgnoringErrors("GetLMPicture",
                                  [&] { *picture = ui::LoadBitmapResource(kLocalMenuPicture); });
    }
    HResult Initialize(const ToolContextPtr& tool, Bool16* result) noexcept override {
        *result = kTrue;
        return CallIgnoringErrors("Initialize", [&] {
            eventCookie_ = -1;
            application_ = tool->Application();
            toolEvents_ = application_->ToolEvents();
        });
    }
    HResult UpdateToolStatus(const ToolContextPtr&, Bool16* enabled, Bool16* checked,
                             Bool16* result) noexcept override {
        *enabled = kTrue;
        *checked = ToBool16(Active());
        *result = kTrue;
        return kOk;
    }

    HResult RunTool(const ToolContextPtr&) noexcept override {
        return Stopped("RunTool", ToolStop::RunTool);
    }
    HResult BeforeExit(const ApplicationPtr&, Bool16*) noexcept override {
        return Stopped("BeforeExit", ToolStop::BeforeExit);
    }
    HResult DrawingNew(const DrawingPtr&) noexcept override {
        return Stopped("DrawingNew", ToolStop::DrawingNew);
    }
    HResult DrawingOpen(const DrawingPtr&) noexcept override {
        return Stopped("DrawingOpen", ToolStop::DrawingOpen);
    }
    HResult DrawingActivate(const DrawingPtr&) noexcept override {
        return Stopped("DrawingActivate", ToolStop::DrawingActivate);
    }
    HResult DrawingDeactivate(const DrawingPtr&) noexcept override {
        return Stopped("DrawingDeactivate", ToolStop::DrawingDeactivate);
    }
    HResult DrawingBeforeClose(const DrawingPtr&) noexcept override {
        return Stopped("DrawingBeforeClose", ToolStop::DrawingBeforeClose);
    }
    HResult DrawingBeforeSave(const DrawingPtr&, Bool16, Bool16*) noexcept override {
        return Stopped("DrawingBeforeSave", ToolStop::DrawingBeforeSave);
    }
    HResult Cancel(Bool16 doItPlease, Bool16* canCancel) noexcept override {
        *canCancel = kTrue;
        return IsTrue(doItPlease) ? Stopped("Cancel", ToolStop::Cancel) : kOk;
    }
    HResult UpdateUndo(Bool16* allowsUndo) noexcept override {
        *allowsUndo = kFalse;
        return kOk;
    }

    // The cookie of the tool's event sink; -1 while the tool is inactive.
    std::int32_t EventCookie() const { return eventCookie_; }

  protected:
    ToolBase() = default;

    // Ends the tool after one of the calls that stop it. What a failure
    // inside leaves undone is recorded as dropped.
    virtual void Stop(ToolStop why) = 0;

    bool Active() const { return eventCookie_ != -1; }

    // Kept from Initialize (or from the first Run, should the host not
    // initialize the tool) to the tool's destruction.
    ApplicationPtr application_;
    ToolEventsPtr toolEvents_;
    std::int32_t eventCookie_ = -1;

  private:
    static Bitmap ButtonPicture(Bool16 large) {
        return ui::LoadBitmapResource(IsTrue(large) ? kLargeButtonPicture : kSmallButtonPicture);
    }

    HResult Stopped(const char* operation, ToolStop why) noexcept {
        return CallIgnoringErrors(operation, [&] { Stop(why); });
    }
};

}  // namespace korvane::platform
