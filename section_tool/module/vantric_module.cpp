// The Vantric component module: the class table and the four exports.

#include "platform/com/server/module_server.h"
#include "vantric/beam_parameters_tool.h"

namespace {

constexpr korvane::platform::ClassEntry kClasses[] = {
    korvane::platform::ClassEntryFor<vantric::BeamParameters>(vantric::BeamParameters::kProgId,
                                                              vantric::BeamParameters::kClsid)};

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
