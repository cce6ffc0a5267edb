/*
 * Copies each pen-up-separated piece of a graphic into the set as its own pen-down graphic.
 */
#include "vantric/split_at_pen_up.h"

#include "vertex_chain.h"

namespace vantric {

void SplitAtPenUp(korvane::IGraphic& graphic, TemporaryGraphicSet& set) {
    AddPieces(set, ReadVertexChain(graphic), PenFlags::AllDown);
}

}  // namespace vantric
