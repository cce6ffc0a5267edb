#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_model/bitmap.h"
#include "host_model/bool16.h"
#include "host_model/com.h"
#include "host_model/fwd.h"

namespace korvane {

// What a tool declares in GetToolInfo, one column per command. The menu
// captions have one row per menu level.
struct ToolInfo {
    std::vector<std::string> commandNames;
    std::vector<std::vector<std::string>> menuCaptions;
    std::vector<std::string> statusPrompts;
    std::vector<std::string> toolTips;
    std::vector<Bool16> enabled;
    std::vector<Bool16> wantsUpdates;
};

// Mouse buttons as the host reports them.
inline constexpr std::int32_t kLeftButton = 1;
inline constexpr std::int32_t kRightButton = 2;

// The interface the host calls on an add-on tool. Every operation catches
// everything at its own boundary: it returns kOk and its documented result,
// whatever failed inside.
class ITool : public IUnknown {
  public:
    static constexpr Guid kIid{
        0x6A1E5C30, 0x2B7F, 0x4D1A, {0x9E, 0x11, 0x3C, 0x5D, 0x70, 0x0A, 0x01, 0x01}};

    virtual HResult CopyBitmap(Bool16 large, Bool16 mono, Bool16* result) noexcept = 0;
    // An empty bitmap when there is no picture.
    virtual HResult GetPicture(Bool16 large, Bool16 mono, Bitmap* picture) noexcept = 0;
    virtual HResult GetLMPicture(Bitmap* picture) noexcept = 0;
    virtual HResult Description(std::string* description) noexcept = 0;
    virtual HResult Run(const ToolContextPtr& tool) noexcept = 0;
    virtual HResult GetToolInfo(ToolInfo* info, Bool16* result) noexcept = 0;
    virtual HResult Initialize(const ToolContextPtr& tool, Bool16* result) noexcept = 0;
    virtual HResult UpdateToolStatus(const ToolContextPtr& tool, Bool16* enabled, Bool16* checked,
                                     Bool16* result) noexcept = 0;

    // Host events; each of them normally stops a running tool.
    virtual HResult RunTool(const ToolContextPtr& whichTool) noexcept = 0;
    virtual HResult BeforeExit(const ApplicationPtr& application, Bool16* cancel) noexcept = 0;
    virtual HResult DrawingNew(const DrawingPtr& drawing) noexcept = 0;
    virtual HResult DrawingOpen(const DrawingPtr& drawing) noexcept = 0;
    virtual HResult DrawingActivate(const DrawingPtr& drawing) noexcept = 0;
    virtual HResult DrawingDeactivate(const DrawingPtr& drawing) noexcept = 0;
    virtual HResult DrawingBeforeClose(const DrawingPtr& drawing) noexcept = 0;
    virtual HResult DrawingBeforeSave(const DrawingPtr& drawing, Bool16 saveAs,
                                      Bool16* cancel) noexcept = 0;

    // Mouse events in screen pixels. Setting cancel to true tells the host
    // that the tool handled the event.
    virtual HResult MouseDown(const DrawingPtr& drawing, const ViewPtr& view, std::int32_t window,
                              std::int32_t button, std::int32_t shift, double x, double y,
                              Bool16* cancel) noexcept = 0;
    virtual HResult MouseMove(const DrawingPtr& drawing, const ViewPtr& view, std::int32_t window,
                              std::int32_t button, std::int32_t shift, double x, double y,
                              Bool16* cancel) noexcept = 0;
    virtual HResult Cancel(Bool16 doItPlease, Bool16* canCancel) noexcept = 0;
    virtual HResult UpdateUndo(Bool16* allowsUndo) noexcept = 0;
    // A local-menu item was chosen (0-based).
    virtual HResult DoLMCommand(std::int32_t commandIndex) noexcept = 0;

  protected:
    ~ITool() = default;
};

}  // namespace korvane
