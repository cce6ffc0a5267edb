#include "hatch_loops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "arc_points.h"
#include "spline_points.h"

namespace korvane::host::dxf {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Boundary splines are followed closer than curve graphics, since their
// points are the outline itself.
constexpr int kBoundarySamplesPerSpan = 16;

double Distance(Point2 a, Point2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Counter-clockwise edges run from start to end; a clockwise edge's angles
// are those of its mirror image, so its points lie at -t.
std::vector<Point2> ConicEdge(Point2 centre, Point2 u, Point2 v, double start, double end,
                              bool counterClockwise) {
    if (end < start) end += kTurn;
    std::vector<Point2> points;
    AppendConicPoints(points, centre, u, counterClockwise ? v : Point2{-v.x, -v.y}, start, end);
    return points;
}

struct EdgePoints {
    std::vector<Point2> operator()(const HatchLineEdge& e) const { return {e.from, e.to}; }
    std::vector<Point2> operator()(const HatchArcEdge& e) const {
        return ConicEdge(e.centre, {e.radius, 0}, {0, e.radius}, e.start, e.end,
                         e.counterClockwise);
    }
    std::vector<Point2> operator()(const HatchEllipseEdge& e) const {
        const Point2 a = e.ellipse.majorAxis;
        const double r = e.ellipse.ratio;
        return ConicEdge(e.ellipse.centre, a, {-a.y * r, a.x * r}, e.ellipse.start, e.ellipse.end,
                         e.counterClockwise);
    }
    std::vector<Point2> operator()(const SplineEntity& e) const {
        return e.controlPoints.empty() ? e.fitPoints : SplineSamples(e, kBoundarySamplesPerSpan);
    }
};

// Joins the edges into one chain, turning each edge round where its end, not
// its start, meets the chain.
std::vector<Point2> JoinedEdges(const std::vector<HatchEdge>& edges) {
    std::vector<Point2> chain;
    bool firstJoin = true;
    for (const HatchEdge& edge : edges) {
        std::vector<Point2> points = std::visit(EdgePoints{}, edge);
        if (points.empty()) continue;
        if (chain.empty()) {
            chain = std::move(points);
            continue;
        }
        const auto nearest = [&](Point2 p) {
            return std::min(Distance(p, points.front()), Distance(p, points.back()));
        };
        // The first edge may be listed backwards too: it is turned round
        // when its start, not its end, meets the second edge.
        if (firstJoin && nearest(chain.front()) < nearest(chain.back())) {
            std::reverse(chain.begin(), chain.end());
        }
        firstJoin = false;
        if (Distance(chain.back(), points.back()) < Distance(chain.back(), points.front())) {
            std::reverse(points.begin(), points.end());
        }
        chain.insert(chain.end(), points.begin(), points.end());
    }
    return chain;
}

// Drops each point that repeats the one before (where two edges meet), and
// a last point back on the first.
std::vector<Point2> WithoutRepeats(const std::vector<Point2>& points) {
    double size = 0;
    for (const Point2& p : points) size = std::max({size, std::abs(p.x), std::abs(p.y)});
    const double tolerance = 1e-9 * size;
    std::vector<Point2> out;
    for (const Point2& p : points) {
        if (out.empty() || Distance(out.back(), p) > tolerance) out.push_back(p);
    }
    while (out.size() > 1 && Distance(out.front(), out.back()) <= tolerance) out.pop_back();
    return out;
}

}  // namespace

std::vector<std::vector<Point2>> HatchOutlines(const HatchEntity& hatch) {
    std::vector<std::vector<Point2>> outlines;
    for (const HatchLoop& loop : hatch.loops) {
        std::vector<Point2> points = WithoutRepeats(
            loop.polyline.empty() ? JoinedEdges(loop.edges) : PolylineOutline(loop.polyline, true));
        if (points.size() >= 3) outlines.push_back(std::move(points));
    }
    return outlines;
}

}  // namespace korvane::host::dxf
