// The exports of the load regen method's module.

#include "host/world/force_deflection.h"
#include "platform/com/server/module_server.h"

namespace {
constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<korvane::host::world::ForceDeflection>(
        korvane::host::world::kForceProgId, korvane::host::world::kForceClsid),
};
}  // namespace

extern "C" korvane::HResult DllRegisterServer() {
    return korvane::platform::RegisterServer(kClasses);
}
extern "C" korvane::HResult DllUnregisterServer() {
    return korvane::platform::UnregisterServer(kClasses);
}
extern "C" korvane::HResult DllGetClassObject(const korvane::Guid* clsid, const korvane::Guid* iid,
                                              void** object) {
    return korvane::platform::GetClassObject(kClasses, clsid, iid, object);
}
extern "C" korvane::HResult DllCanUnloadNow() {
    return korvane::platform::CanUnloadNow();
}
