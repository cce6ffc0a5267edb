#pragma once

#include <string>

namespace vantric {

// The factor that turns a length in the source unit into the same length in
// the target unit: UnitFactor("mm", "in") is 25.4. Areas take its square,
// section moduli its cube and moments of inertia its fourth power.
//
// Units by exact name (case-sensitive): "in" (also the inch sign "\""),
// "ft" (also "'"), "yd", "mi", "mm", "cm", "m". A name not among them, on
// either side, gives the factor 1.
double UnitFactor(const std::string& target, const std::string& source);

}  // namespace vantric
