#pragma once

// The component model's binary contract: interface identifiers, result
// codes, reference counting and the per-thread error description that a
// component leaves for its caller when it returns a failure.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace korvane {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    bool operator==(const Guid&) const = default;

    // Registry format: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    std::string ToString() const;
    // Parses the registry format (braces optional); raises HostError on
    // anything else.
    static Guid Parse(const std::string& text);
};

using HResult = std::int32_t;

inline constexpr HResult kOk = 0;
inline constexpr HResult kFalseResult = 1;
inline constexpr HResult kNotImplemented = static_cast<HResult>(0x80004001u);
inline constexpr HResult kNoInterface = static_cast<HResult>(0x80004002u);
inline constexpr HResult kPointer = static_cast<HResult>(0x80004003u);
inline constexpr HResult kFail = static_cast<HResult>(0x80004005u);
inline constexpr HResult kUnexpected = static_cast<HResult>(0x8000FFFFu);
inline constexpr HResult kNoAggregation = static_cast<HResult>(0x80040110u);
inline constexpr HResult kClassNotAvailable = static_cast<HResult>(0x80040111u);

constexpr bool Succeeded(HResult result) {
    return result >= 0;
}
constexpr bool Failed(HResult result) {
    return result < 0;
}

// Every component object starts with these three operations. An object is
// freed by the module that made it, when its last reference is released.
class IUnknown {
  public:
    static constexpr Guid kIid{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HResult QueryInterface(const Guid& iid, void** object) noexcept = 0;
    virtual std::uint32_t AddRef() noexcept = 0;
    virtual std::uint32_t Release() noexcept = 0;

  protected:
    ~IUnknown() = default;
};

// Owns one reference to a component object.
template <class T>
class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes over a reference the caller already holds (a fresh object or the
    // result of QueryInterface).
    static ComPtr Attach(T* raw) {
        ComPtr p;
        p.ptr_ = raw;
        return p;
    }
    // Adds a reference of its own.
    static ComPtr Share(T* raw) {
        if (raw != nullptr) raw->AddRef();
        return Attach(raw);
    }
    ComPtr(const ComPtr& other) : ptr_(other.ptr_) {
        if (ptr_ != nullptr) ptr_->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    void Reset() {
        if (ptr_ != nullptr) std::exchange(ptr_, nullptr)->Release();
    }
    T* Get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const ComPtr& other) const { return ptr_ == other.ptr_; }

    // Asks the object for another of its interfaces; empty when it has none.
    template <class U>
    ComPtr<U> As() const {
        void* raw = nullptr;
        if (ptr_ == nullptr || Failed(ptr_->QueryInterface(U::kIid, &raw))) return {};
        return ComPtr<U>::Attach(static_cast<U*>(raw));
    }

  private:
    T* ptr_ = nullptr;
};

// A component that returns a failure leaves a description for its caller,
// as the host's error object would. Per thread; taking it clears it.
void SetErrorDescription(std::string description);
std::string TakeErrorDescription();

}  // namespace korvane
