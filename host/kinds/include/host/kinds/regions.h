#pragma once

#include <vector>

#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"

namespace korvane::host::kinds {

// A "KRV70Region": an area with holes. Its own vertices are the outer loop;
// child 0 is the fill ("Info" "Fill", the outer loop only) and the last
// child the boundary ("Info" "Boundary"): the outer loop, then each hole,
// every loop closed, pen-up before each hole. A boundary of several loops
// ends with a pen-up vertex back on its first vertex, so that the chain as a
// whole ends where it starts and closing it changes no loop. Closed.
GraphicId AddRegion(Drawing& drawing, const Piece& outer, const std::vector<Piece>& holes = {},
                    const GraphicOptions& options = {});

}  // namespace korvane::host::kinds
