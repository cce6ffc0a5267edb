/*
 * Reads a graphic's vertices into a VertexChain and writes pieces of such chains back as new
 * graphics of a TemporaryGraphicSet. PiecesAtPenUp splits a chain at its pen-up vertices. Each
 * piece becomes one new graphic made through the set's AddNew.
 */
#include "vertex_chain.h"

#include "host_model/graphic.h"
#include "host_model/vertices.h"

namespace vantric {

VertexChain ReadVertexChain(korvane::IGraphic& graphic) {
    const korvane::VerticesPtr vertices = graphic.Vertices();
    // Vertices are switched out of world coordinates before any vertex is read.
    vertices->SetUseWorld(korvane::kFalse);
    const std::int32_t count = vertices->Count();
    VertexChain chain;
    // A negative count from the host reserves nothing, and the loop then runs zero times.
    chain.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (std::int32_t i = 0; i < count; ++i) {
        const korvane::VertexPtr vertex = vertices->Item(i);
        chain.push_back({vertex->X(), vertex->Y(), korvane::IsTrue(vertex->PenDown())});
    }
    return chain;
}

std::vector<PieceRange> PiecesAtPenUp(const VertexChain& chain) {
    std::vector<PieceRange> pieces;
    const std::size_t n = chain.size();
    // The scan starts at vertex 1, so vertex 0's flag is never read.
    std::size_t k = 1;
    while (k < n && !chain[k].penDown) ++k;
    while (k < n) {
        std::size_t j = k;
        while (j < n && chain[j].penDown) ++j;
        // A piece runs from the vertex before its first pen-down vertex to its last pen-down one.
        // For example, flags D D U D D U U D give the pieces 0–1, 2–4 and 6–7.
        pieces.push_back({k - 1, j - 1});
        k = j;
        while (k < n && !chain[k].penDown) ++k;
    }
    return pieces;
}

void AddPiece(TemporaryGraphicSet& set, const VertexChain& chain, PieceRange range,
              PenFlags flags) {
    const korvane::VerticesPtr vertices = set.AddNew()->Vertices();
    for (std::size_t i = range.first; i <= range.last; ++i) {
        // With AllDown, every copied vertex is written pen-down, including a piece's first vertex
        // that was pen-up in the chain.
        const bool penDown = flags == PenFlags::AllDown || chain[i].penDown;
        vertices->Add(chain[i].x, chain[i].y, 0, korvane::ToBool16(penDown));
    }
}

void AddPieces(TemporaryGraphicSet& set, const VertexChain& chain, PenFlags flags) {
    for (const PieceRange& piece : PiecesAtPenUp(chain)) AddPiece(set, chain, piece, flags);
}

void AddWholeChain(TemporaryGraphicSet& set, const VertexChain& chain) {
    // This also keeps size() - 1 from wrapping on an empty chain.
    if (chain.size() < 2) return;
    AddPiece(set, chain, {0, chain.size() - 1}, PenFlags::AllDown);
}

}  // namespace vantric
