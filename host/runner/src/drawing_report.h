#pragma once

#include "host/model/drawing.h"
#include "host/runner/session.h"

namespace korvane::host::runner {

// The drawing as a report shows it: its properties, layers and selection,
// every top-level graphic with its children (recursively), the ties and the
// undo steps. Each graphic has its ID, type, kind code, name, layer, flags,
// regen method, properties (name, type, value, in declaration and writing
// order), vertices (a clear pen-down flag is shown as "penDown": false),
// circle geometry and reference point where it has them.
Json DrawingJson(Drawing& drawing);

// The JSON of one graphic and its descendants.
Json GraphicJson(const GraphicStore& store, GraphicId id);

}  // namespace korvane::host::runner
