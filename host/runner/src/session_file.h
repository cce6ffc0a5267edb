#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphic_refs.h"
#include "host/runner/session.h"
#include "platform_ui/headless/scripted_driver.h"
#include "step_kinds.h"

namespace korvane::host::runner {

// A session file as read (docs/session-format.md).
struct Session {
    // The DXF drawing imported before the graphics are made, as the session
    // names it: relative to the session file.
    std::optional<std::filesystem::path> dxf;
    // Drawing properties in the order given ("TileMode", "LinearUnitName",
    // "PaperLinearUnitName", ...), values as written.
    std::vector<std::pair<std::string, Json>> drawingProperties;
    std::vector<GraphicSpec> graphics;
    std::vector<TieSpec> ties;
    ViewSpec view;
    std::vector<ui::ScriptEntry> dialogs;
    std::vector<Step> steps;
    // "export": {"dxf": FILE}, relative to the output folder.
    std::optional<std::filesystem::path> exportDxf;
    // Every reference to a graphic of the DXF drawing, to check against the
    // file once it is imported.
    std::vector<DxfRefUse> dxfUses;
};

// Reads a session. Checks the structure, the kinds, the fields of every step
// and that each reference key is defined before it is used; raises
// SessionError naming the place otherwise. The graphics' fields are moved
// out of the document, not copied: a large drawing's description is held
// once.
Session ParseSession(Json session);

}  // namespace korvane::host::runner
