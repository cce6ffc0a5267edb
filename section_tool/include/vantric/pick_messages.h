#pragma once

#include <string>
#include <string_view>

namespace vantric {

// The messages of the two pick modes, shown in a modal box with an OK button
// and the title "Geometric Parameters". A pick that fails records why (a
// dropped failure of the "closed-graphic pick" or the "closed-area pick")
// before it shows its message, so that the reason is found beside the
// message in a session's report.
inline constexpr std::string_view kPickMessageTitle = "Geometric Parameters";
inline constexpr std::string_view kNothingSelected =
    "The object is not selected. Please, try selecting it again.";
inline constexpr std::string_view kNotValidForOperation =
    "Selected object is not valid for this operation.";
inline constexpr std::string_view kCannotPerformOperation =
    "Operation can not be performed with these objects.";

void ShowPickMessage(std::string_view text);

// A point as the picks' diagnostics name it: "(2.5, -1)", each coordinate
// rounded to four decimals and written without trailing zeros.
std::string PointText(double x, double y);

}  // namespace vantric
