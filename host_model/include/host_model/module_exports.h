#pragma once

// The four functions every component module exports, looked up by name
// when the module is loaded.

#include "host_model/com.h"

extern "C" {
using DllRegisterServerFn = korvane::HResult();
using DllUnregisterServerFn = korvane::HResult();
using DllGetClassObjectFn = korvane::HResult(const korvane::Guid* clsid, const korvane::Guid* iid,
                                             void** object);
using DllCanUnloadNowFn = korvane::HResult();
}

namespace korvane {
inline constexpr const char* kDllRegisterServer = "DllRegisterServer";
inline constexpr const char* kDllUnregisterServer = "DllUnregisterServer";
inline constexpr const char* kDllGetClassObject = "DllGetClassObject";
inline constexpr const char* kDllCanUnloadNow = "DllCanUnloadNow";
}  // namespace korvane
