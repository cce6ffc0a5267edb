#pragma once

#include <string>

namespace vantric {

// Fixed-point text with the given number of decimals, as the display
// patterns "###0.0000" (4) and "###0.0" (1) show it: an optional minus sign,
// at least one integer digit, no grouping. Rounds half away from zero on the
// value's decimal form with 15 significant digits, so 2.00005 shows "2.0001"
// and 1.03125 "1.0313" (binary rounding would give "2.0000" and "1.0312").
// A value that rounds to zero shows no minus sign. A value that is not
// finite shows "n/a": there is no number to show.
std::string FormatFixed(double value, int decimals);

// A value shown as a mantissa between 1 and 10 with four decimals and a
// separate power of ten.
struct Mantissa {
    std::string mantissa;
    std::string exponent;
    bool operator==(const Mantissa&) const = default;
};

// The two displays differ only for values within Epsilon of zero: the tool
// fills the dialog showing them as "0.0000" (the value with four decimals),
// the dialog's own handlers as "0.0".
enum class MantissaStyle { Tool, Dialog };

// The mantissa is searched among v / 10^i (|v| above 10) or v * 10^i (|v|
// below 1) for i = 1 ... 100. A finite value that no step fits (one lying
// within Epsilon of the bounds 1 and 10, or beyond 10^100) is normalised by
// its decimal exponent instead, so the display never shows a stale or wrong
// number. A value that is not finite shows the mantissa "n/a" and the
// exponent "0".
Mantissa FormatMantissa(double value, MantissaStyle style);

}  // namespace vantric
