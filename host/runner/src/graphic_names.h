#pragma once

#include <map>
#include <string>

#include "host/model/graphic_record.h"

namespace korvane::host::runner {

class SessionDxf;

// What a running session finds its graphics by: the reference keys that
// graphics and copy steps gave them, and the graphics of its DXF drawing.
struct GraphicNames {
    std::map<std::string, GraphicId> keys;
    // The session's DXF files; its import, if any, names graphics by handle
    // and by layer.
    const SessionDxf* dxf = nullptr;
};

}  // namespace korvane::host::runner
