/*
 * Does the plane geometry on point paths: removing repeats, offsetting sideways with mitred or
 * bevelled corners, measuring length and cutting out a stretch by distance. StrokeOutline and
 * BandOutline build the closed chains around a wide line from two offsets of the simplified path,
 * one on each side. Offsetting divides by segment lengths, so every path is simplified before
 * OffsetPath sees it.
 */
#include "path_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace korvane::host::kinds {

namespace {

// A mitre longer than this many offset distances is cut off (bevelled), so
// that a sharp corner does not throw a spike far from the line.
constexpr double kMitreLimit = 4.0;

struct Vec {
    double x;
    double y;
};

Vec Sub(Point2 a, Point2 b) {
    return {a.x - b.x, a.y - b.y};
}

double Length(Vec v) {
    return std::hypot(v.x, v.y);
}

// The unit normal to the left of the direction a -> b.
Vec LeftNormal(Point2 a, Point2 b) {
    const Vec d = Sub(b, a);
    const double len = Length(d);
    // A zero-length segment would divide by zero here, which is why paths are simplified before
    // they are offset.
    return {-d.y / len, d.x / len};
}

Point2 Along(Point2 p, Vec n, double distance) {
    return {p.x + n.x * distance, p.y + n.y * distance};
}

Point2 Between(Point2 a, Point2 b, double fraction) {
    return {a.x + (b.x - a.x) * fraction, a.y + (b.y - a.y) * fraction};
}

// Signed area of a closed chain, positive counter-clockwise.
double Area(const Piece& piece) {
    double twice = 0;
    for (std::size_t i = 1; i < piece.size(); ++i) {
        twice += piece[i - 1].x * piece[i].y - piece[i].x * piece[i - 1].y;
    }
    return twice / 2;
}

Piece Closed(Piece piece) {
    if (!piece.empty() && piece.back() != piece.front()) piece.push_back(piece.front());
    return piece;
}

}  // namespace

std::vector<Point2> Simplified(const std::vector<Point2>& path, bool closed) {
    std::vector<Point2> out;
    for (const Point2& p : path) {
        if (out.empty() || out.back() != p) out.push_back(p);
    }
    // Example: closed {A, A, B, A} becomes {A, B, A} after the loop and {A, B} after this line.
    if (closed && out.size() > 1 && out.back() == out.front()) out.pop_back();
    return out;
}

std::vector<Point2> OffsetPath(const std::vector<Point2>& path, bool closed, double distance) {
    const std::size_t n = path.size();
    std::vector<Point2> out;
    // A path of fewer than two points has no direction, so it is returned unchanged.
    if (n < 2) return path;
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const Point2 p = path[i];
        // Each end of an open path uses the normal of its single adjacent segment, which gives
        // square ends.
        if (!hasPrev || !hasNext) {
            const Vec normal = hasNext ? LeftNormal(p, path[i + 1]) : LeftNormal(path[i - 1], p);
            out.push_back(Along(p, normal, distance));
            continue;
        }
        // The modulo indices let a closed path's first and last points take their neighbours
        // across the wrap.
        const Vec n1 = LeftNormal(path[(i + n - 1) % n], p);
        const Vec n2 = LeftNormal(p, path[(i + 1) % n]);
        const Vec sum{n1.x + n2.x, n1.y + n2.y};
        const double sumLength = Length(sum);
        // cos of half the turn: the mitre is distance / cos long.
        const double cosHalf = sumLength / 2;
        // Example: on a straight run the normals are equal, so the sum length is 2, cosHalf is 1
        // and the point moves by the distance itself. At a right angle cosHalf is about 0.707 and
        // the mitre is about 1.414 times the distance. Corners are bevelled once cosHalf drops
        // below 0.25, where the mitre would exceed four times the distance.
        if (cosHalf * kMitreLimit < 1.0) {
            // A bevel emits two points for one input point, so the output can be longer than the
            // path.
            out.push_back(Along(p, n1, distance));
            out.push_back(Along(p, n2, distance));
            continue;
        }
        const Vec mitre{sum.x / sumLength, sum.y / sumLength};
        out.push_back(Along(p, mitre, distance / cosHalf));
    }
    return out;
}

std::vector<Piece> StrokeOutline(const std::vector<Point2>& path, bool closed, double width) {
    const std::vector<Point2> line = Simplified(path, closed);
    if (line.size() < 2) return {};
    if (!closed) return {BandOutline(line, width)};
    Piece left = Closed(OffsetPath(line, true, width / 2));
    Piece right = Closed(OffsetPath(line, true, -width / 2));
    // Which offset encloses the other depends on the direction of travel, so the loop with the
    // larger absolute area is put first as the outer loop.
    if (std::abs(Area(left)) < std::abs(Area(right))) std::swap(left, right);
    return {std::move(left), std::move(right)};
}

Piece BandOutline(const std::vector<Point2>& path, double width) {
    const std::vector<Point2> line = Simplified(path, false);
    if (line.size() < 2) return {};
    Piece outline = OffsetPath(line, false, width / 2);
    const std::vector<Point2> right = OffsetPath(line, false, -width / 2);
    // The left side runs forwards and the right side runs backwards, so the chain goes round the
    // band once before closing at its start.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    return Closed(std::move(outline));
}

double PathLength(const std::vector<Point2>& path, bool closed) {
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Length(Sub(path[i], path[i - 1]));
    // A closed path also counts its closing segment from the last point back to the first.
    if (closed && path.size() > 1) length += Length(Sub(path.front(), path.back()));
    return length;
}

std::vector<Point2> SubPath(const std::vector<Point2>& path, bool closed, double from, double to) {
    if (closed && from > to) {
        // Example: on a closed path of length 10, from 8 to 2 is cut as 8 to 10 followed by 0 to
        // 2.
        std::vector<Point2> head = SubPath(path, true, from, PathLength(path, true));
        const std::vector<Point2> tail = SubPath(path, true, 0, to);
        // The tail's first point is the path's first point, which already ends the head, so it is
        // skipped.
        head.insert(head.end(), tail.begin() + (tail.empty() ? 0 : 1), tail.end());
        return head;
    }
    std::vector<Point2> points = path;
    // The closing segment is added as a real segment so that distances along a closed path cover
    // it.
    if (closed && !path.empty()) points.push_back(path.front());
    std::vector<Point2> out;
    double at = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = Length(Sub(points[i], points[i - 1]));
        const double next = at + segment;
        // Every segment that touches the range contributes its clipped part, and zero-length
        // segments are skipped. Example: for the path (0,0), (10,0), (10,10), the range 5 to 15
        // gives (5,0), (10,0), (10,5).
        if (next >= from && at <= to && segment > 0) {
            const double a = std::max(from, at);
            const double b = std::min(to, next);
            const Point2 start = Between(points[i - 1], points[i], (a - at) / segment);
            if (out.empty() || out.back() != start) out.push_back(start);
            out.push_back(Between(points[i - 1], points[i], (b - at) / segment));
        }
        at = next;
    }
    // A segment that only touches the range at one end adds the same point twice; this call
    // removes such repeats.
    return Simplified(out, false);
}

}  // namespace korvane::host::kinds
