#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "drawing_report.h"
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
    // What the report's "drawing" holds; the report's "forms" and "errors".
    const DrawingFacts* finalDrawing = nullptr;
    std::string finalPrompt;
    std::vector<std::string> finalMenu;
    const Json* forms = nullptr;
    std::size_t messageBoxes = 0;
    std::int32_t beeps = 0;
    const Json* errors = nullptr;
    // The report's "droppedFailures" less those given to message boxes as
    // their diagnostics, and how many there are in all.
    const Json* dropped = nullptr;
    std::size_t droppedTotal = 0;
    // The report's "messageBoxes", with their diagnostics, and "sections".
    const Json* messageBoxList = nullptr;
    const Json* sections = nullptr;
    std::vector<std::string> refusals;
    // The report's "dxf", or null.
    const Json* dxf = nullptr;
    std::size_t unusedScripts = 0;
    std::vector<std::string> written;
};

// A few lines: the steps run, the graphics added and deleted by type, the
// DXF drawing imported and exported, the results of each beam analysed, the
// prompt and menu left, forms, message boxes (each with its text and why it
// was shown, when the component said) and beeps, the section results shown,
// the errors and the failures components dropped (the first few of each in
// full) and the files written.
void PrintSummary(const RunSummary& run, std::ostream& out);

}  // namespace korvane::host::runner
