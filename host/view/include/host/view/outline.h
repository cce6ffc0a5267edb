#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/model/graphic_record.h"
#include "host/model/graphic_store.h"
#include "host_model/geometry_types.h"

namespace korvane::host {

// One connected piece of an outline. A closed path also runs from its last
// point back to its first.
struct OutlinePath {
    std::vector<Point2> points;
    bool closed = false;
    // The circle, ellipse or arc whose TessellateCircle the points are (less
    // the last point of a whole figure), for readers that keep the figure
    // rather than its hundreds of points.
    std::optional<CircleGeometry> curve;
};

// A point graphic, drawn as a dot centred on the point. size is the dot's
// diameter in world units, 0 for the host's default size in pixels.
struct OutlineMarker {
    Point2 centre;
    double size = 0;
};

// A text drawn as a string at its anchor (a text without an outline).
struct OutlineLabel {
    Point2 anchor;
    std::string text;
};

// The drawable pieces of one graphic, without those of its children.
struct OutlinePart {
    GraphicId id = kNoGraphic;
    // 0 for the graphic the outline was made for, 1 for its children, ...
    int depth = 0;
    std::vector<OutlinePath> paths;
    std::vector<OutlineMarker> markers;
    std::optional<OutlineLabel> label;
};

// The geometry of a graphic with its descendants, as pictures draw it and as
// picks test it: the graphic's part first, then each child's, depth first in
// child order, so that the parts of one subtree follow each other.
struct Outline {
    std::vector<OutlinePart> parts;

    // The box around every path point, every marker's dot and every label's
    // anchor; nothing when the outline has no geometry.
    std::optional<Extents> Bounds() const;
};

// Widens the box (made when there is none yet) to take in the square of
// half-side `half` centred on the point.
void Widen(std::optional<Extents>& box, Point2 centre, double half);

// Circles, ellipses and arcs become polylines with this many segments per
// full turn: the chord of a segment lies within r·(1 - cos(π/256)), about
// 7.5e-5 of the radius, of the true curve, well below a pixel at any zoom at
// which the curve fits on the screen.
inline constexpr int kSegmentsPerTurn = 256;

// Vertex chains are cut at pen-up vertices (a vertex whose pen-down flag is
// clear starts a new piece); the closed flag closes each piece. Children of
// type "DATA" carry no geometry. Curves, polylines, double lines, walls,
// regions and texts are drawn by their children (the computed polyline, the
// pieces, the text outline) and by their own vertices only when they have
// none; every other graphic, parametric ones included, by its own vertices
// and its children. "KRV30POINT" graphics and lone vertices are markers sized
// by the property "$POINTSIZE". An unknown graphic gives an empty outline.
Outline OutlineOf(const GraphicStore& store, GraphicId id);

// The points of a circle, ellipse or arc from start to end (a start past the
// end is taken one turn earlier), both ends included. Angles that still run
// backwards, or over more than a turn, give the whole figure once.
std::vector<Point2> TessellateCircle(const CircleGeometry& circle);

}  // namespace korvane::host
