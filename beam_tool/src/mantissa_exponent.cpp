#include "ostrel/mantissa_exponent.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ostrel {

namespace {

// The margin of the range bounds.
constexpr double kMargin = 1e-6;
constexpr int kMaxPower = 100;

constexpr int kDecimals = 4;

bool IsMantissa(double m) {
    const double a = std::fabs(m);
    return 1 - kMargin <= a && a < 10 - kMargin;
}

// Adds one to the decimal number in digits ("0999" -> "1000"); the caller
// leaves a leading digit free for the carry.
void RoundUp(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
}

}  // namespace

std::string FormatFourDecimals(double value) {
    if (!std::isfinite(value)) return "n/a";
    // The 15 significant digits d.dddddddddddddd and the decimal exponent.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    const std::string significant = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::atoi(text.c_str() + e + 1);

    // All the digits from the units place down to one place past the fourth
    // decimal, with a leading "0" for a carry out of the front.
    std::string digits;
    if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        digits = significant.substr(0, std::min(integerDigits, significant.size()));
        digits.append(integerDigits - digits.size(), '0');
        if (integerDigits < significant.size()) digits += significant.substr(integerDigits);
    } else {
        digits = std::string(static_cast<std::size_t>(-exponent), '0') + significant;
    }
    const std::size_t integerDigits = exponent >= 0 ? static_cast<std::size_t>(exponent) + 1 : 1;
    digits.resize(integerDigits + kDecimals + 1, '0');
    const bool up = digits.back() >= '5';
    digits.pop_back();
    digits.insert(digits.begin(), '0');
    if (up) RoundUp(digits);

    const std::size_t point = digits.size() - kDecimals;
    std::string integer = digits.substr(0, point);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + integer + "." + digits.substr(point);
}

std::optional<MantissaExponent> SplitMantissaExponent(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double a = std::fabs(value);
    if (0.01 - kMargin < a && a < 1000 - kMargin)
        return MantissaExponent{FormatFourDecimals(value), "0"};
    const bool large = a >= 1000 - kMargin;
    for (int k = 1; k <= kMaxPower; ++k) {
        const double power = std::pow(10.0, k);
        const double m = large ? value / power : value * power;
        if (IsMantissa(m)) {
            return MantissaExponent{FormatFourDecimals(m), (large ? "" : "-") + std::to_string(k)};
        }
    }
    return std::nullopt;
}

}  // namespace ostrel
