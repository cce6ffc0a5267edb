/*
 * Turns doubles into display text. FormatFixed rounds a value to a fixed number of decimals by
 * working on its 15-significant-digit decimal text and rounding half up. FormatMantissa splits a
 * value into a mantissa of magnitude about 1 to 10, always shown with four decimals, and a decimal
 * exponent given as text. Non-finite values become "n/a".
 */
#include "vantric/mantissa_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vantric/geometry/tolerance.h"

namespace vantric {

namespace {

using geometry::Epsilon;

constexpr const char* kNotANumber = "n/a";

// Adds one unit in the last place of a string of decimal digits; returns
// false when the carry runs out of the front (all nines).
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            return true;
        }
    }
    return false;
}

bool InMantissaRange(double m) {
    const double a = std::fabs(m);
    // Both bounds are shifted down by Epsilon, so a magnitude just under 1 left by rounding still
    // counts, and anything from 10 - Epsilon upwards does not.
    return 1 - Epsilon < a && a < 10 - Epsilon;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return kNotANumber;
    if (decimals < 0) decimals = 0;

    // The value's decimal form with 15 significant digits: d.dddddddddddddde±x.
    char buffer[40];
    // For example, 123.456 becomes "1.23456000000000e+02"; the sign is dropped here and added back
    // at the end.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    // The decimal point is removed, so the example gives digits "123456000000000" and exponent 2.
    const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::atoi(text.c_str() + e + 1);

    // Place the digits around the decimal point: integer digits, then the
    // fraction, padded with zeros to one digit beyond the kept decimals.
    std::string integer;
    std::string fraction;
    // With exponent 2 the integer part is "123" and the fraction "456000000000". For 0.00123 the
    // exponent is -3, so integerDigits is -2, the integer part is "0" and the fraction is "00"
    // followed by the digits.
    const int integerDigits = exponent + 1;
    if (integerDigits > 0) {
        const std::size_t n = static_cast<std::size_t>(integerDigits);
        integer =
            n <= digits.size() ? digits.substr(0, n) : digits + std::string(n - digits.size(), '0');
        fraction = n < digits.size() ? digits.substr(n) : std::string();
    } else {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    }
    const std::size_t kept = static_cast<std::size_t>(decimals);
    // The padding makes sure fraction[kept] exists to act as the rounding digit.
    if (fraction.size() < kept + 1) fraction.append(kept + 1 - fraction.size(), '0');

    // Only the first dropped digit decides the rounding; the digits after it are never looked at.
    const bool roundUp = fraction[kept] >= '5';
    std::string number = integer + fraction.substr(0, kept);
    // When the carry runs off the front a 1 is prepended. For 9.96 at one decimal, "99" becomes
    // "00" and then "100", which prints as "10.0".
    if (roundUp && !IncrementDigits(number)) number.insert(number.begin(), '1');

    std::string integerPart = number.substr(0, number.size() - kept);
    const std::string fractionPart = number.substr(number.size() - kept);
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);

    // A result that rounds to zero gets no minus sign. For example, -0.00004 at 4 decimals gives
    // "0.0000".
    const bool isZero = number.find_first_not_of('0') == std::string::npos;
    std::string result = (value < 0 && !isZero) ? "-" : "";
    result += integerPart;
    if (kept > 0) result += "." + fractionPart;
    return result;
}

Mantissa FormatMantissa(double value, MantissaStyle style) {
    if (!std::isfinite(value)) return {kNotANumber, "0"};
    const double a = std::fabs(value);
    // Near zero the exponent is "0". The Tool style prints the value at four decimals, and every
    // other style prints "0.0".
    if (a < Epsilon) {
        return {style == MantissaStyle::Tool ? FormatFixed(value, 4) : "0.0", "0"};
    }
    if (InMantissaRange(value)) return {FormatFixed(value, 4), "0"};
    if (a > 10 - Epsilon) {
        // Divides by powers of ten from 1 to 100. For example, 12345 / 10^4 = 1.2345 gives
        // "1.2345" with exponent "4".
        for (int i = 1; i <= 100; ++i) {
            const double m = value / std::pow(10.0, i);
            if (InMantissaRange(m)) return {FormatFixed(m, 4), std::to_string(i)};
        }
    } else {
        // Multiplies by powers of ten from 1 to 100. For example, 0.005 * 10^3 = 5 gives "5.0000"
        // with exponent "-3".
        for (int i = 1; i <= 100; ++i) {
            const double m = value * std::pow(10.0, i);
            if (InMantissaRange(m)) return {FormatFixed(m, 4), "-" + std::to_string(i)};
        }
    }
    // Reached only when no power up to 100 brings the value into range; the exponent then comes
    // from the floor of log10 of the magnitude.
    const int exponent = static_cast<int>(std::floor(std::log10(a)));
    return {FormatFixed(value / std::pow(10.0, exponent), 4), std::to_string(exponent)};
}

}  // namespace vantric
