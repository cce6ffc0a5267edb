#pragma once

#include "host_model/fwd.h"
#include "vantric/temporary_graphic_set.h"

namespace vantric {

// Cuts the graphic's own vertices (drawing coordinates) into connected
// pieces and adds each piece to the set as a new vertex graphic, every
// vertex pen-down, in vertex order. A piece starts at the vertex before a
// pen-down vertex and runs while the flags stay down; so an outline with
// holes drawn as one graphic (each hole starting at a pen-up vertex) gives
// the outer loop and each hole as graphics of their own. The graphic itself
// is not changed. HostError passes on.
void SplitAtPenUp(korvane::IGraphic& graphic, TemporaryGraphicSet& set);

}  // namespace vantric
