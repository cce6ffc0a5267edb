#pragma once

#include <cstdint>
#include <vector>

namespace pier {

// The rounded pi the pier symbols have always been drawn with, and the slope
// tan(pi / 6) of the triangle's sides made from it. Symbols in drawings made
// earlier depend on it bit for bit, so it is kept instead of the library's
// pi.
inline constexpr double kSymbolPi = 3.14159265;
double TriangleSlope();

enum class PieceShape { OpenPolygon, ClosedPolygon, Circle };

struct SymbolVertex {
    double x = 0;
    double y = 0;
    // A vertex with the pen up starts a new stroke.
    bool penDown = true;
    bool operator==(const SymbolVertex&) const = default;
};

// One piece of a support symbol, in the symbol's own coordinates: the pier's
// vertex 0 at the origin, x to the right, y up, in drawing units.
struct SymbolPiece {
    // What the piece is, for messages: "ground bar", "left wheel", ...
    const char* name = "";
    PieceShape shape = PieceShape::OpenPolygon;
    // A polygon's vertices in order; a circle's centre and then a point on
    // it. A closed polygon lists its first vertex once.
    std::vector<SymbolVertex> vertices;
    // Filled with a solid brush.
    bool solid = false;
    // Drawn with a red pen of this width (drawing units); 0 keeps the
    // default pen.
    double redPenWidth = 0;
};

// The pieces of the support symbol of a pier, in the order they are made:
// type 0 a triangle on a ground bar, 1 a triangle on two wheels, 2 an
// upright bar (clamp). Torsion 1 adds the torsion marks above types 0 and 1;
// any non-zero torsion splits the bar of type 2 into two blocks with red
// edges. Other types have no pieces. Size 0 makes every piece a point at the
// origin.
std::vector<SymbolPiece> PierSymbol(std::int16_t pierType, double size, std::int16_t torsionFree);

// Types 0 and 1 free to twist (torsion exactly 1) make room for their
// torsion marks: every piece but host data drops by TorsionDrop(size), and
// child 1 shrinks to half its size.
bool DropsForTorsion(std::int16_t pierType, std::int16_t torsionFree);
double TorsionDrop(double size);

}  // namespace pier
