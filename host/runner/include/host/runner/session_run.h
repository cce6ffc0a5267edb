#pragma once

#include <filesystem>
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
};

// Replays a session through the stand-in host: registers every module of the
// component folder, builds the drawing, runs the steps and writes
// out/report.json, out/drawing.png and out/drawing.svg (with pictures of the
// forms as they opened and closed in out/forms, snapshots in out/snapshots,
// and out/results.csv when the section tool showed results). Prints a short
// summary to summary.
//
// Malformed input (a session file that is missing or not JSON, an unknown
// step or graphic kind, a missing field, an unknown command or ProgID)
// raises SessionError naming the place, before any step runs. What the
// components do wrong is reported and the session goes on.
void RunSession(const RunOptions& options, std::ostream& summary);

// The commands of the tools registered from the component folder.
std::vector<ToolCommand> ListCommands(const std::filesystem::path& components);

}  // namespace korvane::host::runner
