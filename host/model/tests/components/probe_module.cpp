// The exports of the host's probe module.

#include "platform/com/server/module_server.h"
#include "probe_classes.h"

namespace {
// Each entry pairs a probe class with its ProgID and CLSID from probe_classes.h, and the macro
// below exports this table from the module.
constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<korvane::host_probe::ProbePart>(
        korvane::host_probe::kPartProgId, korvane::host_probe::kPartClsid),
    korvane::platform::ClassEntryFor<korvane::host_probe::ProbeFollow>(
        korvane::host_probe::kFollowProgId, korvane::host_probe::kFollowClsid),
};
}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
