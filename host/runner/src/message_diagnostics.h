#pragma once

#include <cstddef>
#include <optional>
#include <set>

#include "host/runner/session.h"

namespace korvane::host::runner {

// Gives each message box of the user-interface log the failure a component
// recorded just before showing it (beeps between the two aside) as its
// "diagnostic": {"source", "during", "text"}. That is how a component tells
// why it shows a fixed message: a pick that failed records the reason
// ("the boundary stops at an open end near (20, 0)") and then shows "Operation
// can not be performed with these objects.". Returns the positions in the
// log of the failures given to a message box.
std::set<std::size_t> AttachDiagnostics(Json& userInterface);

// The same, one entry at a time in log order, for a log that is not held as
// one tree: it keeps only the last failure that may still find its box.
class DiagnosticMatcher {
  public:
    // Gives the entry at this position its diagnostic when it is a message
    // box that follows a failure; true when the entry changed.
    bool Next(Json& entry, std::size_t position);
    // The positions of the failures given to a message box so far.
    const std::set<std::size_t>& Attached() const { return attached_; }

  private:
    std::optional<Json> reason_;
    std::size_t reasonPosition_ = 0;
    std::set<std::size_t> attached_;
};

}  // namespace korvane::host::runner
