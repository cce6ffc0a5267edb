/*
 * Turns arcs into runs of points. AppendConicPoints samples p(t) at even steps, with a count set
 * by kArcSegmentsPerTurn. AppendBulgeSegment finds the circle that a bulge describes and samples
 * it through AppendConicPoints. PolylineOutline walks the vertices and appends each segment after
 * the point already held, so no vertex is written twice.
 */
#include "arc_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::host::dxf {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

int SegmentsFor(double sweep) {
    // The count is truncated, so a quarter turn gives 61/4 = 15.25, which becomes 15 segments. Any
    // shorter sweep, zero included, still gets one segment.
    return std::max(1, static_cast<int>(std::abs(sweep) / kTurn * kArcSegmentsPerTurn));
}

}  // namespace

void AppendConicPoints(std::vector<Point2>& points, Point2 centre, Point2 u, Point2 v, double start,
                       double end) {
    const int segments = SegmentsFor(end - start);
    // The step is signed, so an end below start walks the parameter backwards.
    const double step = (end - start) / segments;
    // Writes segments + 1 points, both ends included.
    for (int k = 0; k <= segments; ++k) {
        const double t = start + k * step;
        const double c = std::cos(t);
        const double s = std::sin(t);
        points.push_back({centre.x + u.x * c + v.x * s, centre.y + u.y * c + v.y * s});
    }
}

void AppendBulgeSegment(std::vector<Point2>& points, Point2 from, Point2 to, double bulge) {
    const double chordX = to.x - from.x;
    const double chordY = to.y - from.y;
    const double chord = std::hypot(chordX, chordY);
    if (bulge == 0 || chord == 0) {
        points.push_back(to);
        return;
    }
    // The included angle is 4·atan(bulge), counter-clockwise when positive;
    // the centre lies off the chord's midpoint by d = (chord/2)·cot(angle/2)
    // to the left of the chord.
    const double included = 4 * std::atan(bulge);
    const double half = included / 2;
    // The absolute value keeps the radius positive for a clockwise (negative) bulge. With bulge 1
    // the included angle is π, half is π/2 and the radius is chord/2: a semicircle.
    const double radius = chord / (2 * std::sin(std::abs(half)));
    // The sign follows tan(half). A negative bulge, or a bulge above 1 (half past π/2), moves the
    // centre to the other side of the chord. Bulge 1 gives an offset of nearly 0, so the centre
    // sits at the midpoint.
    const double offset = (chord / 2) / std::tan(half);
    const Point2 centre{(from.x + to.x) / 2 - chordY / chord * offset,
                        (from.y + to.y) / 2 + chordX / chord * offset};
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    std::vector<Point2> arc;
    // With u = (radius, 0) and v = (0, radius), t is the world angle about the centre, so starting
    // at the angle of `from` makes the first point land on `from`.
    AppendConicPoints(arc, centre, {radius, 0}, {0, radius}, start, start + included);
    // The ends are the polyline's own vertices, not their recomputed images.
    arc.back() = to;
    // The arc's first point is `from`, which the caller already holds.
    points.insert(points.end(), arc.begin() + 1, arc.end());
}

std::vector<Point2> PolylineOutline(const std::vector<BulgeVertex>& vertices, bool closed) {
    std::vector<Point2> points;
    if (vertices.empty()) return points;
    points.push_back(vertices.front().at);
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        // A segment's bulge is stored on the vertex it starts from.
        AppendBulgeSegment(points, vertices[i - 1].at, vertices[i].at, vertices[i - 1].bulge);
    }
    if (closed && vertices.size() > 1) {
        AppendBulgeSegment(points, vertices.back().at, vertices.front().at, vertices.back().bulge);
        // The closing segment ends on the first vertex, which already opens the outline, so that
        // repeated point is dropped.
        points.pop_back();
    }
    return points;
}

}  // namespace korvane::host::dxf
