#include "host/view/outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace korvane::host {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// An arc whose sweep falls short of a full turn by less than this is a full
// figure: angles typed as 0 and 6.28318530718 still close the circle.
constexpr double kFullTurnSlack = 1e-9;

// The parameter range drawn: from start to end, a start past the end taken
// one turn earlier. A range that is still backwards or longer than a turn
// has no arc to show but the whole figure.
std::pair<double, double> DrawnRange(const CircleGeometry& circle) {
    double start = circle.start;
    if (start > circle.end) start -= kTurn;
    const double sweep = circle.end - start;
    if (sweep < 0 || sweep > kTurn) return {circle.start, circle.start + kTurn};
    return {start, circle.end};
}

bool IsFullTurn(const CircleGeometry& circle) {
    const auto [start, end] = DrawnRange(circle);
    return end - start >= kTurn - kFullTurnSlack;
}

// Graphics whose own vertices only define them (control points, axis
// lines, the text's anchor): their children hold what is drawn.
bool DrawnByChildren(std::string_view type) {
    static constexpr std::array<std::string_view, 6> kTypes = {
        "KRV30CURVE", "KRV50Polyline", "KRV25DblLine", "KRV60Wall", "KRV70Region", "TEXT"};
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

bool CarriesGeometry(const GraphicRecord& record) {
    return record.typeName != kDataTypeName;
}

// "$POINTSIZE" when it holds a positive finite number; 0 otherwise, which
// draws the default dot.
double PointSize(const GraphicRecord& record) {
    const PropertyEntry* entry = record.properties.Find("$POINTSIZE");
    if (entry == nullptr || !entry->Current().IsNumeric()) return 0;
    const double size = entry->Current().AsDouble();
    return std::isfinite(size) && size > 0 ? size : 0;
}

std::vector<OutlinePath> VertexChains(const std::vector<VertexRecord>& vertices, bool closed) {
    std::vector<OutlinePath> paths;
    OutlinePath piece;
    const auto finish = [&] {
        if (piece.points.size() >= 2) {
            piece.closed = closed;
            paths.push_back(std::move(piece));
        }
        piece = OutlinePath{};
    };
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0 && !vertices[i].penDown) finish();
        piece.points.push_back({vertices[i].x, vertices[i].y});
    }
    finish();
    return paths;
}

OutlinePart PartOf(const GraphicRecord& record, int depth, bool childrenDraw) {
    OutlinePart part;
    part.id = record.id;
    part.depth = depth;
    if (record.circle) {
        // A "CIRCLE" is the whole figure whatever its angles say.
        CircleGeometry figure = *record.circle;
        if (record.typeName == "CIRCLE") figure.end = figure.start + kTurn;
        OutlinePath path;
        path.points = TessellateCircle(figure);
        path.curve = figure;
        if (IsFullTurn(figure)) {
            path.points.pop_back();
            path.closed = true;
        } else {
            path.closed = record.closed;
        }
        part.paths.push_back(std::move(path));
        return part;
    }
    if (record.typeName == "KRV30POINT") {
        const double size = PointSize(record);
        for (const VertexRecord& v : record.vertices) part.markers.push_back({{v.x, v.y}, size});
        return part;
    }
    if (childrenDraw && DrawnByChildren(record.typeName)) return part;
    if (record.typeName == "TEXT") {
        if (record.vertices.empty()) return part;
        const PropertyEntry* text = record.properties.Find("Text");
        const VertexRecord& anchor = record.vertices.front();
        part.label = OutlineLabel{{anchor.x, anchor.y},
                                  text != nullptr ? text->Current().ToText() : std::string()};
        return part;
    }
    if (record.vertices.size() == 1 && !childrenDraw) {
        const VertexRecord& v = record.vertices.front();
        part.markers.push_back({{v.x, v.y}, PointSize(record)});
        return part;
    }
    part.paths = VertexChains(record.vertices, record.closed);
    return part;
}

void Collect(const GraphicStore& store, const GraphicRecord& record, int depth, Outline& outline) {
    std::vector<const GraphicRecord*> children;
    for (GraphicId child : record.children) {
        const GraphicRecord* c = store.Find(child);
        if (c != nullptr && CarriesGeometry(*c)) children.push_back(c);
    }
    outline.parts.push_back(PartOf(record, depth, !children.empty()));
    for (const GraphicRecord* child : children) Collect(store, *child, depth + 1, outline);
}

}  // namespace

void Widen(std::optional<Extents>& box, Point2 centre, double half) {
    if (!box) {
        box = Extents{centre.x - half, centre.y - half, centre.x + half, centre.y + half};
        return;
    }
    box->minX = std::min(box->minX, centre.x - half);
    box->minY = std::min(box->minY, centre.y - half);
    box->maxX = std::max(box->maxX, centre.x + half);
    box->maxY = std::max(box->maxY, centre.y + half);
}

std::optional<Extents> Outline::Bounds() const {
    std::optional<Extents> box;
    for (const OutlinePart& part : parts) {
        for (const OutlinePath& path : part.paths) {
            for (const Point2& p : path.points) Widen(box, p, 0);
        }
        for (const OutlineMarker& m : part.markers) Widen(box, m.centre, m.size / 2);
        if (part.label) Widen(box, part.label->anchor, 0);
    }
    return box;
}

Outline OutlineOf(const GraphicStore& store, GraphicId id) {
    Outline outline;
    if (const GraphicRecord* record = store.Find(id)) Collect(store, *record, 0, outline);
    return outline;
}

std::vector<Point2> TessellateCircle(const CircleGeometry& circle) {
    const auto [start, end] = DrawnRange(circle);
    const double sweep = end - start;
    const int segments =
        std::max(1, static_cast<int>(std::ceil(sweep / kTurn * kSegmentsPerTurn - 1e-9)));
    // p(t) = centre + a·cos t + ratio·perp(a)·sin t, perp turning a quarter
    // turn counter-clockwise.
    const double ax = circle.axisPoint.x - circle.centre.x;
    const double ay = circle.axisPoint.y - circle.centre.y;
    const double bx = -ay * circle.ratio;
    const double by = ax * circle.ratio;
    std::vector<Point2> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int k = 0; k <= segments; ++k) {
        const double t = k == segments ? end : start + sweep * k / segments;
        points.push_back({circle.centre.x + ax * std::cos(t) + bx * std::sin(t),
                          circle.centre.y + ay * std::cos(t) + by * std::sin(t)});
    }
    return points;
}

}  // namespace korvane::host
