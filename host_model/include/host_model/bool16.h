#pragma once

#include <cstdint>

namespace korvane {

// Booleans exchanged with the host and kept in tool state are 16-bit values:
// -1 is true and 0 is false. A C++ bool converts to 1, so every boundary
// converts explicitly with these helpers.
using Bool16 = std::int16_t;

inline constexpr Bool16 kTrue = -1;
inline constexpr Bool16 kFalse = 0;

constexpr Bool16 ToBool16(bool value) {
    return value ? kTrue : kFalse;
}

// Any non-zero value counts as true, as the host's own tests do.
constexpr bool IsTrue(Bool16 value) {
    return value != 0;
}

}  // namespace korvane
