/*
 * Evaluates B-splines, rational when weights are given, by de Boor's recursion and turns spline
 * entities into point lists. SplineSamples, and SplineCurve through it, first run
 * RequireDefinition, which throws EntityError for a spline that cannot be evaluated; SplinePoint
 * checks nothing and relies on that. SplineCurve takes fit points as they stand, without checking
 * knots, or samples the control-point form, then drops repeated points and throws when too few
 * remain.
 */
#include "spline_points.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "entity_error.h"

namespace korvane::host::dxf {

namespace {

struct Homogeneous {
    double x = 0;
    double y = 0;
    double w = 1;
};

// Weights count only when there is one per control point; otherwise every weight is 1 and the
// spline is polynomial.
double Weight(const SplineEntity& spline, std::size_t i) {
    return spline.weights.size() == spline.controlPoints.size() ? spline.weights[i] : 1.0;
}

void RequireDefinition(const SplineEntity& s) {
    const auto p = static_cast<std::size_t>(std::max(s.degree, 0));
    if (s.degree < 1) throw EntityError("a spline needs a degree of 1 or more");
    if (s.controlPoints.size() < p + 1) {
        throw EntityError("a spline of degree " + std::to_string(p) + " needs " +
                          std::to_string(p + 1) + " control points or more");
    }
    // A spline of degree p with n control points has n + p + 1 knots: a cubic with 4 control
    // points needs 8, such as 0,0,0,0,1,1,1,1.
    if (s.knots.size() != s.controlPoints.size() + p + 1) {
        throw EntityError("a spline with " + std::to_string(s.controlPoints.size()) +
                          " control points of degree " + std::to_string(p) + " needs " +
                          std::to_string(s.controlPoints.size() + p + 1) + " knots, not " +
                          std::to_string(s.knots.size()));
    }
    if (!std::is_sorted(s.knots.begin(), s.knots.end())) {
        throw EntityError("a spline's knots must not decrease");
    }
    // The domain runs from knots[p] to knots[n] and must have length; the negated comparison also
    // rejects NaN, as it does for the weights below.
    if (!(s.knots[s.controlPoints.size()] > s.knots[p])) {
        throw EntityError("a spline's knots leave it no length");
    }
    for (std::size_t i = 0; i < s.controlPoints.size(); ++i) {
        if (!(Weight(s, i) > 0)) throw EntityError("a spline's weights must be positive");
    }
}

// A billionth of the figure's size: points closer than that are one point.
double Tolerance(const std::vector<Point2>& points) {
    // With every point at the origin the tolerance is 0 and only exact repeats merge.
    double size = 0;
    for (const Point2& p : points) size = std::max({size, std::abs(p.x), std::abs(p.y)});
    return 1e-9 * size;
}

bool Same(Point2 a, Point2 b, double tolerance) {
    // Compares each axis on its own, so points within a square of side twice the tolerance count
    // as one.
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

bool EndsMeet(const std::vector<Point2>& points) {
    return points.size() >= 3 && Same(points.front(), points.back(), Tolerance(points));
}

// Drops points that repeat the one before, and for a closed figure a last
// point back on the first.
std::vector<Point2> Distinct(const std::vector<Point2>& points, bool closed) {
    const double tolerance = Tolerance(points);
    std::vector<Point2> out;
    for (const Point2& p : points) {
        if (out.empty() || !Same(out.back(), p, tolerance)) out.push_back(p);
    }
    if (closed && out.size() > 1 && Same(out.front(), out.back(), tolerance)) out.pop_back();
    return out;
}

}  // namespace

Point2 SplinePoint(const SplineEntity& s, double u) {
    const auto p = static_cast<std::size_t>(s.degree);
    const std::size_t n = s.controlPoints.size();
    // The knot span [knots[k], knots[k+1]) that holds u, within the domain.
    std::size_t k = p;
    while (k + 1 < n && s.knots[k + 1] <= u) ++k;
    // k stops at the last span starting at or below u but never past n - 1, so u = knots[n] is
    // taken in the last span; d holds that span's p + 1 control points multiplied by their
    // weights.
    std::vector<Homogeneous> d(p + 1);
    for (std::size_t j = 0; j <= p; ++j) {
        const std::size_t i = k - p + j;
        const double w = Weight(s, i);
        d[j] = {s.controlPoints[i].x * w, s.controlPoints[i].y * w, w};
    }
    // De Boor's recursion on the homogeneous points.
    for (std::size_t r = 1; r <= p; ++r) {
        // Since r is at least 1, the descending j stops before the unsigned index could wrap.
        for (std::size_t j = p; j >= r; --j) {
            const std::size_t i = k - p + j;
            const double span = s.knots[i + p + 1 - r] - s.knots[i];
            // A zero-length knot interval, from repeated knots, gives alpha 0 instead of a
            // division by zero.
            const double alpha = span > 0 ? (u - s.knots[i]) / span : 0;
            d[j] = {(1 - alpha) * d[j - 1].x + alpha * d[j].x,
                    (1 - alpha) * d[j - 1].y + alpha * d[j].y,
                    (1 - alpha) * d[j - 1].w + alpha * d[j].w};
        }
    }
    return {d[p].x / d[p].w, d[p].y / d[p].w};
}

std::vector<Point2> SplineSamples(const SplineEntity& spline, int samplesPerSpan) {
    RequireDefinition(spline);
    const auto p = static_cast<std::size_t>(spline.degree);
    const std::size_t n = spline.controlPoints.size();
    std::vector<Point2> samples;
    for (std::size_t k = p; k < n; ++k) {
        const double a = spline.knots[k];
        const double b = spline.knots[k + 1];
        // Empty spans from repeated knots are skipped; with 16 samples a span and two non-empty
        // spans the result has 33 points.
        if (!(b > a)) continue;
        for (int j = 0; j < samplesPerSpan; ++j) {
            samples.push_back(SplinePoint(spline, a + (b - a) * j / samplesPerSpan));
        }
    }
    // The end of the domain: the last span taken at its closed end.
    samples.push_back(SplinePoint(spline, spline.knots[n]));
    return samples;
}

CurveThrough SplineCurve(const SplineEntity& spline) {
    CurveThrough curve;
    std::vector<Point2> points =
        spline.fitPoints.empty() ? SplineSamples(spline, kSamplesPerSpan) : spline.fitPoints;
    curve.closed = spline.closed || EndsMeet(points);
    if (spline.fitPoints.empty() && !curve.closed) {
        // A quarter of a sample step in from each end: the curve kind starts
        // along its first chord, which is then nearly the spline's tangent.
        const auto p = static_cast<std::size_t>(spline.degree);
        const std::size_t n = spline.controlPoints.size();
        // RequireDefinition has already run in SplineSamples, so a non-empty span exists and both
        // searches stop inside the domain.
        std::size_t first = p;
        while (!(spline.knots[first + 1] > spline.knots[first])) ++first;
        std::size_t last = n - 1;
        while (!(spline.knots[last + 1] > spline.knots[last])) --last;
        // With a span of length 1 and 16 samples per span, lead is 1/64, a quarter of the first
        // sample step.
        const double lead = (spline.knots[first + 1] - spline.knots[first]) / kSamplesPerSpan / 4;
        const double tail = (spline.knots[last + 1] - spline.knots[last]) / kSamplesPerSpan / 4;
        // At least samplesPerSpan + 1 samples exist, so inserting after the first and before the
        // last is always in range.
        points.insert(points.begin() + 1, SplinePoint(spline, spline.knots[p] + lead));
        points.insert(points.end() - 1, SplinePoint(spline, spline.knots[n] - tail));
    }
    curve.points = Distinct(points, curve.closed);
    if (curve.points.size() < (curve.closed ? 3u : 2u)) {
        throw EntityError("a spline needs " + std::string(curve.closed ? "three" : "two") +
                          " distinct points or more");
    }
    return curve;
}

}  // namespace korvane::host::dxf
