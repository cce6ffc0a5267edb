#include "strip_levels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "vantric/geometry/tolerance.h"

namespace vantric::geometry {

std::vector<std::size_t> AscendingOrder(std::span<const double> values) {
    // An outline rises and falls in long runs of vertices, so the order is
    // found by cutting the vertices into monotone runs (falling ones turned
    // round) and merging neighbouring runs until one is left: n log(runs).
    using Keyed = std::pair<double, std::size_t>;
    const auto less = [](const Keyed& a, const Keyed& b) { return a.first < b.first; };
    const std::size_t n = values.size();
    std::vector<Keyed> keyed;
    keyed.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        keyed.emplace_back(values[i], i);
    }
    std::vector<std::size_t> bounds{0};
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        if (end < n && values[end] < values[start]) {
            while (end < n && values[end] < values[end - 1]) {
                ++end;
            }
            std::reverse(keyed.begin() + static_cast<std::ptrdiff_t>(start),
                         keyed.begin() + static_cast<std::ptrdiff_t>(end));
        } else {
            while (end < n && values[end] >= values[end - 1]) {
                ++end;
            }
        }
        bounds.push_back(end);
        start = end;
    }
    std::vector<Keyed> merged(n);
    while (bounds.size() > 2) {
        std::vector<std::size_t> next{0};
        for (std::size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const auto first = keyed.begin() + static_cast<std::ptrdiff_t>(bounds[r]);
            const auto middle = keyed.begin() + static_cast<std::ptrdiff_t>(bounds[r + 1]);
            const std::size_t stop = r + 2 < bounds.size() ? bounds[r + 2] : bounds[r + 1];
            const auto last = keyed.begin() + static_cast<std::ptrdiff_t>(stop);
            std::merge(first, middle, middle, last,
                       merged.begin() + static_cast<std::ptrdiff_t>(bounds[r]), less);
            next.push_back(stop);
        }
        keyed.swap(merged);
        bounds.swap(next);
    }
    std::vector<std::size_t> order;
    order.reserve(n);
    for (const Keyed& entry : keyed) {
        order.push_back(entry.second);
    }
    return order;
}

namespace {

// Counts marked positions in a range (a Fenwick tree).
class MarkedPositions {
  public:
    explicit MarkedPositions(std::size_t size) : tree_(size + 1, 0) {}

    void Mark(std::size_t position) {
        for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) {
            ++tree_[i];
        }
    }

    // Whether any position from `first` to `last`, both included, is marked.
    bool AnyIn(std::size_t first, std::size_t last) const {
        return CountBefore(last + 1) > CountBefore(first);
    }

  private:
    std::size_t CountBefore(std::size_t end) const {
        std::size_t count = 0;
        for (std::size_t i = end; i > 0; i -= i & (~i + 1)) {
            count += tree_[i];
        }
        return count;
    }

    std::vector<std::size_t> tree_;
};

}  // namespace

std::vector<double> DistinctLevels(std::span<const double> values,
                                   std::span<const std::size_t> ascending) {
    // The rounded difference |v - k| grows monotonically as k moves away from
    // v on either side, so the values within Epsilon of each value form one
    // run [first, last] of the ascending order, found by two pointers. A value
    // then joins when no value of its run has joined before it.
    const std::size_t n = ascending.size();
    std::vector<double> sorted(n);
    std::vector<std::size_t> rank(n);
    for (std::size_t p = 0; p < n; ++p) {
        sorted[p] = values[ascending[p]];
        rank[ascending[p]] = p;
    }
    std::vector<std::size_t> first(n);
    std::vector<std::size_t> last(n);
    std::size_t low = 0;
    std::size_t high = 0;
    for (std::size_t p = 0; p < n; ++p) {
        while (!(std::abs(sorted[p] - sorted[low]) < Epsilon)) {
            ++low;
        }
        high = std::max(high, p);
        while (high + 1 < n && std::abs(sorted[high + 1] - sorted[p]) < Epsilon) {
            ++high;
        }
        first[p] = low;
        last[p] = high;
    }
    MarkedPositions kept(n);
    std::vector<bool> joined(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t p = rank[i];
        if (first[p] == last[p]) {
            // No other value lies within Epsilon: it joins, and no other run
            // holds it, so it need not be marked.
            joined[p] = true;
        } else if (!kept.AnyIn(first[p], last[p])) {
            kept.Mark(p);
            joined[p] = true;
        }
    }
    std::vector<double> distinct;
    for (std::size_t p = 0; p < n; ++p) {
        if (joined[p]) {
            distinct.push_back(sorted[p]);
        }
    }
    return distinct;
}

std::vector<double> StripLevels(std::span<const double> distinct, double step) {
    std::vector<double> levels;
    if (distinct.empty()) {
        return levels;
    }
    levels.reserve(2 * distinct.size() + 1001);
    levels.push_back(distinct[0]);
    for (std::size_t i = 1; i < distinct.size(); ++i) {
        const double a = distinct[i - 1];
        const double b = distinct[i];
        if (step > b - a) {
            levels.push_back(b);
            continue;
        }
        bool added = false;
        for (std::int64_t j = 1;; ++j) {
            const double level = a + static_cast<double>(j) * step;
            if (!(level <= b)) {
                break;
            }
            levels.push_back(level);
            added = true;
        }
        // Rounding can push a + h just past b although h <= b - a; the gap
        // then still gets b, rather than b overwriting the level of a.
        if (added) {
            levels.back() = b;
        } else {
            levels.push_back(b);
        }
    }
    return levels;
}

}  // namespace vantric::geometry
