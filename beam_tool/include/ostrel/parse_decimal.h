#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// The number in a dialog's number field, read the same whatever the locale.
// Only the digits and the decimal point count, and "," is a decimal point as
// much as "."; a second decimal point ends the number. Everything else, a
// minus sign included, is skipped, so the value is never negative, and a
// text without digits reads as 0:
//   "12,5" and "12.5" -> 12.5, "-3" -> 3, "1.2.3" -> 1.2,
//   "1,234.5" -> 1.234, ".5" -> 0.5, "abc" -> 0.
// The value is the double nearest to the digits kept; a number beyond the
// range of a double reads as infinity, which the dialogs refuse.
double ParseDecimal(std::string_view text);

// The field's number times 10^exponent: what a mantissa field and its
// power-of-ten box stand for. Rounded once, from the exact decimal value,
// so "0.283" with 0 gives the double 0.283 and "29" with 6 gives 29e6.
double ParseDecimalTimesPowerOfTen(std::string_view text, int exponent);

// The text of a power-of-ten box as a signed 16-bit integer: optional blanks
// around an optional sign and decimal digits. Nothing for any other text
// ("", "1.5", "e3") or a number outside -32768 to 32767.
std::optional<int> ParseExponent(std::string_view text);

}  // namespace ostrel
