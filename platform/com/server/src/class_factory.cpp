/*
 * Implements the class factory that hands out objects of one table row. CreateInstance refuses
 * aggregation and otherwise delegates to the row's create function, leaving an error description
 * when the class lacks the requested interface. LockServer moves the module-wide lock count that
 * CanUnloadNow reads.
 */
#include "class_factory.h"

#include <string>

#include "platform/com/server/module_lifetime.h"

namespace korvane::platform {

HResult ClassFactory::CreateInstance(IUnknown* outer, const Guid& iid, void** object) noexcept {
    if (object == nullptr) return kPointer;
    *object = nullptr;
    if (outer != nullptr) {
        return CallReportingErrors([&] {
            SetErrorDescription("class \"" + std::string(entry_.progId) +
                                "\" cannot be aggregated");
            return kNoAggregation;
        });
    }
    const HResult result = entry_.create(iid, object);
    if (result == kNoInterface) {
        // The result of this call is ignored, so the caller always gets the create function's own
        // result, kNoInterface, along with the description.
        CallReportingErrors([&] {
            SetErrorDescription("class \"" + std::string(entry_.progId) +
                                "\" does not implement the interface " + iid.ToString());
        });
    }
    return result;
}

HResult ClassFactory::LockServer(Bool16 lock) noexcept {
    if (IsTrue(lock)) {
        LockModule();
    } else {
        UnlockModule();
    }
    return kOk;
}

}  // namespace korvane::platform
