#pragma once

#include "host/runner/session.h"

namespace korvane::host::runner {

// A JSON value kept as its compact text, in a binary value: a tree of many
// small values takes several times the memory of its text, and a binary
// value, which JSON text itself can never hold, is told from anything a
// session or a log wrote. For what a run holds long and reads once: a large
// drawing's description, the user-interface log of a long session.
Json CompactJson(const Json& value);

// The value back from its compact text; any other value as it is.
Json Expanded(Json value);

}  // namespace korvane::host::runner
