#include "pier/pier_symbol.h"

#include <cmath>

namespace pier {

namespace {

// Red pen widths of the torsion marks and of the clamp's block edges.
constexpr double kTorsionMarkPen = 0.02;
constexpr double kBlockEdgePen = 0.03;

// Every expression below is written in the order of operations the symbols
// were always computed with (S / 4 + S * c, not S * c + S / 4; -S - S / 4,
// not -1.25 * S), so that the vertices agree bit for bit.

void AddTriangle(std::vector<SymbolPiece>& pieces, double s, double c) {
    pieces.push_back({.name = "dot",
                      .shape = PieceShape::Circle,
                      .vertices = {{0, 0}, {s / 5, 0}},
                      .solid = true});
    pieces.push_back({.name = "triangle",
                      .shape = PieceShape::ClosedPolygon,
                      .vertices = {{0, 0}, {s * c, -s}, {-s * c, -s}}});
}

void AddGroundBar(std::vector<SymbolPiece>& pieces, double s, double c) {
    const double x = s / 4 + s * c;
    const double bottom = -s - s / 4;
    pieces.push_back({.name = "ground bar",
                      .shape = PieceShape::ClosedPolygon,
                      .vertices = {{x, -s}, {x, bottom}, {-x, bottom}, {-x, -s}},
                      .solid = true});
}

void AddWheels(std::vector<SymbolPiece>& pieces, double s, double c) {
    const double r = s / 6;
    const double y = -s - r;
    pieces.push_back({.name = "right wheel",
                      .shape = PieceShape::Circle,
                      .vertices = {{s * c - 1.5 * r, y}, {s * c - 0.5 * r, y}}});
    pieces.push_back({.name = "left wheel",
                      .shape = PieceShape::Circle,
                      .vertices = {{1.5 * r - s * c, y}, {2.5 * r - s * c, y}}});
}

// Two strokes, along the beam line and parallel to it above: the pen is up
// on the way to the second.
void AddTorsionMarks(std::vector<SymbolPiece>& pieces, double s) {
    const double x = s / 2.5;
    const double top = s / 2.7;
    pieces.push_back({.name = "torsion marks",
                      .shape = PieceShape::OpenPolygon,
                      .vertices = {{-x, 0}, {x, 0}, {x, top, false}, {-x, top}},
                      .redPenWidth = kTorsionMarkPen});
}

void AddUprightBar(std::vector<SymbolPiece>& pieces, double s) {
    const double x = s * 1.5 / 6;
    const double y = s * 1.5 / 2;
    pieces.push_back({.name = "upright bar",
                      .shape = PieceShape::ClosedPolygon,
                      .vertices = {{x, y}, {x, -y}, {-x, -y}, {-x, y}},
                      .solid = true});
}

// The clamp free to twist: the bar split at the beam line, each half with a
// red edge towards the gap.
void AddSplitBar(std::vector<SymbolPiece>& pieces, double s) {
    const double x = 1.7 * s / 6;
    const double y = 0.75 * s;
    const double gap = s / 2.7 / 2;
    pieces.push_back({.name = "upper block",
                      .shape = PieceShape::ClosedPolygon,
                      .vertices = {{x, y}, {-x, y}, {-x, gap}, {x, gap}},
                      .solid = true});
    pieces.push_back({.name = "upper edge",
                      .shape = PieceShape::OpenPolygon,
                      .vertices = {{-x, gap}, {x, gap}},
                      .redPenWidth = kBlockEdgePen});
    pieces.push_back({.name = "lower block",
                      .shape = PieceShape::ClosedPolygon,
                      .vertices = {{x, -y}, {-x, -y}, {-x, -gap}, {x, -gap}},
                      .solid = true});
    pieces.push_back({.name = "lower edge",
                      .shape = PieceShape::OpenPolygon,
                      .vertices = {{-x, -gap}, {x, -gap}},
                      .redPenWidth = kBlockEdgePen});
}

}  // namespace

double TriangleSlope() {
    static const double slope = std::tan(kSymbolPi / 6);
    return slope;
}

std::vector<SymbolPiece> PierSymbol(std::int16_t pierType, double size, std::int16_t torsionFree) {
    const double c = TriangleSlope();
    std::vector<SymbolPiece> pieces;
    switch (pierType) {
        case 0:
        case 1:
            AddTriangle(pieces, size, c);
            if (pierType == 0) {
                AddGroundBar(pieces, size, c);
            } else {
                AddWheels(pieces, size, c);
            }
            if (torsionFree == 1) AddTorsionMarks(pieces, size);
            break;
        case 2:
            if (torsionFree == 0) {
                AddUprightBar(pieces, size);
            } else {
                AddSplitBar(pieces, size);
            }
            break;
        default:
            break;
    }
    return pieces;
}

bool DropsForTorsion(std::int16_t pierType, std::int16_t torsionFree) {
    return (pierType == 0 || pierType == 1) && torsionFree == 1;
}

double TorsionDrop(double size) {
    return size / 2.7 / 2;
}

}  // namespace pier
