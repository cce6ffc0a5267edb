#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantric {

// The position a numbered list entry names ("1" ... count), read strictly:
// only decimal digits, no sign, no spaces, between 1 and count. Anything
// else (an empty or non-numeric text, 0, a number past the list) gives
// nothing, so that the caller can leave everything as it was.
std::optional<std::int32_t> ParseListNumber(const std::string& text, std::int32_t count);

}  // namespace vantric
