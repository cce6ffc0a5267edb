#pragma once

#include <stdexcept>
#include <string>

namespace ostrel {

// The beam tool's own error: a value it cannot use (a unit without a
// conversion factor, a scheme number outside 1 to 7) or something it needs
// and has not got. Host calls raise korvane::HostError; both end at the
// host-facing operations, which catch everything.
class BeamToolError : public std::runtime_error {
  public:
    explicit BeamToolError(const std::string& what);
    ~BeamToolError() override;
    BeamToolError(const BeamToolError&) = default;
    BeamToolError& operator=(const BeamToolError&) = default;
};

}  // namespace ostrel
