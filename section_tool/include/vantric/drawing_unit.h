#pragma once

#include <cstdint>
#include <string>

#include "host_model/drawing.h"

namespace vantric {

// The drawing's linear unit as the results dialog shows it: the drawing
// property "LinearUnitName" in model space ("TileMode" 1), else
// "PaperLinearUnitName"; the inch sign (one double quote) becomes "in" and
// "'" becomes "ft". Raises HostError when a property cannot be read.
std::string DrawingUnitName(korvane::IDrawing& drawing);

// The drawing property "TileMode": 1 in model space. Raises
// SectionToolError naming the property when its value is no 32-bit
// integer, and HostError when it cannot be read.
std::int32_t TileMode(korvane::IDrawing& drawing);

}  // namespace vantric
