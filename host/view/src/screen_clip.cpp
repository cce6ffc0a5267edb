#include "screen_clip.h"

#include <algorithm>
#include <array>

namespace korvane::host {

std::optional<std::pair<Point2, Point2>> ClipSegment(Point2 a, Point2 b, const Extents& box) {
    // Liang-Barsky: narrow the parameter range of a + t·(b - a) by the four
    // half-planes of the box.
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const std::array<std::pair<double, double>, 4> sides = {
        {{-dx, a.x - box.minX}, {dx, box.maxX - a.x}, {-dy, a.y - box.minY}, {dy, box.maxY - a.y}}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return std::nullopt;
    }
    const auto at = [&](double t) {
        return t == 0 ? a : t == 1 ? b : Point2{a.x + t * dx, a.y + t * dy};
    };
    return std::make_pair(at(t0), at(t1));
}

std::vector<Point2> ClipPolygon(const std::vector<Point2>& polygon, const Extents& box) {
    // One pass per side of the box: keep what lies inside that side, with
    // the crossing points where an edge passes through it.
    struct Side {
        bool (*inside)(Point2, const Extents&);
        Point2 (*cross)(Point2, Point2, const Extents&);
    };
    static constexpr std::array<Side, 4> kSides = {{
        {[](Point2 p, const Extents& e) { return p.x >= e.minX; },
         [](Point2 a, Point2 b, const Extents& e) {
             return Point2{e.minX, a.y + (b.y - a.y) * (e.minX - a.x) / (b.x - a.x)};
         }},
        {[](Point2 p, const Extents& e) { return p.x <= e.maxX; },
         [](Point2 a, Point2 b, const Extents& e) {
             return Point2{e.maxX, a.y + (b.y - a.y) * (e.maxX - a.x) / (b.x - a.x)};
         }},
        {[](Point2 p, const Extents& e) { return p.y >= e.minY; },
         [](Point2 a, Point2 b, const Extents& e) {
             return Point2{a.x + (b.x - a.x) * (e.minY - a.y) / (b.y - a.y), e.minY};
         }},
        {[](Point2 p, const Extents& e) { return p.y <= e.maxY; },
         [](Point2 a, Point2 b, const Extents& e) {
             return Point2{a.x + (b.x - a.x) * (e.maxY - a.y) / (b.y - a.y), e.maxY};
         }},
    }};
    std::vector<Point2> current = polygon;
    for (const Side& side : kSides) {
        if (current.empty()) break;
        std::vector<Point2> next;
        Point2 previous = current.back();
        for (const Point2& point : current) {
            const bool in = side.inside(point, box);
            const bool wasIn = side.inside(previous, box);
            // An edge that changes sides is not parallel to this side, so the
            // crossing's division is by a non-zero difference.
            if (in != wasIn) next.push_back(side.cross(previous, point, box));
            if (in) next.push_back(point);
            previous = point;
        }
        current = std::move(next);
    }
    return current;
}

}  // namespace korvane::host
