/*
 * Writes one top-level graphic and everything below it through a DXF file writer. ExportGraphic
 * picks the tool layer once and hands it to Exporter::Visit. Visit recurses through children with
 * that layer and the inherited pen, choosing by type name how each graphic is written: conic,
 * text, point, spline, polyline, hatch or plain vertex chains. Each entity written goes through
 * Count, which tallies it per layer in the result. A conic's fill only adds a warning, and data
 * graphics are skipped at every level.
 */
#include "graphic_export.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "curve_spline.h"
#include "entity_graphics.h"
#include "export_layers.h"
#include "host_model/host_error.h"

namespace korvane::host::dxf {

namespace {

// kDegree turns radians back into the degrees that arc entities store.
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;
// A ratio this close to 1 is a circle.
constexpr double kCircleRatio = 1e-12;

// A vertex chain cut at its pen-up vertices.
struct Piece {
    std::vector<Point2> points;
    bool closed = false;
};

// A new piece starts at the first vertex and at each pen-up vertex. Vertices A B (down), C (up), D
// E give [A, B] and [C, D, E].
std::vector<Piece> PiecesOf(const GraphicRecord& graphic) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < graphic.vertices.size(); ++i) {
        const VertexRecord& v = graphic.vertices[i];
        if (i == 0 || !v.penDown) pieces.emplace_back();
        pieces.back().points.push_back({v.x, v.y});
    }
    for (Piece& piece : pieces) {
        // A piece of three or more points is closed when its ends coincide, which also drops the
        // repeated end, or when the graphic is closed. A two-point piece never closes.
        const bool meets = piece.points.size() > 2 && piece.points.front() == piece.points.back();
        piece.closed = meets || (graphic.closed && piece.points.size() > 2);
        if (meets) piece.points.pop_back();
    }
    return pieces;
}

// Only numeric values count; a value that AsInt32 cannot give raises HostError, which reads as no
// number.
std::optional<std::int32_t> NumberProperty(const GraphicRecord& graphic, const char* name) {
    const PropertyEntry* entry = graphic.properties.Find(name);
    if (!entry || !entry->Current().IsNumeric()) return std::nullopt;
    try {
        return entry->Current().AsInt32();
    } catch (const HostError&) {
        return std::nullopt;
    }
}

std::string StringProperty(const GraphicRecord& graphic, const char* name) {
    const PropertyEntry* entry = graphic.properties.Find(name);
    return entry && entry->Current().type() == Variant::Type::String ? entry->Current().AsString()
                                                                     : std::string();
}

double DoubleProperty(const GraphicRecord& graphic, const char* name, double fallback) {
    const PropertyEntry* entry = graphic.properties.Find(name);
    if (!entry || !entry->Current().IsNumeric()) return fallback;
    const double value = entry->Current().AsDouble();
    // NaN and infinities fall back as if the property were missing.
    return std::isfinite(value) ? value : fallback;
}

// 0xRRGGBB of the host's colour value (red + 256·green + 65536·blue).
std::int32_t Rgb(std::int32_t hostColour) {
    // This is the inverse of the import's HostColour: 0x302010 gives back 0x102030.
    const std::int32_t r = hostColour & 0xFF;
    const std::int32_t g = (hostColour >> 8) & 0xFF;
    const std::int32_t b = (hostColour >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

class Exporter {
  public:
    Exporter(const GraphicStore& store, DxfFileWriter& writer, ExportResult& result)
        : store_(store), writer_(writer), result_(result) {}

    // pen is passed by value, so a child's own PenColor changes only its subtree, and a negative
    // PenColor keeps the inherited pen. A tool layer replaces each graphic's own layer for the
    // whole subtree.
    void Visit(const GraphicRecord& graphic, const std::optional<std::string>& toolLayer,
               std::optional<std::int32_t> pen) {
        if (graphic.typeName == kDataTypeName) return;
        if (const auto own = NumberProperty(graphic, "PenColor"); own && *own >= 0) pen = Rgb(*own);
        const EntityStyle style{toolLayer.value_or(graphic.layer), pen};
        const std::string& type = graphic.typeName;
        // A parametric graphic with only its data child is written from its own vertices;
        // otherwise only its children are written.
        if (graphic.IsParametric()) {
            if (!HasDrawnChildren(graphic)) {
                Chains(graphic, style, false);
            } else {
                Children(graphic, toolLayer, pen);
            }
        } else if (type == "CIRCLE" || type == "ARC") {
            Conic(graphic, style);
        } else if (type == "TEXT") {
            Text(graphic, style);
        } else if (type == "KRV30POINT") {
            Count(style, [&] { writer_.Point(style, First(graphic)); });
        } else if (type == "KRV30CURVE") {
            Curve(graphic, style);
        } else if (type == "KRV50Polyline") {
            Chains(graphic, style, true);
        } else if (type == "KRV70Region") {
            // A region fills only its last child, with a brush that has no pattern name.
            if (!graphic.children.empty()) Fill(graphic.children.back(), style, Brush{});
        } else if (type == "KRV25DblLine" || type == "KRV60Wall") {
            Children(graphic, toolLayer, pen);
        } else if (const std::optional<Brush> brush = BrushOf(graphic);
                   brush && type == "GRAPHIC") {
            Fill(graphic.id, style, *brush);
        } else {
            // Its own chains are written first and its children after.
            Chains(graphic, style, false);
            Children(graphic, toolLayer, pen);
        }
    }

  private:
    template <class Write>
    void Count(const EntityStyle& style, Write write) {
        // The entity is written before it is counted, so a write that throws leaves the tally
        // unchanged.
        write();
        ++result_.entitiesByLayer[LayerName(style.layer)];
    }

    static Point2 First(const GraphicRecord& graphic) {
        return graphic.vertices.empty() ? Point2{}
                                        : Point2{graphic.vertices[0].x, graphic.vertices[0].y};
    }

    // Whether any child holds something to write: a parametric graphic
    // always carries its data child, which holds nothing.
    bool HasDrawnChildren(const GraphicRecord& graphic) const {
        return std::any_of(graphic.children.begin(), graphic.children.end(), [&](GraphicId id) {
            return store_.Find(id)->typeName != kDataTypeName;
        });
    }

    void Children(const GraphicRecord& graphic, const std::optional<std::string>& toolLayer,
                  std::optional<std::int32_t> pen) {
        for (const GraphicId id : graphic.children) Visit(*store_.Find(id), toolLayer, pen);
    }

    // The graphic's own vertices: a graphic of one vertex is a marker (a
    // point); a polyline keeps even its two-point pieces as polylines, so
    // that it comes back as one.
    void Chains(const GraphicRecord& graphic, const EntityStyle& style, bool polyline) {
        // A single vertex with nothing drawn below it is written as a POINT rather than dropped as
        // a one-point piece.
        if (graphic.vertices.size() == 1 && !HasDrawnChildren(graphic)) {
            Count(style, [&] { writer_.Point(style, First(graphic)); });
            return;
        }
        for (const Piece& piece : PiecesOf(graphic)) Write(piece, style, polyline);
    }

    void Write(const Piece& piece, const EntityStyle& style, bool polyline) {
        // Pieces of one point are skipped silently.
        if (piece.points.size() < 2) return;
        // Only an open two-point piece of a non-polyline becomes a LINE; a closed piece always has
        // more than two points.
        if (piece.points.size() == 2 && !piece.closed && !polyline) {
            Count(style, [&] { writer_.Line(style, piece.points[0], piece.points[1]); });
            return;
        }
        Count(style, [&] { writer_.Polyline(style, piece.points, piece.closed); });
    }

    // How a graphic is filled, as the pictures fill it: "BrushStyle"
    // "Solid", or a "BrushColor", or a pattern named by "BrushStyle"; not at
    // all without these or with "BrushStyle" "None".
    struct Brush {
        std::optional<std::string> pattern;
    };
    static std::optional<Brush> BrushOf(const GraphicRecord& graphic) {
        const std::string style = StringProperty(graphic, "BrushStyle");
        // "None" wins even over a "BrushColor". "Solid" or any numeric "BrushColor" gives a brush
        // without a pattern, and any other non-empty style is taken as the pattern name.
        if (style == "None") return std::nullopt;
        if (style == "Solid" || NumberProperty(graphic, "BrushColor")) return Brush{};
        if (!style.empty()) return Brush{style};
        return std::nullopt;
    }

    // A filled figure: the closed pieces of the graphic and of everything
    // below it as one hatch, its open pieces as lines.
    void Fill(GraphicId id, EntityStyle style, const Brush& brush) {
        const GraphicRecord& graphic = *store_.Find(id);
        std::vector<std::vector<Point2>> loops;
        std::vector<Piece> open;
        // Closed pieces from every member of the subtree become loops of one hatch; open pieces
        // are collected and written separately.
        for (const GraphicId member : store_.Subtree(id)) {
            for (Piece& piece : PiecesOf(*store_.Find(member))) {
                if (piece.closed) {
                    loops.push_back(std::move(piece.points));
                } else {
                    open.push_back(std::move(piece));
                }
            }
        }
        // Open pieces are written as lines or polylines with the pen colour before the fill colour
        // replaces it on this copy of style.
        for (const Piece& piece : open) Write(piece, style, false);
        if (loops.empty()) return;
        if (const auto colour = NumberProperty(graphic, "BrushColor"); colour && *colour >= 0) {
            style.colour = Rgb(*colour);
        }
        Count(style, [&] { writer_.Hatch(style, loops, brush.pattern); });
    }

    // Circles, ellipses and their arcs.
    void Conic(const GraphicRecord& graphic, const EntityStyle& style) {
        // A conic without circle geometry writes nothing.
        if (!graphic.circle) return;
        if (BrushOf(graphic)) {
            result_.warnings.push_back("the fill of " + graphic.typeName + " " +
                                       std::to_string(graphic.id) +
                                       " is not written; its outline is");
        }
        const CircleGeometry& g = *graphic.circle;
        const Point2 centre{g.centre.x, g.centre.y};
        Point2 axis{g.axisPoint.x - g.centre.x, g.axisPoint.y - g.centre.y};
        double ratio = g.ratio;
        // A start past the end is moved back a turn: start 5 and end 1 give start ≈ −1.283, a
        // sweep of about 2.283.
        double start = g.start > g.end ? g.start - kTurn : g.start;
        double end = g.end;
        // A "CIRCLE" is always whole, whatever its parameter range.
        const bool whole = graphic.typeName == "CIRCLE" || end - start >= kTurn - 1e-9;
        // The parameters are measured from the axis, so a0 is added before converting to degrees.
        // Axis (0, 2) with start 0 and end π/2 gives an arc of radius 2 from 90° to 180°.
        if (std::abs(ratio - 1) <= kCircleRatio) {
            const double radius = std::hypot(axis.x, axis.y);
            const double a0 = std::atan2(axis.y, axis.x);
            if (whole) {
                Count(style, [&] { writer_.Circle(style, centre, radius); });
            } else {
                Count(style, [&] {
                    writer_.Arc(style, centre, radius, (start + a0) / kDegree,
                                (end + a0) / kDegree);
                });
            }
            return;
        }
        // For example, axis (1, 0) with ratio 2 becomes axis (0, 2) with ratio 0.5, and both
        // parameters drop by π/2.
        if (ratio > 1) {
            // The format's ellipse has the major axis first: the second axis
            // becomes the first, its parameter a quarter turn behind.
            axis = {-axis.y * ratio, axis.x * ratio};
            ratio = 1 / ratio;
            start -= kTurn / 4;
            end -= kTurn / 4;
        }
        // A whole ellipse is written from 0 to a full turn, whatever parameters it held.
        if (whole) {
            start = 0;
            end = kTurn;
        }
        Count(style, [&] { writer_.Ellipse(style, centre, axis, ratio, start, end); });
    }

    void Text(const GraphicRecord& graphic, const EntityStyle& style) {
        const std::string text = StringProperty(graphic, "Text");
        // A text without these properties gets height 1 and angle 0, and a missing "Text" writes
        // an empty string.
        const double height = DoubleProperty(graphic, kTextHeightProperty, 1.0);
        const double angle = DoubleProperty(graphic, kTextAngleProperty, 0.0);
        Count(style, [&] { writer_.Text(style, text, First(graphic), height, angle); });
    }

    // The curve passes through its own vertices (a closed one repeats its
    // first at the end); the spline passes through them as its fit points.
    void Curve(const GraphicRecord& graphic, const EntityStyle& style) {
        std::vector<Point2> through;
        for (const VertexRecord& v : graphic.vertices) through.push_back({v.x, v.y});
        // The repeated closing vertex is dropped before fitting, so the spline is built from
        // distinct points together with the closed flag.
        if (graphic.closed && through.size() > 1 && through.front() == through.back()) {
            through.pop_back();
        }
        // Fewer than two points write nothing.
        if (through.size() < 2) return;
        const CubicSpline spline = CurveAsSpline(through, graphic.closed);
        // The fit points written repeat the first point at the end of a closed curve, while the
        // control points and knots come from the shorter list.
        if (graphic.closed) through.push_back(through.front());
        Count(style, [&] { writer_.Spline(style, spline.controlPoints, spline.knots, through); });
    }

    const GraphicStore& store_;
    DxfFileWriter& writer_;
    ExportResult& result_;
};

}  // namespace

// id must name a graphic in the store. The tool layer is chosen for this top graphic only, and the
// pen starts unset.
void ExportGraphic(const GraphicStore& store, GraphicId id, DxfFileWriter& writer,
                   ExportResult& result) {
    const GraphicRecord& graphic = *store.Find(id);
    Exporter(store, writer, result).Visit(graphic, ToolLayerOf(store, graphic), std::nullopt);
}

}  // namespace korvane::host::dxf
