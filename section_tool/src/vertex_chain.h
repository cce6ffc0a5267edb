#pragma once

#include <cstddef>
#include <vector>

#include "host_model/fwd.h"
#include "vantric/temporary_graphic_set.h"

namespace vantric {

// A graphic's vertices as the boundary readers see them: drawing
// coordinates and the pen-down flag. A vertex with the flag clear starts a
// new piece (the pen is lifted on the way to it).
struct ChainVertex {
    double x = 0;
    double y = 0;
    bool penDown = true;
};
using VertexChain = std::vector<ChainVertex>;

// Reads every vertex, after switching the graphic's vertices to drawing
// coordinates (SetUseWorld false).
VertexChain ReadVertexChain(korvane::IGraphic& graphic);

// Vertices first to last (inclusive) of a chain.
struct PieceRange {
    std::size_t first = 0;
    std::size_t last = 0;
};

// The connected pieces: each starts at the vertex before a pen-down vertex
// and runs while the flags stay down. Vertex 0's own flag is never read, and
// a pen-up vertex followed by another pen-up vertex starts no piece, so every
// piece has two vertices or more.
std::vector<PieceRange> PiecesAtPenUp(const VertexChain& chain);

enum class PenFlags {
    AllDown,    // every copied vertex pen-down: one simple chain
    AsInChain,  // each copied vertex keeps its own flag
};

// A new graphic of the set holding vertices first to last of the chain (z 0).
void AddPiece(TemporaryGraphicSet& set, const VertexChain& chain, PieceRange range, PenFlags flags);

// One new graphic per piece of the chain.
void AddPieces(TemporaryGraphicSet& set, const VertexChain& chain, PenFlags flags);

// The whole chain as one new graphic, every vertex pen-down; nothing for a
// chain of fewer than two vertices.
void AddWholeChain(TemporaryGraphicSet& set, const VertexChain& chain);

}  // namespace vantric
