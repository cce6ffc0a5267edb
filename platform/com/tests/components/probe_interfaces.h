#pragma once

// Interfaces of the probe components that the component-model tests load.

#include <cstdint>
#include <string>

#include "host_model/com.h"

namespace korvane::probe {

inline constexpr Guid kCounterClsid{
    0x5B0C7E10, 0x41D2, 0x4C3B, {0x8A, 0x77, 0x10, 0x20, 0x30, 0x40, 0x50, 0x01}};
inline constexpr Guid kRefusingClsid{
    0x5B0C7E10, 0x41D2, 0x4C3B, {0x8A, 0x77, 0x10, 0x20, 0x30, 0x40, 0x50, 0x02}};

// How IProbeCounter::Fail fails inside the module.
enum class Failure : std::int32_t { StandardError, OutOfRange, NonStandard };

class IProbeCounter : public IUnknown {
  public:
    static constexpr Guid kIid{
        0x5B0C7E10, 0x41D2, 0x4C3B, {0x8A, 0x77, 0x10, 0x20, 0x30, 0x40, 0x51, 0x01}};

    // Counts calls on this object: 1 on the first call.
    virtual HResult Increment(std::int32_t* value) noexcept = 0;
    // 1 for the first object made since the module was loaded, 2 for the
    // second, ...
    virtual HResult Serial(std::int32_t* serial) noexcept = 0;
    // Throws inside the module; the failure comes back as a result code.
    virtual HResult Fail(Failure how) noexcept = 0;
    // Throws inside the module, but promises success and keeps *value at
    // its default -1.
    virtual HResult FailQuietly(std::int32_t* value) noexcept = 0;

  protected:
    ~IProbeCounter() = default;
};

class IProbeName : public IUnknown {
  public:
    static constexpr Guid kIid{
        0x5B0C7E10, 0x41D2, 0x4C3B, {0x8A, 0x77, 0x10, 0x20, 0x30, 0x40, 0x51, 0x02}};

    virtual HResult Name(std::string* name) noexcept = 0;

  protected:
    ~IProbeName() = default;
};

// Implemented by no probe class.
class IProbeUnused : public IUnknown {
  public:
    static constexpr Guid kIid{
        0x5B0C7E10, 0x41D2, 0x4C3B, {0x8A, 0x77, 0x10, 0x20, 0x30, 0x40, 0x51, 0x03}};

  protected:
    ~IProbeUnused() = default;
};

}  // namespace korvane::probe
