#pragma once

#include <optional>
#include <string>

namespace ostrel {

// The value as the pattern "###0.0000" shows it: an optional minus sign, at
// least one integer digit, no grouping, four decimals. Rounded half away
// from zero on the value's 15-significant-digit decimal form, so 2.00005
// shows "2.0001" although its binary value lies just below.
std::string FormatFourDecimals(double value);

// A number field's mantissa text and the power of ten in its box beside it.
struct MantissaExponent {
    std::string mantissa;
    std::string exponent;
    bool operator==(const MantissaExponent&) const = default;
};

// How the beam-data dialog writes a value into a mantissa field and its
// power-of-ten box. Values from 0.01 to below 1000 keep the exponent "0"
// (12.5 -> "12.5000", "0"); larger and smaller ones are scaled to a
// mantissa from 1 to below 10 (1000 -> "1.0000", "3"; 0.001 -> "1.0000",
// "-3"). The bounds are compared with a margin of 1e-6, so a value a hair
// below a bound counts as reaching it. Nothing for 0, for a value that no
// power from 1 to 100 brings into range, and for a value that is not
// finite: the fields then keep what they show.
std::optional<MantissaExponent> SplitMantissaExponent(double value);

}  // namespace ostrel
