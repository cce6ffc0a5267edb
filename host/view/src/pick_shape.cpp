#include "pick_shape.h"

#include <algorithm>
#include <cmath>

namespace korvane::host {

namespace {

double DistanceSquaredToBox(Point2 p, const Extents& box) {
    const double dx = std::max({box.minX - p.x, 0.0, p.x - box.maxX});
    const double dy = std::max({box.minY - p.y, 0.0, p.y - box.maxY});
    return dx * dx + dy * dy;
}

bool BoxesMeet(const Extents& a, const Extents& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Calls test on every segment of the path, the closing one included, until
// one returns true.
template <class Test>
bool AnySegment(const std::vector<Point2>& points, bool closed, Test&& test) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (test(points[i - 1], points[i])) return true;
    }
    return closed && points.size() > 2 && test(points.back(), points.front());
}

}  // namespace

double DistanceSquaredToSegment(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    if (length2 > 0) t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

bool SegmentTouchesBox(Point2 a, Point2 b, const Extents& box) {
    // Liang-Barsky: clip the parameter range [0, 1] of a + t·(b - a) by the
    // four half-planes of the box; the segment meets the box when some range
    // is left.
    double t0 = 0;
    double t1 = 1;
    const auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return clip(-dx, a.x - box.minX) && clip(dx, box.maxX - a.x) && clip(-dy, a.y - box.minY) &&
           clip(dy, box.maxY - a.y);
}

PickShape::PickShape(const Outline& outline) {
    for (const OutlinePart& part : outline.parts) {
        for (const OutlinePath& path : part.paths) {
            if (path.points.empty()) continue;
            Path p{path.points, path.closed, {}};
            const auto [minX, maxX] =
                std::minmax_element(p.points.begin(), p.points.end(),
                                    [](const Point2& l, const Point2& r) { return l.x < r.x; });
            const auto [minY, maxY] =
                std::minmax_element(p.points.begin(), p.points.end(),
                                    [](const Point2& l, const Point2& r) { return l.y < r.y; });
            p.box = {minX->x, minY->y, maxX->x, maxY->y};
            paths_.push_back(std::move(p));
        }
        for (const OutlineMarker& m : part.markers) dots_.push_back({m.centre, m.size / 2});
        if (part.label) dots_.push_back({part.label->anchor, 0});
    }
}

bool PickShape::Reaches(Point2 centre, double r) const {
    const double r2 = r * r;
    for (const Dot& dot : dots_) {
        const double reach = r + dot.radius;
        const double dx = dot.centre.x - centre.x;
        const double dy = dot.centre.y - centre.y;
        if (dx * dx + dy * dy <= reach * reach) return true;
    }
    for (const Path& path : paths_) {
        if (DistanceSquaredToBox(centre, path.box) > r2) continue;
        if (path.points.size() == 1) {
            if (DistanceSquaredToSegment(centre, path.points[0], path.points[0]) <= r2) return true;
            continue;
        }
        const bool hit = AnySegment(path.points, path.closed, [&](Point2 a, Point2 b) {
            return DistanceSquaredToSegment(centre, a, b) <= r2;
        });
        if (hit) return true;
    }
    return false;
}

bool PickShape::Touches(const Extents& box) const {
    for (const Dot& dot : dots_) {
        if (DistanceSquaredToBox(dot.centre, box) <= dot.radius * dot.radius) return true;
    }
    for (const Path& path : paths_) {
        if (!BoxesMeet(path.box, box)) continue;
        if (path.points.size() == 1) {
            if (SegmentTouchesBox(path.points[0], path.points[0], box)) return true;
            continue;
        }
        const bool hit = AnySegment(path.points, path.closed, [&](Point2 a, Point2 b) {
            return SegmentTouchesBox(a, b, box);
        });
        if (hit) return true;
    }
    return false;
}

}  // namespace korvane::host
