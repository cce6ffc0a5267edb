#pragma once

#include <cstddef>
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

}  // namespace korvane::host::runner
