/*
 * Declares the probe counter class, a ComObject serving IProbeCounter and IProbeName, which keeps
 * a serial fixed at construction and its own Increment count.
 */
#pragma once

#include "platform/com/server/com_object.h"
#include "probe_interfaces.h"

namespace korvane::probe {

class ProbeCounter final : public platform::ComObject<ProbeCounter, IProbeCounter, IProbeName> {
  public:
    ProbeCounter();

    HResult Increment(std::int32_t* value) noexcept override;
    HResult Serial(std::int32_t* serial) noexcept override;
    HResult Fail(Failure how) noexcept override;
    HResult FailQuietly(std::int32_t* value) noexcept override;
    HResult Name(std::string* name) noexcept override;

  private:
    std::int32_t serial_;
    std::int32_t count_ = 0;
};

}  // namespace korvane::probe
