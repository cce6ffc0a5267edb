#pragma once

#include <stdexcept>
#include <string>

namespace tessil {

// The tie server's own error: a pair it cannot keep (not a beam with a pier
// or a load, a beam without length) or a tie record it cannot read. Host
// calls raise korvane::HostError; both end at the host-facing operations,
// which catch everything.
class TieError : public std::runtime_error {
  public:
    explicit TieError(const std::string& what);
    ~TieError() override;
    TieError(const TieError&) = default;
    TieError& operator=(const TieError&) = default;
};

}  // namespace tessil
