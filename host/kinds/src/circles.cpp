/*
 * Builds circle, ellipse and arc geometries and adds them to a drawing as "CIRCLE" and "ARC"
 * graphics. Every factory funnels into EllipticalArc, which stores the centre, an axis point at
 * the radius along axisAngle, the ratio and the parameter range; PointAt evaluates that parametric
 * form. AddCircle and AddArc check the geometry and style first, then inside Build set the host's
 * circle, the closed flag and, through WriteStyle, the "BrushStyle" property with optional
 * children. Those children are a wide-line outline sampled from the figure and, for full figures
 * only, hatch chords.
 */
#include "host/kinds/circles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphic_writer.h"
#include "host/kinds/info_values.h"
#include "host/kinds/kind_error.h"
#include "host_model/graphic.h"
#include "path_geometry.h"

namespace korvane::host::kinds {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Outlines of wide lines and hatch chords follow the figure with this many
// segments per turn; they are drawn pieces, not the figure itself.
constexpr int kSegmentsPerTurn = 128;
// Angles typed as 0 and 6.28318530718 still make a full turn.
constexpr double kFullTurnSlack = 1e-9;
// Hatch chords run parallel to the first axis, this fraction of the second
// semi-axis apart.
constexpr double kHatchSpacing = 0.25;

// Only the ratio's sign is checked here; the radius is folded into axisPoint, so it is covered
// only by the finiteness check.
void RequireUsable(const CircleGeometry& g, const char* what) {
    RequireFinite({{g.centre.x, g.centre.y}, {g.axisPoint.x, g.axisPoint.y}}, what);
    RequireFinite(g.ratio, what);
    RequireFinite(g.start, what);
    RequireFinite(g.end, what);
    if (g.ratio < 0) throw KindError(std::string(what) + " needs a ratio of 0 or more");
}

// The drawn parameter range, start before end.
double DrawnStart(const CircleGeometry& g) {
    // A reversed range is moved back one turn so the arc still runs counter-clockwise, e.g. start
    // 5, end 1 becomes about -1.283 to 1, a span of about 2.283.
    return g.start > g.end ? g.start - kTurn : g.start;
}

std::vector<Point2> FigurePoints(const CircleGeometry& g, double start, double end) {
    // The segment count scales with the span and is at least 1, e.g. a half turn gives 64 segments
    // (65 points), and a zero span gives 2 equal points.
    const int segments =
        std::max(1, static_cast<int>(std::ceil((end - start) / kTurn * kSegmentsPerTurn)));
    std::vector<Point2> points;
    for (int k = 0; k <= segments; ++k) {
        points.push_back(PointAt(g, start + (end - start) * k / segments));
    }
    return points;
}

std::vector<Piece> HatchChords(const CircleGeometry& g) {
    std::vector<Piece> chords;
    // The values of s are -0.75 to 0.75 in steps of 0.25, giving 7 chords; the 1e-12 margin keeps
    // s = 1 out, where the chord would shrink to a point.
    for (double s = -1 + kHatchSpacing; s < 1 - 1e-12; s += kHatchSpacing) {
        const double t = std::asin(s);
        // The parameters t and pi - t share sin t but have opposite cos t, so each chord is
        // parallel to the first axis, offset by s along the second semi-axis.
        chords.push_back({PointAt(g, t), PointAt(g, std::numbers::pi - t)});
    }
    return chords;
}

void WriteStyle(Drawing& drawing, GraphicId id, const CircleGeometry& g, double start, double end,
                bool closed, const CircleStyle& style, bool patterned) {
    // "BrushStyle" is always written; the cosmetic outline child is added before the hatch child,
    // so it is child 0 whenever it exists.
    SetProperty(drawing, id, "BrushStyle", Variant(style.brushStyle));
    if (style.cosmeticWidth > 0) {
        AddInfoChild(drawing, id, kInfoLineWidthCosmetic,
                     StrokeOutline(FigurePoints(g, start, end), closed, style.cosmeticWidth), true);
    }
    if (patterned && style.brushStyle != "None" && style.brushStyle != "Solid") {
        AddInfoChild(drawing, id, kInfoBrushPattern, HatchChords(g), false);
    }
}

void RequireStyle(const CircleStyle& style) {
    RequireFinite(style.cosmeticWidth, "a cosmetic width");
    if (style.cosmeticWidth < 0) throw KindError("a cosmetic width cannot be negative");
    if (style.brushStyle.empty()) throw KindError("a circle's \"BrushStyle\" needs a name");
}

}  // namespace

CircleGeometry Circle(Point2 centre, double radius) {
    return Ellipse(centre, radius, 1.0, 0.0);
}

CircleGeometry Ellipse(Point2 centre, double radius, double ratio, double axisAngle) {
    return EllipticalArc(centre, radius, ratio, axisAngle, 0.0, kTurn);
}

CircleGeometry CircularArc(Point2 centre, double radius, double startAngle, double endAngle) {
    return EllipticalArc(centre, radius, 1.0, 0.0, startAngle, endAngle);
}

CircleGeometry EllipticalArc(Point2 centre, double radius, double ratio, double axisAngle,
                             double start, double end) {
    CircleGeometry g;
    g.centre = {centre.x, centre.y, 0};
    g.axisPoint = {centre.x + radius * std::cos(axisAngle), centre.y + radius * std::sin(axisAngle),
                   0};
    g.ratio = ratio;
    g.start = start;
    g.end = end;
    return g;
}

Point2 PointAt(const CircleGeometry& g, double t) {
    const double ax = g.axisPoint.x - g.centre.x;
    const double ay = g.axisPoint.y - g.centre.y;
    const double c = std::cos(t);
    const double s = std::sin(t) * g.ratio;
    // perp(a) is (-ay, ax). For centre (0,0), axis point (2,0), ratio 0.5 and t = pi/2, this gives
    // (0, 1).
    return {g.centre.x + ax * c - ay * s, g.centre.y + ay * c + ax * s};
}

GraphicId AddCircle(Drawing& drawing, const CircleGeometry& geometry, const CircleStyle& style,
                    const GraphicOptions& options) {
    RequireUsable(geometry, "a circle");
    RequireStyle(style);
    CircleGeometry full = geometry;
    // A circle ignores the caller's range and is always drawn as the full 0..2pi turn.
    full.start = 0;
    full.end = kTurn;
    return Build(drawing, "CIRCLE", options, [&](GraphicId id) {
        drawing.SetCircle(id, full);
        drawing.Graphic(id)->SetClosed(kTrue);
        WriteStyle(drawing, id, full, 0, kTurn, true, style, true);
    });
}

GraphicId AddArc(Drawing& drawing, const CircleGeometry& geometry, const CircleStyle& style,
                 const GraphicOptions& options) {
    RequireUsable(geometry, "an arc");
    RequireStyle(style);
    const double start = DrawnStart(geometry);
    // A span within 1e-9 of a turn counts as full, so 0 to 6.28318530718 closes the arc.
    const bool full = geometry.end - start >= kTurn - kFullTurnSlack;
    return Build(drawing, "ARC", options, [&](GraphicId id) {
        // The end points go in before the geometry: the host fixes a
        // figure's vertices once it has one, and sets only its centre.
        const Point2 centre{geometry.centre.x, geometry.centre.y};
        WritePieces(drawing, id,
                    {{centre, PointAt(geometry, start), PointAt(geometry, geometry.end)}}, false);
        drawing.SetCircle(id, geometry);
        if (full) drawing.Graphic(id)->SetClosed(kTrue);
        WriteStyle(drawing, id, geometry, start, geometry.end, full, style, false);
    });
}

}  // namespace korvane::host::kinds
