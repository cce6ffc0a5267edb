#pragma once

#include <atomic>
#include <cstdint>
#include <tuple>
#include <utility>

#include "host_model/com.h"
#include "platform/com/server/module_lifetime.h"

namespace korvane::platform {

// The IUnknown of a component class: derive as
//     class Counter final : public ComObject<Counter, ICounter, INamed> { ... };
// QueryInterface answers IUnknown and each listed interface (by its kIid);
// the IUnknown of every interface is the same pointer, the object's
// identity. An object starts with one reference, owned by the ComPtr that
// Make returns, and deletes itself on its last Release. While it lives it
// keeps its module loaded. Objects live on the heap only.
template <class Derived, class... Interfaces>
class ComObject : public Interfaces... {
    static_assert(sizeof...(Interfaces) > 0, "a component class implements an interface");
    using Identity = std::tuple_element_t<0, std::tuple<Interfaces...>>;

  public:
    template <class... Args>
    static ComPtr<Derived> Make(Args&&... args) {
        return ComPtr<Derived>::Attach(new Derived(std::forward<Args>(args)...));
    }

    HResult QueryInterface(const Guid& iid, void** object) noexcept override {
        if (object == nullptr) return kPointer;
        *object = nullptr;
        if (iid == IUnknown::kIid) {
            *object = static_cast<IUnknown*>(static_cast<Identity*>(this));
        } else {
            // The first listed interface with this identifier answers.
            (void)((iid == Interfaces::kIid && (*object = static_cast<Interfaces*>(this))) || ...);
        }
        if (*object == nullptr) return kNoInterface;
        AddRef();
        return kOk;
    }

    std::uint32_t AddRef() noexcept override {
        return refs_.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    std::uint32_t Release() noexcept override {
        // acq_rel: the deleting thread must see every write made through
        // the other references before they were released.
        const std::uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

  protected:
    ComObject() noexcept { ModuleObjectCreated(); }
    virtual ~ComObject() { ModuleObjectDestroyed(); }

  private:
    std::atomic<std::uint32_t> refs_{1};
};

}  // namespace korvane::platform
