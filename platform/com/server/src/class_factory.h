#pragma once

#include "host_model/class_factory.h"
#include "platform/com/server/class_entry.h"
#include "platform/com/server/com_object.h"

namespace korvane::platform {

// The factory that DllGetClassObject hands out for one class of the table.
// It counts as a live object of the module, since its code is the module's.
class ClassFactory final : public ComObject<ClassFactory, IClassFactory> {
  public:
    explicit ClassFactory(const ClassEntry& entry) : entry_(entry) {}

    HResult CreateInstance(IUnknown* outer, const Guid& iid, void** object) noexcept override;
    HResult LockServer(Bool16 lock) noexcept override;

  private:
    // Rows of a module's class table live as long as the module.
    const ClassEntry& entry_;
};

}  // namespace korvane::platform
