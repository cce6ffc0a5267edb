#include "polynomial_roots.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace korvane::host::world::analysis {

namespace {

std::size_t DegreeOf(const Polynomial& p) {
    std::size_t degree = Polynomial::kMaxDegree;
    while (degree > 0 && p.Coefficient(degree) == 0) {
        --degree;
    }
    return degree;
}

// The root of p in (lo, hi), where p(lo) and p(hi) have opposite signs and p
// is monotonic: Newton steps from the middle, replaced by bisection whenever
// one would leave the bracket, which shrinks at every step.
double RootInBracket(const Polynomial& p, double lo, double hi, double tolerance) {
    const Polynomial slope = p.Derivative();
    const bool negativeAtLo = p(lo) < 0;
    double x = 0.5 * (lo + hi);
    // Bisection alone halves a bracket of size b - a to the tolerance within
    // about 50 steps; the bound only guards against a cycle.
    for (int step = 0; step < 200; ++step) {
        const double value = p(x);
        if (value == 0) {
            return x;
        }
        if ((value < 0) == negativeAtLo) {
            lo = x;
        } else {
            hi = x;
        }
        const double derivative = slope(x);
        double next = derivative != 0 ? x - value / derivative : lo;
        if (!(next > lo && next < hi)) {
            next = 0.5 * (lo + hi);
        }
        if (std::abs(next - x) <= tolerance || hi - lo <= tolerance) {
            return next;
        }
        x = next;
    }
    return x;
}

std::vector<double> SignChanges(const Polynomial& p, double a, double b, double tolerance) {
    const std::size_t degree = DegreeOf(p);
    if (degree == 0) {
        return {};
    }
    if (degree == 1) {
        const double root = -p.Coefficient(0) / p.Coefficient(1);
        return root > a && root < b ? std::vector<double>{root} : std::vector<double>{};
    }
    // Between neighbouring roots of its derivative p is monotonic, so each
    // such piece holds at most one sign change.
    std::vector<double> points{a};
    for (const double critical : SignChanges(p.Derivative(), a, b, tolerance)) {
        points.push_back(critical);
    }
    points.push_back(b);

    std::vector<double> roots;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const double lo = points[k];
        const double hi = points[k + 1];
        const double atLo = p(lo);
        const double atHi = p(hi);
        if (atLo == 0 && k > 0) {
            roots.push_back(lo);
        } else if (atLo != 0 && atHi != 0 && (atLo < 0) != (atHi < 0)) {
            roots.push_back(RootInBracket(p, lo, hi, tolerance));
        }
    }
    return roots;
}

}  // namespace

std::vector<double> SignChangesBetween(const Polynomial& p, double a, double b) {
    const double tolerance = 4 * std::numeric_limits<double>::epsilon() * (b - a);
    return SignChanges(p, a, b, tolerance);
}

}  // namespace korvane::host::world::analysis
