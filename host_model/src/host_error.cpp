#include "host_model/host_error.h"

namespace korvane {

HostError::HostError(const std::string& description) : std::runtime_error(description) {}

// Defined here so that the type's identity lives in this one shared library
// and an error raised by the host is caught as HostError in every module.
HostError::~HostError() = default;

}  // namespace korvane
