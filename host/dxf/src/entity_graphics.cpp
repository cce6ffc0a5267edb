/*
 * Turns one imported DXF entity into a host graphic. AddEntityGraphic folds the entity's own
 * mirroring into the container map with EntityMap, then visits the entity's geometry variant with
 * Builder. Builder has one overload per entity kind; each maps the coordinates and calls the
 * matching kinds builder. Circles, arcs and ellipses pass through ConicImage, so a map that
 * stretches unevenly still gives a correct conic. Texts and hatches push their own properties onto
 * the options copy before building, and any data that cannot make a graphic raises EntityError.
 */
#include "entity_graphics.h"

#include <cmath>
#include <numbers>

#include "arc_points.h"
#include "conic_image.h"
#include "entity_error.h"
#include "hatch_loops.h"
#include "host/kinds/circles.h"
#include "host/kinds/curves.h"
#include "host/kinds/outlines.h"
#include "host/kinds/text_outline.h"
#include "spline_points.h"

namespace korvane::host::dxf {

namespace {

// kDegree turns the degree angles that arcs store into radians, and kTurn is one full turn in
// radians.
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kTurn = 2 * std::numbers::pi;
// An ellipse whose parameter range falls this little short of a turn is
// whole: writers store 0 and 6.283185307179586, or the same angle twice
// over a rounded turn.
constexpr double kFullTurnSlack = 1e-9;

// The pen colour of a standard colour number 1 to 9; the others (and colours
// by layer or block) give none, and the graphic is drawn black.
std::optional<std::int32_t> StandardColour(std::int32_t number) {
    // The table is indexed by number − 1, so number 1 reads the first entry; the values are
    // 0xRRGGBB, ready for HostColour.
    constexpr std::int32_t kColours[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF,
                                         0xFF00FF, 0x000000, 0x808080, 0xC0C0C0};
    // An entity without a colour number arrives here as 0 through value_or, so it gets no colour.
    if (number < 1 || number > 9) return std::nullopt;
    return kColours[number - 1];
}

// The host's colour value (red + 256·green + 65536·blue) of 0xRRGGBB.
std::int32_t HostColour(std::int32_t rgb) {
    // This swaps the outer bytes: 0x102030 gives r 0x10, g 0x20 and b 0x30, which returns
    // 0x302010.
    const std::int32_t r = (rgb >> 16) & 0xFF;
    const std::int32_t g = (rgb >> 8) & 0xFF;
    const std::int32_t b = rgb & 0xFF;
    return r + 256 * g + 65536 * b;
}

// A fill without a colour of its own is light grey, so that it never hides
// the drawing under it.
constexpr std::int32_t kDefaultFill = 0xC0C0C0;

// The points are taken by value, so a caller can move a vector in and get it back mapped in place.
std::vector<Point2> Mapped(const PlaneMap& map, std::vector<Point2> points) {
    for (Point2& p : points) p = map(p);
    return points;
}

GraphicId AddPolylinePoints(Drawing& drawing, const std::vector<Point2>& points, bool closed,
                            const kinds::GraphicOptions& options) {
    // The check runs on the points after mapping, so a one-vertex polyline and a degree-1 spline
    // with one control point both end here.
    if (points.size() < 2) throw EntityError("a polyline needs two vertices or more");
    return kinds::AddPolyline(drawing, {points}, closed, {}, options);
}

// The members are references. options is the mutable copy made in AddEntityGraphic, so properties
// the text and hatch overloads push reach the builder call without touching the caller's options.
struct Builder {
    Drawing& drawing;
    const Entity& entity;
    const PlaneMap& map;
    kinds::GraphicOptions& options;

    GraphicId operator()(const LineEntity& line) const {
        return kinds::AddLine(drawing, map(line.from), map(line.to), options);
    }

    GraphicId operator()(const PointEntity& point) const {
        return kinds::AddPoint(drawing, map(point.at), options);
    }

    GraphicId operator()(const PolylineEntity& polyline) const {
        return AddPolylinePoints(drawing,
                                 Mapped(map, PolylineOutline(polyline.vertices, polyline.closed)),
                                 polyline.closed, options);
    }

    // A circle is a conic with two perpendicular axes of length r over a full turn; after mapping,
    // an uneven scale makes it an ellipse. A radius of 0 is accepted.
    GraphicId operator()(const CircleEntity& circle) const {
        if (circle.radius < 0) throw EntityError("a circle needs a radius of 0 or more");
        const double r = circle.radius;
        return kinds::AddCircle(drawing, ConicImage({circle.centre, {r, 0}, {0, r}, 0, kTurn}, map),
                                {}, options);
    }

    // The degrees are converted as given, with no reordering: 90° to 180° becomes π/2 to π.
    GraphicId operator()(const ArcEntity& arc) const {
        if (arc.radius < 0) throw EntityError("an arc needs a radius of 0 or more");
        const double r = arc.radius;
        return kinds::AddArc(
            drawing,
            ConicImage(
                {arc.centre, {r, 0}, {0, r}, arc.startDegrees * kDegree, arc.endDegrees * kDegree},
                map),
            {}, options);
    }

    GraphicId operator()(const EllipseEntity& e) const {
        if (e.ratio < 0) throw EntityError("an ellipse needs an axis ratio of 0 or more");
        // The minor axis is the major axis turned a quarter turn counterclockwise and scaled by
        // ratio: major (2, 0) with ratio 0.5 gives minor (0, 1).
        const Point2 minor{-e.majorAxis.y * e.ratio, e.majorAxis.x * e.ratio};
        double end = e.end;
        // This unwraps a range that crosses zero: start 5 and end 1 become end 1 + 2π ≈ 7.283, a
        // sweep of about 2.283.
        if (end < e.start) end += kTurn;
        const CircleGeometry image = ConicImage({e.centre, e.majorAxis, minor, e.start, end}, map);
        // The whole-ellipse test runs after unwrapping: start 0 and end 6.283185307179586 fall
        // within the slack of a turn.
        if (end - e.start >= kTurn - kFullTurnSlack) {
            return kinds::AddCircle(drawing, image, {}, options);
        }
        return kinds::AddArc(drawing, image, {}, options);
    }

    GraphicId operator()(const SplineEntity& spline) const {
        // The copy keeps the imported entity unchanged while its degree, knots and flags carry
        // over with mapped points.
        SplineEntity world = spline;
        world.controlPoints = Mapped(map, spline.controlPoints);
        world.fitPoints = Mapped(map, spline.fitPoints);
        // A degree-1 spline without fit points is its own control polygon, so it becomes a
        // polyline rather than a curve.
        if (world.degree == 1 && world.fitPoints.empty()) {
            return AddPolylinePoints(drawing, world.controlPoints, world.closed, options);
        }
        const CurveThrough curve = SplineCurve(world);
        return kinds::AddCurve(drawing, curve.points, curve.closed, {}, options);
    }

    GraphicId operator()(const TextEntity& text) const {
        // The baseline's direction and the height across it follow the map;
        // a mirrored text stays readable.
        const Point2 direction = map.Linear({std::cos(text.angle), std::sin(text.angle)});
        // The length of the mapped unit direction is how much the map stretches along the
        // baseline.
        const double along = std::hypot(direction.x, direction.y);
        // Written as !(along > 0), the test also rejects NaN.
        if (!(along > 0))
            throw EntityError("a text collapsed by its block's scale has no baseline");
        // |det| / along is the stretch across the baseline. For Scaling(2, 3) at angle 0, along is
        // 2 and det is 6, so the height triples; abs keeps a mirrored text's height positive.
        const double height = text.height * std::abs(map.Determinant()) / along;
        const double angle = std::atan2(direction.y, direction.x);
        // The exporter reads these two properties back through DoubleProperty.
        options.properties.push_back({kTextHeightProperty, Variant(height)});
        options.properties.push_back({kTextAngleProperty, Variant(angle)});
        return kinds::AddText(drawing, {text.text, map(text.anchor), height, angle}, 0, options);
    }

    GraphicId operator()(const HatchEntity& hatch) const {
        std::vector<kinds::Piece> pieces;
        for (std::vector<Point2>& outline : HatchOutlines(hatch)) {
            pieces.push_back(Mapped(map, std::move(outline)));
        }
        if (pieces.empty()) throw EntityError("a hatch needs a boundary that encloses an area");
        if (hatch.solid) {
            // A true colour wins over the colour number. With neither, the fill gets kDefaultFill.
            const std::optional<std::int32_t> colour =
                entity.trueColour ? entity.trueColour
                                  : StandardColour(entity.colourNumber.value_or(0));
            options.properties.push_back({"BrushStyle", Variant("Solid")});
            options.properties.push_back(
                {"BrushColor", Variant(HostColour(colour.value_or(kDefaultFill)))});
        } else {
            // A hatch that is not solid and has no pattern name is given "Pattern".
            options.properties.push_back(
                {"BrushStyle", Variant(hatch.pattern.empty() ? "Pattern" : hatch.pattern)});
        }
        return kinds::AddOutline(drawing, pieces, true, options);
    }

    GraphicId operator()(const InsertEntity&) const {
        throw EntityError("a block reference is expanded by the import");
    }
};

}  // namespace

// A mirrored entity combines an x flip, Scaling(−1, 1), with the container map; any other entity
// uses the container map as it is.
PlaneMap EntityMap(const Entity& entity, const PlaneMap& container) {
    return entity.mirrored ? container * PlaneMap::Scaling(-1, 1) : container;
}

// options arrives by value, so each entity's added properties stay on its own copy.
GraphicId AddEntityGraphic(Drawing& drawing, const Entity& entity, const PlaneMap& map,
                           kinds::GraphicOptions options) {
    const PlaneMap own = EntityMap(entity, map);
    // std::visit picks the Builder overload for the alternative the geometry holds.
    return std::visit(Builder{drawing, entity, own, options}, entity.geometry);
}

}  // namespace korvane::host::dxf
