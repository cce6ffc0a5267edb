#pragma once

// What a component module's four exports call. A module defines its class
// table and has KORVANE_MODULE_EXPORTS write the exports:
//
//     constexpr korvane::platform::ClassEntry kClasses[] = {
//         korvane::platform::ClassEntryFor<Counter>("Probe.Counter", kCounterClsid)};
//     KORVANE_MODULE_EXPORTS(kClasses)
//
// None of these functions throws: a failure returns a failure result and
// leaves its description with SetErrorDescription.

#include <span>

#include "host_model/com.h"
#include "host_model/module_exports.h"
#include "platform/com/server/class_entry.h"

// The exports keep default visibility although modules are built with
// hidden visibility: these declarations carry it to the module's
// definitions, and the compiler checks the definitions' signatures
// against them.
extern "C" {
__attribute__((visibility("default"))) DllRegisterServerFn DllRegisterServer;
__attribute__((visibility("default"))) DllUnregisterServerFn DllUnregisterServer;
__attribute__((visibility("default"))) DllGetClassObjectFn DllGetClassObject;
__attribute__((visibility("default"))) DllCanUnloadNowFn DllCanUnloadNow;
}

namespace korvane::platform {

// Writes every class of the table to SystemRegistry() with the path of the
// module that this code is linked into, all or none.
HResult RegisterServer(std::span<const ClassEntry> classes) noexcept;
// Removes the table's classes from SystemRegistry().
HResult UnregisterServer(std::span<const ClassEntry> classes) noexcept;
// The class factory of clsid as interface iid; kClassNotAvailable when the
// table has no such class.
HResult GetClassObject(std::span<const ClassEntry> classes, const Guid* clsid, const Guid* iid,
                       void** object) noexcept;
// kOk when the module has no live objects and no locks, else kFalseResult.
HResult CanUnloadNow() noexcept;

}  // namespace korvane::platform

// The module's four exports, serving the classes of the table (an array or
// span of ClassEntry that lives as long as the module). Written once per
// module, at namespace scope of its one exports file.
#define KORVANE_MODULE_EXPORTS(classes)                                                      \
    extern "C" korvane::HResult DllRegisterServer() {                                        \
        return korvane::platform::RegisterServer(classes);                                   \
    }                                                                                        \
    extern "C" korvane::HResult DllUnregisterServer() {                                      \
        return korvane::platform::UnregisterServer(classes);                                 \
    }                                                                                        \
    extern "C" korvane::HResult DllGetClassObject(const korvane::Guid* clsid,                \
                                                  const korvane::Guid* iid, void** object) { \
        return korvane::platform::GetClassObject(classes, clsid, iid, object);               \
    }                                                                                        \
    extern "C" korvane::HResult DllCanUnloadNow() {                                          \
        return korvane::platform::CanUnloadNow();                                            \
    }
