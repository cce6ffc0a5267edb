/*
 * Parses decimal text leniently and parses a power-of-ten exponent strictly. KeepDigits keeps only
 * the digits, taking the first '.' or ',' as the decimal point. Signs, letters and exponent marks
 * are dropped, so the parsed value is never negative. ValueOf rebuilds the kept digits as
 * "integer.fraction e exponent" and converts that with from_chars, turning an out-of-range result
 * into infinity or zero. ParseExponent accepts only a whole 16-bit integer.
 */
#include "ostrel/parse_decimal.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace ostrel {

namespace {

// The digits that ParseDecimal keeps, split at the decimal point.
struct KeptDigits {
    std::string integer;
    std::string fraction;
};

// Reading stops at a second separator. For example, "1,234.5" keeps "1" and "234" and reads as
// 1.234, and "-12a3" reads as 123.
KeptDigits KeepDigits(std::string_view text) {
    KeptDigits kept;
    bool afterPoint = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            (afterPoint ? kept.fraction : kept.integer).push_back(c);
        } else if (c == '.' || c == ',') {
            if (afterPoint) break;
            afterPoint = true;
        }
    }
    return kept;
}

// The decimal order of magnitude of the kept digits times 10^exponent:
// positive when the value is at least 10, negative below 1. Only its sign
// matters, to tell an overflow from an underflow.
long Magnitude(const KeptDigits& kept, int exponent) {
    // This is only reached for a nonzero value, so one of the two searches finds a digit. Integer
    // "0120" with exponent 2 gives 3 - 1 + 2 = 4, and fraction "005" with exponent 0 gives -3.
    const std::size_t firstInteger = kept.integer.find_first_not_of('0');
    if (firstInteger != std::string::npos) {
        return static_cast<long>(kept.integer.size() - firstInteger) - 1 + exponent;
    }
    const std::size_t firstFraction = kept.fraction.find_first_not_of('0');
    return -static_cast<long>(firstFraction) - 1 + exponent;
}

double ValueOf(const KeptDigits& kept, int exponent) {
    const bool allZero = kept.integer.find_first_not_of('0') == std::string::npos &&
                         kept.fraction.find_first_not_of('0') == std::string::npos;
    // Empty text, or text made only of zeros, gives 0 without calling from_chars.
    if (allZero) return 0;
    // Empty parts become "0" so that from_chars always sees a complete number. For example, ".5"
    // becomes "0.5.e0" without the stray point, that is "0.5e0".
    const std::string number = (kept.integer.empty() ? "0" : kept.integer) + "." +
                               (kept.fraction.empty() ? "0" : kept.fraction) + "e" +
                               std::to_string(exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves value untouched when the result is out of range, so the sign of the
        // magnitude decides between infinity and zero.
        return Magnitude(kept, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

double ParseDecimal(std::string_view text) {
    return ValueOf(KeepDigits(text), 0);
}

double ParseDecimalTimesPowerOfTen(std::string_view text, int exponent) {
    return ValueOf(KeepDigits(text), exponent);
}

std::optional<int> ParseExponent(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading '+', so one '+' is stripped here. "+-5" is refused
    // explicitly because from_chars would otherwise read -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text such as "3x", or a value outside the int16 range, gives nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace ostrel
