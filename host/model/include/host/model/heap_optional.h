#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace korvane::host {

// An optional value kept on the heap: the size of a pointer while empty. For
// members that few records set (a circle's geometry, a placement other than
// the identity), which inline would cost every record their full size. It
// copies and compares by value, like std::optional.
template <class T>
class HeapOptional {
  public:
    HeapOptional() = default;
    // Implicit, as std::optional's, so that a member can be set from a value.
    HeapOptional(std::nullopt_t) {}
    HeapOptional(const T& value) : value_(std::make_unique<T>(value)) {}
    HeapOptional(const HeapOptional& other)
        : value_(other ? std::make_unique<T>(*other) : nullptr) {}
    HeapOptional(HeapOptional&&) noexcept = default;
    HeapOptional& operator=(const HeapOptional& other) {
        if (this != &other) value_ = other ? std::make_unique<T>(*other) : nullptr;
        return *this;
    }
    HeapOptional& operator=(HeapOptional&&) noexcept = default;
    HeapOptional& operator=(const T& value) {
        if (value_) {
            *value_ = value;
        } else {
            value_ = std::make_unique<T>(value);
        }
        return *this;
    }
    HeapOptional& operator=(std::nullopt_t) {
        value_.reset();
        return *this;
    }
    ~HeapOptional() = default;

    // Named as std::optional's members, so that code reads the same for both.
    bool has_value() const { return value_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    void reset() { value_.reset(); }

    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return value_.get(); }
    T* operator->() { return value_.get(); }

    friend bool operator==(const HeapOptional& a, const HeapOptional& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a.has_value() || *a == *b;
    }

  private:
    std::unique_ptr<T> value_;
};

}  // namespace korvane::host
