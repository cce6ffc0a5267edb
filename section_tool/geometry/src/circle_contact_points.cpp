/*
 * Makes circle contours share vertices with the contours that touch them, so a later boundary walk
 * can pass from one to the other. For each contour with a circle of positive radius, every other
 * contour except closed circles is scanned. Its vertices lying on the circle, and the points where
 * its edges touch the circle, are inserted into the circle's polygon on the nearest chord. A touch
 * point the circle accepts is also inserted into the touching edge. Contours change in place, so a
 * later circle sees the vertices an earlier one added.
 */
#include "vantric/geometry/circle_contact_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "vantric/geometry/angle.h"
#include "vantric/geometry/point.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

constexpr double PolygonVerticesPerTurn = 61;

bool IsCircleContour(const Contour& contour) {
    return contour.circle && contour.circle->radius > 0;
}

bool IsClosedCircle(const Contour& contour) {
    return IsCircleContour(contour) && IsClosed(contour);
}

double SegmentDistance(Point a, Point b, Point q) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0;
    if (lengthSquared > 0) {
        t = std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    }
    return std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y);
}

bool HasVertexAt(const Contour& contour, Point p) {
    return std::any_of(contour.points.begin(), contour.points.end(),
                       [p](Point v) { return Coincide(v, p); });
}

void InsertVertex(Contour& contour, std::size_t before, Point p) {
    contour.points.insert(contour.points.begin() + static_cast<std::ptrdiff_t>(before), p);
}

// Puts p into the circle's polygon on its nearest chord, when that chord is
// near enough.
void AddContact(Contour& circle, Point p) {
    // A point that is already a vertex of the circle is left as it is.
    if (HasVertexAt(circle, p)) return;
    const std::vector<Point>& points = circle.points;
    std::optional<std::size_t> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double d = SegmentDistance(points[i], points[i + 1], p);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = i;
        }
    }
    // A point farther than twice the tolerance from every chord is no contact; on equal distances
    // the first chord is kept, as the comparison is strict.
    if (!nearest || nearestDistance > 2 * CircleContactTolerance(circle.circle->radius)) return;
    InsertVertex(circle, *nearest + 1, p);
}

void AddContactsFrom(Contour& circle, Contour& other) {
    const Point centre = circle.circle->centre;
    const double r = circle.circle->radius;
    for (const Point& v : other.points) {
        // Only vertices within Epsilon of the radius count here; touch points inside edges are
        // handled below.
        if (std::abs(std::hypot(v.x - centre.x, v.y - centre.y) - r) < Epsilon) {
            AddContact(circle, v);
        }
    }
    const double tolerance = CircleContactTolerance(r);
    for (std::size_t i = 0; i + 1 < other.points.size(); ++i) {
        const Point a = other.points[i];
        const Point b = other.points[i + 1];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double lengthSquared = dx * dx + dy * dy;
        if (lengthSquared < Epsilon * Epsilon) continue;
        const double t = ((centre.x - a.x) * dx + (centre.y - a.y) * dy) / lengthSquared;
        // The foot of the perpendicular from the centre must lie strictly inside the edge.
        if (t <= 0 || t >= 1) continue;
        const Point foot{a.x + t * dx, a.y + t * dy};
        const double footDistance = std::hypot(foot.x - centre.x, foot.y - centre.y);
        if (footDistance < Epsilon || std::abs(footDistance - r) > tolerance) continue;
        const Point touch{centre.x + (foot.x - centre.x) * r / footDistance,
                          centre.y + (foot.y - centre.y) * r / footDistance};
        if (Coincide(touch, a) || Coincide(touch, b)) continue;
        const std::size_t before = circle.points.size();
        AddContact(circle, touch);
        if (circle.points.size() != before) {
            InsertVertex(other, i + 1, touch);
            // Steps over the inserted vertex, so the edge from the touch point to b is not
            // examined.
            ++i;
        }
    }
}

}  // namespace

double CircleContactTolerance(double radius) {
    // For radius 10 this is 10 * Pi * Pi / 3721 * 1.001, about 0.02655.
    return radius * Pi * Pi / (PolygonVerticesPerTurn * PolygonVerticesPerTurn) * 1.001;
}

void PrepareCircleContours(std::vector<Contour>& contours) {
    for (std::size_t c = 0; c < contours.size(); ++c) {
        if (!IsCircleContour(contours[c])) continue;
        for (std::size_t o = 0; o < contours.size(); ++o) {
            if (o == c || IsClosedCircle(contours[o])) continue;
            AddContactsFrom(contours[c], contours[o]);
        }
    }
}

}  // namespace vantric::geometry
