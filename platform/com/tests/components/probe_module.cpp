// The exports of the probe module: a class table and four one-liners.

#include "platform/com/server/module_server.h"
#include "probe_counter.h"

namespace {
constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<korvane::probe::ProbeCounter>("Probe.Counter",
                                                                   korvane::probe::kCounterClsid),
};
}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
