#include "pier/symbol_builder.h"

#include <optional>
#include <string>

#include "each_child.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/vertices.h"
#include "pier/pier_properties.h"
#include "pier/pier_symbol.h"
#include "platform/kit/dropped_failure.h"

namespace pier {

namespace {

using korvane::GraphicPtr;
using korvane::Point2;
using korvane::Variant;
using korvane::platform::SkipOnFailure;

// Pure red as the host's colour value R + 256 G + 65536 B.
constexpr std::int32_t kRedPen = 255;
// The torsion marks make child 1 (the triangle, when the pier has no host
// data) half as large, about its first vertex.
constexpr std::int32_t kShrunkForTorsion = 1;
constexpr double kTorsionShrink = 0.5;

// One piece, statement by statement: a statement the host refuses is
// skipped and the next one runs. A piece that could not be made at all has
// nothing for the others to act on.
void MakePiece(const GraphicPtr& pier, const SymbolPiece& piece, Point2 at) {
    const std::string during = std::string("build the ") + piece.name;
    GraphicPtr made;
    const bool added = SkipOnFailure(during, [&] {
        const korvane::GraphicsPtr children = pier->Graphics();
        if (piece.shape == PieceShape::Circle) {
            const SymbolVertex& centre = piece.vertices.at(0);
            const SymbolVertex& onCircle = piece.vertices.at(1);
            made = children->AddCircle(centre.x, centre.y, 0, onCircle.x, onCircle.y, 0);
        } else {
            made = children->Add(korvane::kKindGraphic, "");
        }
    });
    if (!added || !made) return;

    SkipOnFailure(during, [&] { made->SetChildFlag(korvane::kTrue); });
    if (piece.solid) {
        SkipOnFailure(during, [&] { WriteProperty(made, "BrushStyle", Variant("Solid")); });
    }
    if (piece.redPenWidth > 0) {
        SkipOnFailure(during, [&] { WriteProperty(made, "PenColor", Variant(kRedPen)); });
        SkipOnFailure(during, [&] { WriteProperty(made, "PenWidth", Variant(piece.redPenWidth)); });
    }
    if (piece.shape != PieceShape::Circle) {
        for (const SymbolVertex& v : piece.vertices) {
            SkipOnFailure(
                during, [&] { made->Vertices()->Add(v.x, v.y, 0, korvane::ToBool16(v.penDown)); });
        }
        if (piece.shape == PieceShape::ClosedPolygon) {
            SkipOnFailure(during, [&] { made->Vertices()->CloseFigure(); });
        }
    }
    SkipOnFailure(during, [&] { made->Move(at.x, at.y, 0); });
}

// Drops every child but host data by `drop`, and shrinks child 1. A move
// and a shrink that fail are each skipped.
void DropForTorsion(const GraphicPtr& pier, double drop) {
    constexpr const char* kDuring = "make room for the torsion marks";
    ForEachChild(pier, kDuring, [&](std::int32_t index, const GraphicPtr& child) {
        if (child->TypeName() == kDataTypeName) return;
        SkipOnFailure(kDuring, [&] { child->Move(0, -drop, 0); });
        if (index == kShrunkForTorsion) {
            SkipOnFailure(kDuring,
                          [&] { child->Scale(kTorsionShrink, kTorsionShrink, 1.0, std::nullopt); });
        }
    });
}

}  // namespace

bool BuildPierSymbol(const GraphicPtr& pier, std::int16_t pierType, Point2 worldOrigin) {
    if (pierType < 0 || pierType > 2) return true;

    double size = 0;
    try {
        size = ReadFiniteDouble(pier, kPierSize);
    } catch (...) {
        korvane::platform::RecordDroppedFailure("read the pier's size");
        return false;
    }
    std::int16_t torsionFree = 0;
    SkipOnFailure("read the pier's torsion", [&] { torsionFree = ReadInt16(pier, kTorsionFree); });
    // The pieces go to vertex 0 as the pier's own coordinates give it.
    Point2 at = worldOrigin;
    SkipOnFailure("read the pier's position", [&] {
        const korvane::VertexPtr vertex = pier->Vertices()->Item(0);
        at = {vertex->X(), vertex->Y()};
    });

    for (const SymbolPiece& piece : PierSymbol(pierType, size, torsionFree)) {
        MakePiece(pier, piece, at);
    }
    if (DropsForTorsion(pierType, torsionFree)) DropForTorsion(pier, TorsionDrop(size));
    return true;
}

}  // namespace pier
