#pragma once

#include <filesystem>
#include <string>

#include "compact_json.h"
#include "host/runner/session.h"

namespace korvane::host::runner {

// Objects and lists nest at most this deep in a session file; a group of
// graphics takes two levels (the group and its "children").
inline constexpr int kMaxSessionNesting = 256;

// Reads a session file as JSON. Every problem raises SessionError naming
// the file and, for its text, the line and column: a file that is missing
// or unreadable, text that is not JSON, a number out of range, objects and
// lists nested deeper than kMaxSessionNesting ("too deeply nested"), and a
// key given twice in one object (which JSON readers would otherwise settle
// by keeping one of the two).
//
// The reader keeps no stack of its own per level and builds the document
// once, so that time and memory grow with the file alone. Each member of
// the top-level "graphics" list is kept as its compact text (see
// compact_json.h) as soon as it is read: a tree of a large drawing's
// description would take ten times the file's size.
Json ReadSessionJson(const std::filesystem::path& file);

// Reads session text as ReadSessionJson does, its messages starting with
// `source` (the file's name) in place of the file's path.
Json ParseSessionJson(const std::string& text, const std::string& source);

}  // namespace korvane::host::runner
