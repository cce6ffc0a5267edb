#pragma once

#include <string>

#include "host_model/host_error.h"

namespace korvane::host::kinds {

// Bad input to a builder (too few points, a negative radius, an unknown
// type name). It is a HostError, so that callers that set up a drawing
// catch one type for the builders and the host alike.
class KindError : public HostError {
  public:
    explicit KindError(const std::string& description);
    ~KindError() override;
    KindError(const KindError&) = default;
    KindError& operator=(const KindError&) = default;
};

}  // namespace korvane::host::kinds
