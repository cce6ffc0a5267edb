// The exports of the probe module: a class table and four one-liners.

#include "platform/com/server/module_server.h"
#include "probe_counter.h"

namespace {
constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<korvane::probe::ProbeCounter>("Probe.Counter",
                                                                   korvane::probe::kCounterClsid),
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
