// The exports of the beam regen method's module.

#include "host/world/beam_deflection.h"
#include "platform/com/server/module_server.h"

namespace {
constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<korvane::host::world::BeamDeflection>(
        korvane::host::world::kBeamProgId, korvane::host::world::kBeamClsid),
};
}  // namespace

KORVANE_MODULE_EXPORTS(kClasses)
