#pragma once

// Components that exercise the tool host through a really loaded module:
// a tool that marks clicked points, a tool whose events fail, and a regen
// method with a property page. The tools write every call they receive to a
// journal, the drawing property "Journal.<tool>", as "Name args;" entries.

#include <cstdint>
#include <string>

#include "host_model/tool.h"
#include "platform/com/server/com_object.h"
#include "platform/kit/regen_method_base.h"

namespace korvane::tool_probe {

inline constexpr Guid kMarkerClsid{
    0x5C4E3F20, 0x8B32, 0x4D66, {0x9F, 0x42, 0x21, 0x32, 0x43, 0x54, 0x65, 0x01}};
inline constexpr Guid kBrokenClsid{
    0x5C4E3F20, 0x8B32, 0x4D66, {0x9F, 0x42, 0x21, 0x32, 0x43, 0x54, 0x65, 0x02}};
inline constexpr Guid kPageClsid{
    0x5C4E3F20, 0x8B32, 0x4D66, {0x9F, 0x42, 0x21, 0x32, 0x43, 0x54, 0x65, 0x03}};
inline constexpr const char* kMarkerProgId = "ToolProbe.Marker";
inline constexpr const char* kBrokenProgId = "ToolProbe.Broken";
inline constexpr const char* kPageProgId = "ToolProbe.Page";

// A tool with one command. While it runs it owns the left button: each left
// click adds a one-vertex graphic at the clicked world point; a left click
// with a shift value instead drags vertex 0 of the graphic of that ID to the
// point. Its local menu
// is "&Mark" (checked, toggles its check), "Never" (disabled) and "Cancel"
// (stops the tool). Every stop removes the sink, the menu and the prompt.
// The "Broken" flavour fails in Run (after it subscribed) and in MouseDown,
// leaving a description; its MouseMove, which promises success, drops its
// failure.
class ProbeTool final : public platform::ComObject<ProbeTool, ITool> {
  public:
    explicit ProbeTool(bool broken = false) : broken_(broken) {}

    HResult CopyBitmap(Bool16 large, Bool16 mono, Bool16* result) noexcept override;
    HResult GetPicture(Bool16 large, Bool16 mono, Bitmap* picture) noexcept override;
    HResult GetLMPicture(Bitmap* picture) noexcept override;
    HResult Description(std::string* description) noexcept override;
    HResult Run(const ToolContextPtr& tool) noexcept override;
    HResult GetToolInfo(ToolInfo* info, Bool16* result) noexcept override;
    HResult Initialize(const ToolContextPtr& tool, Bool16* result) noexcept override;
    HResult UpdateToolStatus(const ToolContextPtr& tool, Bool16* enabled, Bool16* checked,
                             Bool16* result) noexcept override;
    HResult RunTool(const ToolContextPtr& whichTool) noexcept override;
    HResult BeforeExit(const ApplicationPtr& application, Bool16* cancel) noexcept override;
    HResult DrawingNew(const DrawingPtr& drawing) noexcept override;
    HResult DrawingOpen(const DrawingPtr& drawing) noexcept override;
    HResult DrawingActivate(const DrawingPtr& drawing) noexcept override;
    HResult DrawingDeactivate(const DrawingPtr& drawing) noexcept override;
    HResult DrawingBeforeClose(const DrawingPtr& drawing) noexcept override;
    HResult DrawingBeforeSave(const DrawingPtr& drawing, Bool16 saveAs,
                              Bool16* cancel) noexcept override;
    HResult MouseDown(const DrawingPtr& drawing, const ViewPtr& view, std::int32_t window,
                      std::int32_t button, std::int32_t shift, double x, double y,
                      Bool16* cancel) noexcept override;
    HResult MouseMove(const DrawingPtr& drawing, const ViewPtr& view, std::int32_t window,
                      std::int32_t button, std::int32_t shift, double x, double y,
                      Bool16* cancel) noexcept override;
    HResult Cancel(Bool16 doItPlease, Bool16* canCancel) noexcept override;
    HResult UpdateUndo(Bool16* allowsUndo) noexcept override;
    HResult DoLMCommand(std::int32_t commandIndex) noexcept override;

  private:
    std::string Name() const { return broken_ ? "Broken" : "Marker"; }
    void Journal(const std::string& entry);
    void ShowMenu();
    void Stop();

    bool broken_;
    ApplicationPtr application_;
    ToolEventsPtr events_;
    std::int32_t cookie_ = -1;
    bool markChecked_ = true;
};

// A regen method whose graphics have a "Size" (double) and a vertex 0, drawn
// as a child circle of that radius; its one property page "Probe Page" is
// the form "ProbePage" with the text box "Size" and the buttons "CmdOK" and
// "CmdCancel". Writing the page back records "PageControls save" in the
// drawing property "Journal.Page".
class ProbePage final : public platform::RegenMethodBase<ProbePage> {
  public:
    HResult Description(std::string* description) noexcept override;
    HResult ClassID(std::string* classId) noexcept override;
    HResult GetPropertyInfo(std::vector<std::string>* names, std::vector<std::int16_t>* types,
                            std::vector<std::int32_t>* ids, std::vector<Variant>* defaults,
                            std::int32_t* count) noexcept override;
    HResult GetPageInfo(const GraphicPtr& graphic, std::int32_t* stockPages,
                        std::vector<std::string>* names, std::int32_t* count) noexcept override;
    HResult PageControls(const RegenMethodInfoPtr& thisRegenMethod, const GraphicPtr& graphic,
                         std::int32_t pageNumber, Bool16 saveProperties,
                         Bool16* result) noexcept override;
    HResult PageDone(const RegenMethodInfoPtr& thisRegenMethod, std::int32_t pageNumber,
                     Variant* result) noexcept override;
    HResult PropertyPages(const RegenMethodInfoPtr& thisRegenMethod, std::int32_t pageNumber,
                          Bool16* result) noexcept override;
    HResult OnNewGraphic(const GraphicPtr& graphic, Bool16 copy, Bool16* result) noexcept override;
    HResult Regen(const GraphicPtr& graphic, Variant* result) noexcept override;
};

}  // namespace korvane::tool_probe
