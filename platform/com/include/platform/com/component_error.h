#pragma once

#include <string>

#include "host_model/host_error.h"

namespace korvane::platform {

// The one error of the component model: a class that cannot be found,
// loaded or created, or a registry that cannot be read or written. It is a
// HostError, so a host call that creates a component raises the host's own
// error. The message names the ProgID or the module path and what is wrong.
class ComponentError : public HostError {
  public:
    explicit ComponentError(const std::string& description);
    ~ComponentError() override;
    ComponentError(const ComponentError&) = default;
    ComponentError& operator=(const ComponentError&) = default;
};

}  // namespace korvane::platform
