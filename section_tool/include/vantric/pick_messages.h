#pragma once

#include <string_view>

namespace vantric {

// The messages of the two pick modes, shown in a modal box with an OK button
// and the title "Geometric Parameters".
inline constexpr std::string_view kPickMessageTitle = "Geometric Parameters";
inline constexpr std::string_view kNothingSelected =
    "The object is not selected. Please, try selecting it again.";
inline constexpr std::string_view kNotValidForOperation =
    "Selected object is not valid for this operation.";
inline constexpr std::string_view kCannotPerformOperation =
    "Operation can not be performed with these objects.";

void ShowPickMessage(std::string_view text);

}  // namespace vantric
