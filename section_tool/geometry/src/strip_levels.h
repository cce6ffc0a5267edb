#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace vantric::geometry {

// Vertex indices in ascending order of their coordinate (ties in any order).
std::vector<std::size_t> AscendingOrder(std::span<const double> values);

// The distinct values of a vertex coordinate, ascending. Values are taken in
// vertex order, and each joins when it differs by Epsilon or more from every
// value that joined before it; so of two vertices closer than Epsilon the
// earlier one gives the level. `ascending` is AscendingOrder(values).
std::vector<double> DistinctLevels(std::span<const double> values,
                                   std::span<const std::size_t> ascending);

// Strip levels from ascending distinct values and a step h: within each gap
// a < b, the levels a + h, a + 2h, ... up to b, the last of them moved onto b
// so that every distinct value is a strip edge; a gap narrower than h becomes
// one strip. The levels never decrease.
std::vector<double> StripLevels(std::span<const double> distinct, double step);

}  // namespace vantric::geometry
