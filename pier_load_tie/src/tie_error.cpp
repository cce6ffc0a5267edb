/*
 * Out-of-line constructor and destructor for TieError, which hand the message to
 * std::runtime_error.
 */
#include "tessil/tie_error.h"

namespace tessil {

TieError::TieError(const std::string& what) : std::runtime_error(what) {}

TieError::~TieError() = default;

}  // namespace tessil
