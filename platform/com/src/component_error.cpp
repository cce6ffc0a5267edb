#include "platform/com/component_error.h"

namespace korvane::platform {

ComponentError::ComponentError(const std::string& description) : HostError(description) {}

// Defined here so that the type's identity lives in this one shared library
// and the host catches it whichever module raised it.
ComponentError::~ComponentError() = default;

}  // namespace korvane::platform
