#pragma once

#include "host_model/com.h"
#include "platform/com/server/error_boundary.h"

namespace korvane::platform {

// Makes a new object and returns its interface iid (one reference for the
// caller); never throws.
using CreateFunction = HResult (*)(const Guid& iid, void** object) noexcept;

// One class that a module serves: a row of the table that the module's four
// exports hand to RegisterServer, GetClassObject, ...
struct ClassEntry {
    const char* progId;
    Guid clsid;
    CreateFunction create;
};

// The create function of a ComObject class with a default constructor; an
// exception from the constructor becomes kFail with its description.
template <class T>
HResult CreateInstanceOf(const Guid& iid, void** object) noexcept {
    if (object == nullptr) return kPointer;
    *object = nullptr;
    return CallReportingErrors([&] { return T::Make()->QueryInterface(iid, object); });
}

template <class T>
constexpr ClassEntry ClassEntryFor(const char* progId, const Guid& clsid) {
    return {progId, clsid, &CreateInstanceOf<T>};
}

}  // namespace korvane::platform
