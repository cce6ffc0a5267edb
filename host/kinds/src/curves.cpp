/*
 * Turns a list of through-points, or ready-made pieces, into a curve or polyline graphic. Each
 * entry point checks its input and stroke style first. Build then creates the graphic, and its
 * fill callback writes the given points as the graphic's own vertices. The callback adds one child
 * holding the drawn line and then a group child holding the stroke, always in that order.
 */
#include "host/kinds/curves.h"

#include "graphic_writer.h"
#include "host/kinds/info_values.h"
#include "host/kinds/kind_error.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "path_geometry.h"
#include "smooth_curve.h"

namespace korvane::host::kinds {

namespace {

// Segments of the computed polyline between two given points of a curve.
constexpr int kSegmentsPerSpan = 16;

// A width of exactly 0 passes this check, and AddStroke later reads it as a request for the
// hairline marker instead of an outline.
void RequireStyle(const StrokeStyle& style) {
    RequireFinite(style.cosmeticWidth, "a cosmetic width");
    if (style.cosmeticWidth < 0) throw KindError("a cosmetic width cannot be negative");
}

// Child 1: a group whose child 0 is the stroke, either the outline of the
// area a cosmetic-width line covers or an empty hairline marker.
void AddStroke(Drawing& drawing, GraphicId owner, const std::vector<Piece>& line, bool closed,
               const StrokeStyle& style) {
    const GraphicId group = drawing.AddGraphicOfType(owner, kKindGroup, "GRAPHIC");
    drawing.Graphic(group)->SetChildFlag(kTrue);
    // RequireStyle has already rejected negative widths, so this branch is taken only for a width
    // of 0.
    if (style.cosmeticWidth <= 0) {
        AddInfoChild(drawing, group, kInfoLineWidthNormal, {}, false);
        return;
    }
    std::vector<Piece> outline;
    for (const Piece& piece : line) {
        // An open piece yields one closed band and a closed piece yields an outer and an inner
        // loop; all of them go into the single stroke child.
        for (Piece& chain : StrokeOutline(piece, closed, style.cosmeticWidth)) {
            outline.push_back(std::move(chain));
        }
    }
    AddInfoChild(drawing, group, kInfoLineWidthCosmetic, outline, true);
}

}  // namespace

GraphicId AddCurve(Drawing& drawing, const std::vector<Point2>& through, bool closed,
                   const StrokeStyle& style, const GraphicOptions& options) {
    RequireFinite(through, "a curve");
    RequireStyle(style);
    // Repeats are dropped before counting, so an open {A, A, B} counts as two points, and a closed
    // {A, B, A} counts as two and is rejected.
    const std::vector<Point2> points = Simplified(through, closed);
    if (points.size() < (closed ? 3u : 2u)) {
        throw KindError(closed ? "a closed curve needs three distinct points or more"
                               : "a curve needs two distinct points or more");
    }
    // The line child and the stroke are built from this smoothed line, while the simplified
    // through-points stay as the graphic's own vertices.
    const Piece polyline = SmoothCurve(points, closed, kSegmentsPerSpan);
    return Build(drawing, "KRV30CURVE", options, [&](GraphicId id) {
        WritePieces(drawing, id, {points}, closed);
        AddChild(drawing, id, {polyline}, closed);
        AddStroke(drawing, id, {polyline}, closed, style);
    });
}

GraphicId AddPolyline(Drawing& drawing, const std::vector<Piece>& pieces, bool closed,
                      const StrokeStyle& style, const GraphicOptions& options) {
    RequireStyle(style);
    // Unlike AddCurve, this does not simplify the pieces, so repeated points still count toward
    // the two-point minimum of each piece.
    if (pieces.empty()) throw KindError("a polyline needs at least one piece");
    for (const Piece& piece : pieces) {
        if (piece.size() < 2) throw KindError("every piece of a polyline needs two points or more");
        RequireFinite(piece, "a polyline");
    }
    return Build(drawing, "KRV50Polyline", options, [&](GraphicId id) {
        WritePieces(drawing, id, pieces, closed);
        AddChild(drawing, id, pieces, closed);
        AddStroke(drawing, id, pieces, closed, style);
    });
}

}  // namespace korvane::host::kinds
