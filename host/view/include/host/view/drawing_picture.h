#pragma once

#include <filesystem>

#include "host/model/drawing.h"
#include "host/view/view_window.h"

namespace korvane::host {

// Pictures of a drawing as the window shows it, one pixel (PNG) or point
// (SVG) per screen pixel, on white. Each graphic is drawn with its pen
// colour ("PenColor", R + 256·G + 65536·B; black when absent) and pen width
// ("PenWidth" in world units; 0 or absent is a one-pixel hairline), both
// taken from the nearest owner that has them when the graphic has not. A
// graphic with a brush ("BrushColor", or "BrushStyle" "Solid"; "BrushStyle"
// "None" has none) fills the closed pieces of itself and its descendants in
// the brush colour (else the pen colour) by the even-odd rule, so that inner
// pieces are holes. Highlighted graphics are drawn thicker in a highlight
// colour; point markers are dots of "$POINTSIZE" world units; texts without
// an outline show their "Text" at their anchor.
//
// Raises HostError naming the file when it cannot be written.
void WriteDrawingPng(const host::Drawing& drawing, const ViewWindow& window,
                     const std::filesystem::path& file);
void WriteDrawingSvg(const host::Drawing& drawing, const ViewWindow& window,
                     const std::filesystem::path& file);

}  // namespace korvane::host
