#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "host/model/graphic_record.h"
#include "host/runner/session.h"

namespace korvane::host::runner {

// What the short human summary of a run tells.
struct RunSummary {
    std::string session;
    std::size_t steps = 0;
    std::size_t stepFailures = 0;
    std::vector<std::string> toolsStarted;
    // Top-level graphics once the drawing was set up.
    std::vector<GraphicId> graphicsAtStart;
    // The report's "drawing", "forms" and "errors".
    const Json* finalDrawing = nullptr;
    std::string finalPrompt;
    std::vector<std::string> finalMenu;
    const Json* forms = nullptr;
    std::size_t messageBoxes = 0;
    std::int32_t beeps = 0;
    const Json* errors = nullptr;
    // The report's "droppedFailures".
    const Json* dropped = nullptr;
    std::vector<std::string> refusals;
    std::size_t unusedScripts = 0;
    std::vector<std::string> written;
};

// A few lines: the steps run, the graphics added and deleted by type, the
// results of each beam analysed, the prompt and menu left, forms, message boxes and beeps, the
// errors and the failures components dropped (the first few of each in full) and the files written.
void PrintSummary(const RunSummary& run, std::ostream& out);

}  // namespace korvane::host::runner
