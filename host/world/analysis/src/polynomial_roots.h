#pragma once

#include <vector>

#include "host/world/analysis/polynomial.h"

namespace korvane::host::world::analysis {

// The places in the open interval (a, b) where p changes sign, ascending, to
// within a few units in the last place of the interval's size. A root where p
// only touches zero is found only when p is exactly 0 there; for the extremes
// this serves, such a point is no extreme anyway.
std::vector<double> SignChangesBetween(const Polynomial& p, double a, double b);

}  // namespace korvane::host::world::analysis
