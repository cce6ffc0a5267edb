#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "host/tools/tool_host.h"

namespace korvane::host::runner {

struct RunOptions {
    std::filesystem::path session;
    // Where the report and the pictures go; created when missing.
    std::filesystem::path out;
    // The component folder whose modules are registered at start.
    std::filesystem::path components;
    // Where the final drawing is exported as DXF (--dxf), in place of the
    // session's "export"; relative to the current folder.
    std::optional<std::filesystem::path> dxf;
};

// Replays a session through the stand-in host: registers every module of the
// component folder, builds the drawing, runs the steps and writes
// out/report.json, out/drawing.png and out/drawing.svg (with pictures of the
// forms as they opened and closed in out/forms, snapshots in out/snapshots,
// out/results.csv when the section tool showed results, and the final drawing
// as DXF where the options or the session ask for it). Prints a short
// summary to summary.
//
// Malformed input (a session file that is missing or not JSON, an unknown
// step or graphic kind, a missing field, an unknown command or ProgID)
// raises SessionError naming the place, and a DXF drawing that cannot be
// read raises dxf::DxfError naming the file and line, before any step runs
// and before anything is written. What the components do wrong is reported
// and the session goes on. A DXF export that fails is reported and then
// raised, once the report is written.
void RunSession(const RunOptions& options, std::ostream& summary);

// The commands of the tools registered from the component folder.
std::vector<ToolCommand> ListCommands(const std::filesystem::path& components);

}  // namespace korvane::host::runner
