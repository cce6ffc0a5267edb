#include "vantric/unit_factor.h"

#include <cstdint>
#include <optional>

namespace vantric {

namespace {

// A unit's size in inches as an exact fraction of integers, built from the
// defining constants (12 in to the foot, 36 to the yard, 5280 ft to the mile,
// 25.4 mm and 2.54 cm to the inch): the millimetre is 10/254 in. Dividing the
// integer products once gives each factor correctly rounded, so in to mm is
// exactly the double 25.4 and mi to m exactly 1609.344.
struct Size {
    std::int64_t numerator;
    std::int64_t denominator;
};

std::optional<Size> SizeInInches(const std::string& unit) {
    if (unit == "in" || unit == "\"") return Size{1, 1};
    if (unit == "ft" || unit == "'") return Size{12, 1};
    if (unit == "yd") return Size{36, 1};
    if (unit == "mi") return Size{5280 * 12, 1};
    if (unit == "mm") return Size{10, 254};
    if (unit == "cm") return Size{100, 254};
    if (unit == "m") return Size{100 * 100, 254};
    return std::nullopt;
}

}  // namespace

double UnitFactor(const std::string& target, const std::string& source) {
    const std::optional<Size> to = SizeInInches(target);
    const std::optional<Size> from = SizeInInches(source);
    if (!to || !from) return 1.0;
    return static_cast<double>(from->numerator * to->denominator) /
           static_cast<double>(from->denominator * to->numerator);
}

}  // namespace vantric
