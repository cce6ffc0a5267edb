/*
 * Supplies an ITool that accepts every call and returns kOk, so the host can subscribe it and give
 * it a local menu without any tool behaviour getting in the way. The outputs it does write say the
 * tool is initialised and enabled, may be cancelled, is not checked, offers no undo and copies no
 * bitmap; picture, tool info, exit, save and mouse outputs are left as the caller passed them.
 */
#pragma once

#include "host_model/tool.h"
#include "ref_counted.h"

namespace korvane::host::testing {

// A tool that does nothing: enough to subscribe and to own a local menu.
class FakeTool final : public RefCounted<ITool> {
  public:
    HResult CopyBitmap(Bool16, Bool16, Bool16* result) noexcept override {
        *result = kFalse;
        return kOk;
    }
    // Leaves the bitmap untouched, here and in GetLMPicture.
    HResult GetPicture(Bool16, Bool16, Bitmap*) noexcept override { return kOk; }
    HResult GetLMPicture(Bitmap*) noexcept override { return kOk; }
    HResult Description(std::string* description) noexcept override {
        *description = "Fake";
        return kOk;
    }
    HResult Run(const ToolContextPtr&) noexcept override { return kOk; }
    HResult GetToolInfo(ToolInfo*, Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
    HResult Initialize(const ToolContextPtr&, Bool16* result) noexcept override {
        *result = kTrue;
        return kOk;
    }
    HResult UpdateToolStatus(const ToolContextPtr&, Bool16* enabled, Bool16* checked,
                             Bool16* result) noexcept override {
        *enabled = kTrue;
        *checked = kFalse;
        *result = kTrue;
        return kOk;
    }
    HResult RunTool(const ToolContextPtr&) noexcept override { return kOk; }
    // The Bool16 output is not written here, nor in DrawingBeforeSave, MouseDown or MouseMove, so
    // the caller sees its own initial value.
    HResult BeforeExit(const ApplicationPtr&, Bool16*) noexcept override { return kOk; }
    HResult DrawingNew(const DrawingPtr&) noexcept override { return kOk; }
    HResult DrawingOpen(const DrawingPtr&) noexcept override { return kOk; }
    HResult DrawingActivate(const DrawingPtr&) noexcept override { return kOk; }
    HResult DrawingDeactivate(const DrawingPtr&) noexcept override { return kOk; }
    HResult DrawingBeforeClose(const DrawingPtr&) noexcept override { return kOk; }
    HResult DrawingBeforeSave(const DrawingPtr&, Bool16, Bool16*) noexcept override { return kOk; }
    HResult MouseDown(const DrawingPtr&, const ViewPtr&, std::int32_t, std::int32_t, std::int32_t,
                      double, double, Bool16*) noexcept override {
        return kOk;
    }
    HResult MouseMove(const DrawingPtr&, const ViewPtr&, std::int32_t, std::int32_t, std::int32_t,
                      double, double, Bool16*) noexcept override {
        return kOk;
    }
    HResult Cancel(Bool16, Bool16* canCancel) noexcept override {
        *canCancel = kTrue;
        return kOk;
    }
    // kFalse here says the tool offers no undo.
    HResult UpdateUndo(Bool16* allowsUndo) noexcept override {
        *allowsUndo = kFalse;
        return kOk;
    }
    HResult DoLMCommand(std::int32_t) noexcept override { return kOk; }
};

}  // namespace korvane::host::testing
