/*
 * Flattens an Outline for picking: plain paths, marker dots and text anchors go into one shared
 * points_ array, and each piece records where its points end and the box around them. Circles keep
 * only their figure and box. AnyPiece walks the pieces and skips any whose box the near test
 * rejects. Each piece left is tested by a pick-specific lambda that treats one point as a dot and
 * longer runs segment by segment, using the free helpers below.
 */
#include "pick_shape.h"

#include <algorithm>
#include <cmath>

namespace korvane::host {

namespace {

// Each axis gap is zero when p lies within that axis's range. For the box 0..2 by 0..2 and p = (5,
// 1): dx = 3, dy = 0, result 9.
double DistanceSquaredToBox(Point2 p, const Extents& box) {
    const double dx = std::max({box.minX - p.x, 0.0, p.x - box.maxX});
    const double dy = std::max({box.minY - p.y, 0.0, p.y - box.maxY});
    return dx * dx + dy * dy;
}

// The intervals are closed, so boxes that share only an edge or a corner still meet.
bool BoxesMeet(const Extents& a, const Extents& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Calls test on every segment of the path, the closing one included, until
// one returns true.
template <class Test>
bool AnySegment(std::span<const Point2> points, bool closed, Test&& test) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (test(points[i - 1], points[i])) return true;
    }
    // The closing segment is added only for three or more points, because two points would repeat
    // their one segment and one point has none.
    return closed && points.size() > 2 && test(points.back(), points.front());
}

}  // namespace

double DistanceSquaredToSegment(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    // t is p's projection onto a-b, clamped to the ends; a zero-length segment keeps t = 0 and
    // measures to a. For a = (0,0), b = (4,0), p = (6,1): t = 1.5 clamps to 1, giving 2² + 1² = 5.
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
        // With p == 0 the segment is parallel to this side and meets it only if its start is on
        // the inner side (q >= 0). Otherwise p < 0 enters at t and raises t0, and p > 0 leaves at
        // t and lowers t1; either is rejected once t0 would pass t1.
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
    const auto add = [&](std::span<const Point2> points, bool closed, double radius) {
        points_.insert(points_.end(), points.begin(), points.end());
        std::optional<Extents> box;
        for (const Point2& p : points) Widen(box, p, radius);
        // end is points_.size() after this piece's points are in, which is also where the next
        // piece begins. The box is dereferenced unchecked because every caller passes at least one
        // point.
        pieces_.push_back({static_cast<std::uint32_t>(points_.size()), closed, radius, *box, {}});
    };
    for (const OutlinePart& part : outline.parts) {
        for (const OutlinePath& path : part.paths) {
            if (path.points.empty()) continue;
            if (!path.curve) {
                add(path.points, path.closed, 0);
                continue;
            }
            // A curve's points set its box but are not stored. Its end equals the previous end, so
            // its stored span is empty and AnyPiece tessellates it again.
            std::optional<Extents> box;
            for (const Point2& p : path.points) Widen(box, p, 0);
            pieces_.push_back(
                {static_cast<std::uint32_t>(points_.size()), path.closed, 0, *box, *path.curve});
        }
        for (const OutlineMarker& m : part.markers) add({&m.centre, 1}, false, m.size / 2);
        if (part.label) add({&part.label->anchor, 1}, false, 0);
    }
    // A single plain path keeps only points_ and closed_, and an empty pieces_ tells AnyPiece and
    // Bounds to treat points_ as that path. A lone text anchor or a zero-size marker also
    // collapses here, since its radius is 0.
    if (pieces_.size() == 1 && pieces_[0].radius == 0 && !pieces_[0].curve) {
        closed_ = pieces_[0].closed;
        pieces_.clear();
    }
    points_.shrink_to_fit();
    pieces_.shrink_to_fit();
}

template <class Near, class Test>
bool PickShape::AnyPiece(Near&& near, Test&& test) const {
    if (pieces_.empty()) return !points_.empty() && test(PieceView{points_, closed_, 0});
    std::uint32_t begin = 0;
    for (const Piece& piece : pieces_) {
        const std::span<const Point2> stored(points_.data() + begin, piece.end - begin);
        // begin advances before the near check, so skipped pieces still move the span along
        // points_.
        begin = piece.end;
        if (!near(piece.box)) continue;
        if (piece.curve) {
            const std::vector<Point2> points = TessellateCircle(*piece.curve);
            if (test(PieceView{points, piece.closed, 0})) return true;
        } else if (test(PieceView{stored, piece.closed, piece.radius})) {
            return true;
        }
    }
    return false;
}

std::optional<Extents> PickShape::Bounds() const {
    std::optional<Extents> box;
    if (pieces_.empty()) {
        for (const Point2& p : points_) Widen(box, p, 0);
        return box;
    }
    for (const Piece& piece : pieces_) {
        Widen(box, {piece.box.minX, piece.box.minY}, 0);
        Widen(box, {piece.box.maxX, piece.box.maxY}, 0);
    }
    return box;
}

bool PickShape::Reaches(Point2 centre, double r) const {
    return AnyPiece([&](const Extents& box) { return DistanceSquaredToBox(centre, box) <= r * r; },
                    [&](const PieceView& piece) {
                        if (piece.points.size() == 1) {
                            // A dot is reached when the pick circle meets its disc. A marker of
                            // size 0.5 (radius 0.25) picked with r = 1 counts within 1.25 of its
                            // centre.
                            const double reach = r + piece.radius;
                            return DistanceSquaredToSegment(centre, piece.points[0],
                                                            piece.points[0]) <= reach * reach;
                        }
                        return AnySegment(piece.points, piece.closed, [&](Point2 a, Point2 b) {
                            return DistanceSquaredToSegment(centre, a, b) <= r * r;
                        });
                    });
}

bool PickShape::Touches(const Extents& box) const {
    return AnyPiece(
        [&](const Extents& pieceBox) { return BoxesMeet(pieceBox, box); },
        [&](const PieceView& piece) {
            if (piece.points.size() == 1) {
                // A dot touches the box when the box comes within its radius; an anchor of radius
                // 0 must lie inside the box or on its border.
                return DistanceSquaredToBox(piece.points[0], box) <= piece.radius * piece.radius;
            }
            return AnySegment(piece.points, piece.closed,
                              [&](Point2 a, Point2 b) { return SegmentTouchesBox(a, b, box); });
        });
}

}  // namespace korvane::host
