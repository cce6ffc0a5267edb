#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/runner/session.h"
#include "platform_ui/headless/scripted_driver.h"
#include "step_kinds.h"

namespace korvane::host::runner {

// A session file as read (docs/session-format.md).
struct Session {
    // Drawing properties in the order given ("TileMode", "LinearUnitName",
    // "PaperLinearUnitName", ...), values as written.
    std::vector<std::pair<std::string, Json>> drawingProperties;
    std::vector<GraphicSpec> graphics;
    std::vector<TieSpec> ties;
    ViewSpec view;
    std::vector<ui::ScriptEntry> dialogs;
    std::vector<Step> steps;
};

// Reads a session. Checks the structure, the kinds, the fields of every step
// and that each reference key is defined before it is used; raises
// SessionError naming the place otherwise.
Session ParseSession(const Json& session);

}  // namespace korvane::host::runner
