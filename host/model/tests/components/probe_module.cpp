// The exports of the host's probe module.

#include "platform/com/server/module_server.h"
#include "probe_classes.h"

namespace {
constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<korvane::host_probe::ProbePart>(
        korvane::host_probe::kPartProgId, korvane::host_probe::kPartClsid),
    korvane::platform::ClassEntryFor<korvane::host_probe::ProbeFollow>(
        korvane::host_probe::kFollowProgId, korvane::host_probe::kFollowClsid),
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
