/*
 * KindError passes its description to HostError and adds nothing else.
 */
#include "host/kinds/kind_error.h"

namespace korvane::host::kinds {

KindError::KindError(const std::string& description) : HostError(description) {}
KindError::~KindError() = default;

}  // namespace korvane::host::kinds
