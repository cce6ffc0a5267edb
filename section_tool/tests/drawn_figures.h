#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/kinds/circles.h"
#include "host/kinds/outlines.h"
#include "host/model/drawing.h"

namespace vantric::testing {

// The rounded pi of the tool's converters.
inline constexpr double kPi = 3.14159265359;

// The area of a circle's polygon: 60 chords per turn.
double CirclePolygonArea(double r);

// Draws lines, circles, arcs and outlines into the stand-in host's drawing,
// every point moved by (dx, dy).
struct Sketch {
    korvane::host::Drawing& drawing;
    double dx = 0;
    double dy = 0;

    korvane::Point2 At(double x, double y) const { return {x + dx, y + dy}; }
    void Line(double x1, double y1, double x2, double y2);
    void Rectangle4Lines(double x0, double y0, double x1, double y1);
    void Circle(double cx, double cy, double r);
    void Arc(double cx, double cy, double r, double start, double end);
    void Outline(const std::vector<korvane::host::kinds::Piece>& pieces);
};

// Figures whose boundaries have vertices at many heights and that are
// everyday drawings: each drawn as a user draws it from separate graphics
// (for the closed-area pick) and as one closed graphic (for the
// closed-graphic pick), both bounding the same polygons.
struct DrawnFigure {
    std::string name;
    void (*draw)(Sketch&);
    void (*drawClosed)(Sketch&);
    double area;  // of the polygons drawn
    // Points in the figure's own coordinates: inside the material (several
    // level with a vertex or an edge), and on the closed graphic's outline.
    std::vector<korvane::Point2> inside;
    std::vector<korvane::Point2> onOutline;
};

const std::vector<DrawnFigure>& DrawnFigures();

void PrintTo(const DrawnFigure& figure, std::ostream* os);

}  // namespace vantric::testing
