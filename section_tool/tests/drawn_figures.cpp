/*
 * Builds the table of test figures, each with two drawing functions that put the same polygons
 * into a drawing: one from separate lines and arcs, and one from closed outlines. Each figure also
 * carries its expected area and sample points. Sketch passes every coordinate through At, which
 * adds dx and dy, before handing it to the kinds add calls, so any figure can be drawn anywhere.
 * DrawnFigures builds the table on its first call and returns the same reference after that.
 */
#include "drawn_figures.h"

#include <cmath>

namespace vantric::testing {

namespace kinds = korvane::host::kinds;
using korvane::Point2;

double CirclePolygonArea(double r) {
    // Area of the regular 60-gon inscribed in a circle of radius r, as 60 triangles of
    // 0.5·r²·sin(2π/60). For r = 10 this is 3000·sin(0.10472) ≈ 313.58, a little under π·100 ≈
    // 314.16.
    return 0.5 * 60 * r * r * std::sin(2 * kPi / 60);
}

void Sketch::Line(double x1, double y1, double x2, double y2) {
    kinds::AddLine(drawing, At(x1, y1), At(x2, y2));
}

void Sketch::Rectangle4Lines(double x0, double y0, double x1, double y1) {
    // Each line starts where the previous one ended, so the fourth line closes the loop at (x0,
    // y0).
    Line(x0, y0, x1, y0);
    Line(x1, y0, x1, y1);
    Line(x1, y1, x0, y1);
    Line(x0, y1, x0, y0);
}

void Sketch::Circle(double cx, double cy, double r) {
    kinds::AddCircle(drawing, kinds::Circle(At(cx, cy), r));
}

void Sketch::Arc(double cx, double cy, double r, double start, double end) {
    kinds::AddArc(drawing, kinds::CircularArc(At(cx, cy), r, start, end));
}

void Sketch::Outline(const std::vector<kinds::Piece>& pieces) {
    // The copy leaves the caller's pieces untouched, including shared constants such as kPlate,
    // while every point is moved.
    std::vector<kinds::Piece> moved = pieces;
    for (kinds::Piece& piece : moved) {
        for (Point2& p : piece) p = At(p.x, p.y);
    }
    kinds::AddOutline(drawing, moved, true);
}

namespace {

// Used both as draw and as drawClosed, because one circle graphic already is the closed boundary.
void Circle(Sketch& s) {
    s.Circle(2, 3, 10);
}

// A point of an equal-leg angle 20 x 20 x 4 (corner at the origin, legs
// along +x and +y), turned by 30 degrees about (-5, -8).
Point2 OnAngle(Point2 p) {
    // Rotation by π/6 followed by a shift of (-5, -8); for example, (20, 0) maps to (-5 +
    // 20·0.866, -8 + 20·0.5) = (12.32, 2).
    const double c = std::cos(kPi / 6);
    const double n = std::sin(kPi / 6);
    return {-5 + p.x * c - p.y * n, -8 + p.x * n + p.y * c};
}

void RotatedAngle(Sketch& s) {
    kinds::Piece angle;
    // The first point is repeated at the end so the piece returns to its start.
    for (const Point2 p : {Point2{0, 0}, {20, 0}, {20, 4}, {4, 4}, {4, 20}, {0, 20}, {0, 0}}) {
        angle.push_back(OnAngle(p));
    }
    s.Outline({angle});
}

// A slot of two lines and two half-circle arcs of radius 5 round (-10, 0)
// and (10, 0); each half turn has 30 chords.
void Slot(Sketch& s) {
    s.Line(-10, -5, 10, -5);
    // The right half turn runs from (10, -5) up to (10, 5), joining the ends of the two lines.
    s.Arc(10, 0, 5, -kPi / 2, kPi / 2);
    s.Line(10, 5, -10, 5);
    s.Arc(-10, 0, 5, kPi / 2, 3 * kPi / 2);
}

// The slot's polygon as one closed outline, its half circles of 30 chords.
void SlotOutline(Sketch& s) {
    kinds::Piece slot;
    for (const double cx : {10.0, -10.0}) {
        // The right half starts at the bottom and the left half at the top, so the 31 points of
        // each half (k = 0..30, giving 30 chords) continue counterclockwise, and the jumps between
        // the halves are the straight sides.
        const double start = cx > 0 ? -kPi / 2 : kPi / 2;
        for (int k = 0; k <= 30; ++k) {
            const double t = start + k * kPi / 30;
            slot.push_back({cx + 5 * std::cos(t), 5 * std::sin(t)});
        }
    }
    s.Outline({slot});
}

const kinds::Piece kPlate{{-15, -10}, {15, -10}, {15, 10}, {-15, 10}, {-15, -10}};
const kinds::Piece kHole{{-2, -3}, {8, -3}, {8, 3}, {-2, 3}, {-2, -3}};

void PlateWithAHole(Sketch& s) {
    s.Rectangle4Lines(-15, -10, 15, 10);
    s.Outline({kHole});
}

void PlateWithAHoleOutline(Sketch& s) {
    s.Outline({kPlate, kHole});
}

}  // namespace

const std::vector<DrawnFigure>& DrawnFigures() {
    // Area checks: the slot is a 20×10 rectangle (200) plus two 30-chord halves of radius 5, each
    // 15·25·sin(π/30). The angle is 20×4 plus the 16×4 upper leg, which gives 144. The plate is
    // 600 minus the 10×6 hole, which gives 540.
    static const std::vector<DrawnFigure> figures{
        {"Circle",
         &Circle,
         &Circle,
         CirclePolygonArea(10),
         {{2, 3}, {8, -1}, {-4, 8}},
         {{12, 3}, {2, 13}}},
        {"SlotOfLinesAndArcs",
         &Slot,
         &SlotOutline,
         200 + 30 * 25 * std::sin(kPi / 30),
         {{0, 0}, {12, 2.5}, {-12, -3.5}},
         {{0, -5}, {15, 0}}},
        {"RotatedAngle",
         &RotatedAngle,
         &RotatedAngle,
         20 * 4 + 16 * 4,
         {OnAngle({10, 2}), OnAngle({2, 12}), OnAngle({2, 2}), {-3, OnAngle({4, 4}).y}},
         {OnAngle({20, 0}), OnAngle({0, 10})}},
        {"RectangleWithAHole",
         &PlateWithAHole,
         &PlateWithAHoleOutline,
         30 * 20 - 10 * 6,
         {{-10, 0}, {11.5, -3}, {3, 6}},
         {{0, -10}, {8, 0}}},
    };
    return figures;
}

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const DrawnFigure& figure, std::ostream* os) {
    *os << figure.name;
}

}  // namespace vantric::testing
