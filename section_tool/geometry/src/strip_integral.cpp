#include "vantric/geometry/strip_integral.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "checked_arithmetic.h"
#include "strip_levels.h"
#include "vantric/geometry/geometry_error.h"
#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {
namespace {

// A length in a message, to three significant digits.
std::string FormatLength(double length) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", length);
    return text;
}

// A pass cuts the contour into strips across the level axis u (y for the
// horizontal pass, x for the vertical one) and measures the inside length of
// each strip's middle line along the other axis v.
enum class PassKind { Horizontal, Vertical };

struct PassSums {
    double area = 0;          // horizontal pass only
    double firstMoment = 0;   // about the v axis: integral of u dA
    double secondMoment = 0;  // integral of u^2 dA
    double product = 0;       // integral of u*v dA, horizontal pass only
    double crossingSpan = 0;  // sum over the strips of crossings * strip height
};

// An edge from vertex `start` to `start + 1`, with the range of middle lines
// that can possibly cross it. The range is wider than the edge by more than
// the crossing rule's own Epsilon tolerance plus its rounding, so every edge
// that the rule accepts for a middle line lies in it; the rule itself then
// decides exactly as it would if every edge were tested.
struct SweepEdge {
    double lo = 0;
    double hi = 0;
    std::size_t start = 0;
};

// The edges in ascending order of their lower end: each vertex, taken in
// ascending order, brings the edges for which it is the lower end.
std::vector<SweepEdge> SortedSweepEdges(std::span<const double> u,
                                        std::span<const std::size_t> ascending, double scale) {
    const double slack = 2 * Epsilon + std::ldexp(scale, -50);
    std::vector<SweepEdge> edges;
    edges.reserve(u.size() - 1);
    auto add = [&](std::size_t start) {
        edges.push_back({std::min(u[start], u[start + 1]) - slack,
                         std::max(u[start], u[start + 1]) + slack, start});
    };
    for (const std::size_t i : ascending) {
        if (i >= 1 && u[i - 1] > u[i]) {
            add(i - 1);
        }
        if (i + 1 < u.size() && u[i + 1] >= u[i]) {
            add(i);
        }
    }
    return edges;
}

// The crossing rule for the middle line u = um and the edge from vertex i to
// vertex i + 1; false when the edge does not count. An edge whose start lies
// within Epsilon of the line is left to the edge before it, whose end then
// gives the crossing, so such a vertex gives one crossing.
template <PassKind kind>
bool Crossing(std::span<const double> u, std::span<const double> v, std::size_t i, double um,
              double& crossing) {
    const double ua = u[i];
    const double ub = u[i + 1];
    const double above = um + Epsilon;
    const double below = um - Epsilon;
    if ((ua > above && ub > above) || (ua < below && ub < below)) {
        return false;
    }
    if (std::abs(ua - um) < Epsilon) {
        return false;
    }
    if (std::abs(ub - um) < Epsilon) {
        crossing = v[i + 1];
        return true;
    }
    if constexpr (kind == PassKind::Vertical) {
        if (std::abs(ub - ua) < Epsilon) {
            return false;
        }
    }
    if (ub - ua == 0) {
        throw GeometryError("division by zero at the crossing of edge " + std::to_string(i) +
                            " with a strip line");
    }
    crossing = v[i] + (v[i + 1] - v[i]) * (um - ua) / (ub - ua);
    RequireFinite(crossing, "a strip crossing");
    return true;
}

// Sweeps the strips in ascending order, keeping the edges whose range holds
// the current middle line; the middle lines never decrease, so an edge enters
// and leaves the active list once. Crossings are paired in ascending order
// and summed pair by pair, strip by strip.
template <PassKind kind>
PassSums IntegratePass(std::span<const double> u, std::span<const double> v, double minU,
                       double maxU) {
    PassSums sums;
    const std::vector<std::size_t> ascending = AscendingOrder(u);
    const std::vector<double> distinct = DistinctLevels(u, ascending);
    const std::vector<double> levels = StripLevels(distinct, (maxU - minU) / StripCount);
    if (levels.size() < 2) {
        return sums;
    }
    const std::vector<SweepEdge> edges =
        SortedSweepEdges(u, ascending, std::max(std::abs(minU), std::abs(maxU)));
    std::vector<std::size_t> active;
    std::vector<double> crossings;
    std::size_t next = 0;
    for (std::size_t s = 0; s + 1 < levels.size(); ++s) {
        const double u0 = levels[s];
        const double u1 = levels[s + 1];
        const double du = u1 - u0;
        const double um = (u0 + u1) / 2;
        while (next < edges.size() && edges[next].lo <= um) {
            active.push_back(next++);
        }
        crossings.clear();
        for (std::size_t k = 0; k < active.size();) {
            const SweepEdge& edge = edges[active[k]];
            if (edge.hi < um) {
                active[k] = active.back();
                active.pop_back();
                continue;
            }
            double crossing = 0;
            if (Crossing<kind>(u, v, edge.start, um, crossing)) {
                crossings.push_back(crossing);
            }
            ++k;
        }
        std::sort(crossings.begin(), crossings.end());
        sums.crossingSpan += static_cast<double>(crossings.size()) * du;
        double inside = 0;
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const double w = crossings[k + 1] - crossings[k];
            inside += w;
            sums.firstMoment += w * du * um;
            if constexpr (kind == PassKind::Horizontal) {
                sums.product += w * du * ((crossings[k] + crossings[k + 1]) / 2) * um;
            }
        }
        if constexpr (kind == PassKind::Horizontal) {
            sums.area += inside * du;
        }
        sums.secondMoment += um * (inside * du * um);
    }
    return sums;
}

}  // namespace

ContourIntegrals IntegrateContour(const Contour& contour, Point origin) {
    const std::size_t n = contour.points.size();
    // The passes read one coordinate as levels and the other as crossings.
    std::vector<double> x(n);
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = contour.points[i].x - origin.x;
        y[i] = contour.points[i].y - origin.y;
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
            throw GeometryError("vertex " + std::to_string(i) +
                                " of the contour has a non-finite coordinate");
        }
    }
    if (n < 2) {
        throw GeometryError("zero-area contour: it has fewer than 2 vertices");
    }
    if (!IsClosed(contour)) {
        throw GeometryError(
            "open contour: its last vertex is not its first, so it encloses no area");
    }
    // The strips span the contour's own extent.
    const auto [minX, maxX] = std::minmax_element(x.begin(), x.end());
    const auto [minY, maxY] = std::minmax_element(y.begin(), y.end());
    const double width = *maxX - *minX;
    const double height = *maxY - *minY;
    if ((width > 0 && width < MinimumContourExtent) ||
        (height > 0 && height < MinimumContourExtent)) {
        throw GeometryError("the figure is too small for the tolerances: it spans " +
                            FormatLength(width) + " by " + FormatLength(height) +
                            ", and needs at least " + FormatLength(MinimumContourExtent) +
                            " either way");
    }

    const PassSums rows = IntegratePass<PassKind::Horizontal>(y, x, *minY, *maxY);
    const PassSums columns = IntegratePass<PassKind::Vertical>(x, y, *minX, *maxX);

    RequireFinite(rows.area, "the contour's area");
    RequireFinite(rows.firstMoment, "the contour's first moment about the x axis");
    RequireFinite(rows.secondMoment, "the contour's Ixx");
    RequireFinite(rows.product, "the contour's Ixy");
    RequireFinite(columns.firstMoment, "the contour's first moment about the y axis");
    RequireFinite(columns.secondMoment, "the contour's Iyy");
    // Each crossing is rounded by a few units in the last place of the
    // largest coordinate; an area within that noise is no area at all (all
    // vertices on one slanted line, or a chain that runs out and back).
    const double roundingNoise =
        std::ldexp(16 * std::max(std::abs(*minX), std::abs(*maxX)), -53) * rows.crossingSpan;
    if (rows.area <= roundingNoise) {
        throw GeometryError("zero-area contour: its vertices enclose no area");
    }
    ContourIntegrals integrals;
    integrals.Area = rows.area;
    integrals.Xc = CheckedDivide(columns.firstMoment, rows.area, "the contour's centroid");
    integrals.Yc = CheckedDivide(rows.firstMoment, rows.area, "the contour's centroid");
    integrals.Ixx = rows.secondMoment;
    integrals.Iyy = columns.secondMoment;
    integrals.Ixy = rows.product;
    integrals.origin = origin;
    return integrals;
}

}  // namespace vantric::geometry
