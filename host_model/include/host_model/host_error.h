#pragma once

#include <stdexcept>
#include <string>

namespace korvane {

// The one error that a failing host call raises. Its message is the
// description a person can act on ("graphic 12 was deleted", ...).
class HostError : public std::runtime_error {
  public:
    explicit HostError(const std::string& description);
    ~HostError() override;
    HostError(const HostError&) = default;
    HostError& operator=(const HostError&) = default;
};

}  // namespace korvane
