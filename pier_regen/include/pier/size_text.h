#pragma once

#include <string>
#include <string_view>

namespace pier {

// The size the user typed into the pier page. Only the digits and the
// decimal point are read, "." or ",": every other character is passed over
// (a sign, a unit, spaces), and a second point ends the text. No digits give
// 0; "1,5 m" is 1.5, "-2" is 2, "1.2.3" is 1.2, ".5" is 0.5 and "7." is 7.
// The digits read are taken at their exact decimal value, rounded once to
// the nearest double. Raises HostError naming the text when that value is
// too large for a double.
double ParseSizeText(std::string_view text);

// The size as the page shows it: plain decimal digits with a point, never an
// exponent, and as few digits as read back to exactly the same value, so
// that ParseSizeText(SizeText(size)) == size for every finite size that is
// not negative. A negative size shows its sign ("-0.3").
std::string SizeText(double size);

}  // namespace pier
