// The exports of the tool host's probe module.

#include "platform/com/server/module_server.h"
#include "probe_classes.h"

namespace {

// Builds a ProbeTool with broken set and hands out the requested interface. A null out pointer
// returns kPointer; otherwise the pointer is cleared first, so it stays null unless the query sets
// it.
korvane::HResult CreateBrokenTool(const korvane::Guid& iid, void** object) noexcept {
    if (object == nullptr) return korvane::kPointer;
    *object = nullptr;
    return korvane::platform::CallReportingErrors(
        [&] { return korvane::tool_probe::ProbeTool::Make(true)->QueryInterface(iid, object); });
}

// Binds each ProgID and CLSID to a factory: Marker and Page through ClassEntryFor, Broken through
// CreateBrokenTool.
constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<korvane::tool_probe::ProbeTool>(
        korvane::tool_probe::kMarkerProgId, korvane::tool_probe::kMarkerClsid),
    {korvane::tool_probe::kBrokenProgId, korvane::tool_probe::kBrokenClsid, &CreateBrokenTool},
    korvane::platform::ClassEntryFor<korvane::tool_probe::ProbePage>(
        korvane::tool_probe::kPageProgId, korvane::tool_probe::kPageClsid),
};

}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
