#pragma once

#include <cstdint>
#include <utility>

#include "host_model/com.h"

namespace korvane::host::testing {

// The component plumbing of a test double: one interface besides IUnknown,
// freed with its last reference.
template <class Interface>
class RefCounted : public Interface {
  public:
    HResult QueryInterface(const Guid& iid, void** object) noexcept override {
        if (object == nullptr) return kPointer;
        if (iid == IUnknown::kIid || iid == Interface::kIid) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return kOk;
        }
        *object = nullptr;
        return kNoInterface;
    }
    std::uint32_t AddRef() noexcept override { return ++references_; }
    std::uint32_t Release() noexcept override {
        const std::uint32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }
    std::uint32_t References() const { return references_; }

  protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

  private:
    std::uint32_t references_ = 0;
};

// A new test double, held by the one reference returned.
template <class T, class... Args>
ComPtr<T> Make(Args&&... args) {
    return ComPtr<T>::Share(new T(std::forward<Args>(args)...));
}

}  // namespace korvane::host::testing
