#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/model/drawing.h"
#include "host/runner/session.h"
#include "json_stream.h"

namespace korvane::host::runner {

// The drawing as a report shows it: its properties, layers and selection,
// every top-level graphic with its children (recursively), the ties and the
// undo steps. Each graphic has its ID, type, kind code, name, layer, flags,
// regen method, properties (name, type, value, in declaration and writing
// order), vertices (a clear pen-down flag is shown as "penDown": false),
// circle geometry and reference point where it has them.
//
// Written to the stream one top-level graphic at a time: a large drawing is
// never held as one JSON tree.
struct DrawingFacts;
DrawingFacts WriteDrawingJson(Drawing& drawing, JsonStream& out);

// What the run's summary tells of the drawing written.
struct DrawingFacts {
    // The top-level graphics, each its ID and type.
    std::vector<std::pair<GraphicId, std::string>> graphics;
    // The "AnalysisSummary" of each beam the beam regen method analysed.
    std::vector<std::pair<GraphicId, std::string>> beamResults;
};

// The JSON of one graphic and its descendants.
Json GraphicJson(const GraphicStore& store, GraphicId id);

}  // namespace korvane::host::runner
