// A module that forgot one of its four exports (DllCanUnloadNow).

#include "platform/com/server/module_server.h"

extern "C" korvane::HResult DllRegisterServer() {
    return korvane::platform::RegisterServer({});
}
extern "C" korvane::HResult DllUnregisterServer() {
    return korvane::platform::UnregisterServer({});
}
extern "C" korvane::HResult DllGetClassObject(const korvane::Guid* clsid, const korvane::Guid* iid,
                                              void** object) {
    return korvane::platform::GetClassObject({}, clsid, iid, object);
}
