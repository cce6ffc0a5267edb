/*
 * Implements the module's exported entry points over a class table that the caller supplies.
 * Registration records each row's ProgID and class identifier with this module's own absolute path
 * in the system registry. Unregistration removes the table's class identifiers. GetClassObject
 * finds a row by class identifier and hands out a new ClassFactory through QueryInterface.
 * CanUnloadNow reports whether any objects or locks remain.
 */
#include "platform/com/server/module_server.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "class_factory.h"
#include "platform/com/registry.h"
#include "platform/com/server/module_lifetime.h"
#include "platform/com/server/this_module.h"

namespace korvane::platform {

namespace {

// Linear search in which the first row with a matching class identifier wins; it returns null when
// no row matches.
const ClassEntry* FindClass(std::span<const ClassEntry> classes, const Guid& clsid) {
    for (const ClassEntry& entry : classes) {
        if (entry.clsid == clsid) return &entry;
    }
    return nullptr;
}

}  // namespace

HResult RegisterServer(std::span<const ClassEntry> classes) noexcept {
    return CallReportingErrors([&] {
        const std::filesystem::path module = ThisModulePath();
        std::vector<RegistryEntry> entries;
        for (const ClassEntry& entry : classes) {
            // A row without a ProgID aborts before the registry is touched, so none of the table's
            // rows are written.
            if (entry.progId == nullptr) throw std::invalid_argument("a class has no ProgID");
            entries.push_back({entry.progId, entry.clsid, module});
        }
        SystemRegistry().Register(entries);
    });
}

HResult UnregisterServer(std::span<const ClassEntry> classes) noexcept {
    return CallReportingErrors([&] {
        std::vector<Guid> clsids;
        for (const ClassEntry& entry : classes) clsids.push_back(entry.clsid);
        SystemRegistry().UnregisterClasses(clsids);
    });
}

HResult GetClassObject(std::span<const ClassEntry> classes, const Guid* clsid, const Guid* iid,
                       void** object) noexcept {
    return CallReportingErrors([&] {
        if (object == nullptr || clsid == nullptr || iid == nullptr) {
            SetErrorDescription("DllGetClassObject was called with a null pointer");
            return kPointer;
        }
        *object = nullptr;
        const ClassEntry* entry = FindClass(classes, *clsid);
        if (entry == nullptr) {
            SetErrorDescription("this module serves no class " + clsid->ToString());
            return kClassNotAvailable;
        }
        // The caller's reference comes from QueryInterface, which is taken before the temporary
        // returned by Make goes away.
        const HResult result = ClassFactory::Make(*entry)->QueryInterface(*iid, object);
        if (result == kNoInterface) {
            SetErrorDescription("the class factory of \"" + std::string(entry->progId) +
                                "\" has no interface " + iid->ToString());
        }
        return result;
    });
}

HResult CanUnloadNow() noexcept {
    return ModuleObjectCount() == 0 && ModuleLockCount() == 0 ? kOk : kFalseResult;
}

}  // namespace korvane::platform
