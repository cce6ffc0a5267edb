#pragma once

#include <string>
#include <string_view>

namespace korvane::ui {

// The text as UTF-8: valid UTF-8 is kept as it is, and every byte that is not
// part of a valid UTF-8 sequence is read as a Windows-1252 character (the
// components' strings may carry such bytes, the degree sign 0xB0 for one).
// Drawing and JSON both need valid UTF-8.
std::string ToUtf8(std::string_view text);

}  // namespace korvane::ui
