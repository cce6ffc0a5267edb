#pragma once

#include "host_model/bool16.h"
#include "host_model/com.h"

namespace korvane {

// Made by a component module for each class it serves (DllGetClassObject).
class IClassFactory : public IUnknown {
  public:
    static constexpr Guid kIid{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    // Creates an object and returns its interface iid. Aggregation is not
    // supported: outer must be null.
    virtual HResult CreateInstance(IUnknown* outer, const Guid& iid, void** object) noexcept = 0;
    virtual HResult LockServer(Bool16 lock) noexcept = 0;

  protected:
    ~IClassFactory() = default;
};

}  // namespace korvane
