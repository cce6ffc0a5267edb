/*
 * Builds the small polygons the geometry tests share, and moves, mirrors or reverses them. Every
 * builder hands an open vertex list to Closed, which repeats the first vertex at the end and
 * leaves the circle member empty, so each result is a closed polygon with no circle attached.
 * Translated and Mirrored also move a circle that a caller has attached afterwards.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "vantric/geometry/angle.h"

namespace vantric::geometry::figures {

// Needs at least one point, because front() is taken before anything else.
Contour Closed(std::vector<Point> points) {
    points.push_back(points.front());
    return Contour{std::move(points), std::nullopt};
}

Contour Rectangle(double x, double y, double width, double height) {
    return Closed({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

Contour LShape() {
    return Closed({{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 60}, {0, 60}});
}

Contour Circle(double cx, double cy, double r) {
    std::vector<Point> points;
    for (int k = 0; k < 60; ++k) {
        const double t = k * 2 * Pi / 60;
        points.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return Closed(std::move(points));
}

Contour Comb(std::int32_t teeth) {
    // Teeth sit at even x from 0 to 2 * (teeth - 1) and are each 1 wide, so the rightmost one ends
    // at 2 * teeth - 1. For teeth = 2 the bar runs from x = 0 to 3, with teeth over 0...1 and
    // 2...3.
    const double width = 2.0 * teeth - 1;
    std::vector<Point> points{{0, 0}, {width, 0}};
    // Going from right to left keeps the outline counter-clockwise: up the bar's right edge, then
    // over each tooth and gap down to x = 0.
    for (std::int32_t k = teeth - 1; k >= 0; --k) {
        const double left = 2.0 * k;
        points.push_back({left + 1, 10});
        points.push_back({left + 1, 11});
        points.push_back({left, 11});
        points.push_back({left, 10});
    }
    // The first tooth's left side runs down the left edge of the bar.
    points.pop_back();
    return Closed(std::move(points));
}

Contour Sawtooth(std::int32_t heights) {
    std::vector<Point> points{{0, 0}};
    for (std::int32_t k = 0; k < heights; ++k) {
        // Vertex k sits at y = k * 0.01. For heights = 3 this gives (0, 0), (10, 0), (12, 0.01),
        // (10, 0.02), and then the left side closes from (0, 0.02).
        points.push_back({k % 2 == 0 ? 10.0 : 12.0, k * 0.01});
    }
    points.push_back({0, (heights - 1) * 0.01});
    return Closed(std::move(points));
}

Contour Wobbly(std::int32_t count, double radius) {
    std::vector<Point> points;
    // There are count - 1 distinct vertices at angles k * 2 * Pi / (count - 1), and Closed adds
    // the count-th. The radius varies by up to 5 % with seven wobbles per turn.
    for (std::int32_t k = 0; k + 1 < count; ++k) {
        const double t = k * 2 * Pi / (count - 1);
        const double r = radius * (1 + 0.05 * std::sin(7 * t + 0.3));
        points.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return Closed(std::move(points));
}

Contour Translated(Contour contour, double dx, double dy) {
    for (Point& p : contour.points) p = {p.x + dx, p.y + dy};
    if (contour.circle) {
        contour.circle->centre = {contour.circle->centre.x + dx, contour.circle->centre.y + dy};
    }
    return contour;
}

Contour Mirrored(Contour contour) {
    // A reflection reverses the winding, so a counter-clockwise contour comes back clockwise.
    for (Point& p : contour.points) p.x = -p.x;
    if (contour.circle) contour.circle->centre.x = -contour.circle->centre.x;
    return contour;
}

Contour Reversed(Contour contour) {
    // The first and last vertices are equal, so the reversed list stays closed. The circle member
    // is kept as it is.
    std::reverse(contour.points.begin(), contour.points.end());
    return contour;
}

}  // namespace vantric::geometry::figures
