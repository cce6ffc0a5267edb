// The exports of the load regen method's module.

#include "host/world/force_deflection.h"
#include "platform/com/server/module_server.h"

namespace {
constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<korvane::host::world::ForceDeflection>(
        korvane::host::world::kForceProgId, korvane::host::world::kForceClsid),
};
}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
