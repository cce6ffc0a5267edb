/*
 * Formats and parses class identifiers in the registry text form, and keeps one pending error
 * description per thread. ToString writes the braced upper-case form, and Parse reads it back with
 * or without braces and in either case. Parse raises HostError on any other text.
 * SetErrorDescription stores a description that TakeErrorDescription returns once and then clears.
 */
#include "host_model/com.h"

#include <cstdio>
#include <string>

#include "host_model/host_error.h"

namespace korvane {

std::string Guid::ToString() const {
    // 38 characters of the braced form plus the terminating null.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1,
                  data2, data3, data4[0], data4[1], data4[2], data4[3], data4[4], data4[5],
                  data4[6], data4[7]);
    return text;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::Parse(const std::string& text) {
    std::string s = text;
    // Braces are stripped only from a 38-character braced text; anything else is left whole for
    // the length and dash check to judge.
    if (s.size() == 38 && s.front() == '{' && s.back() == '}') s = s.substr(1, 36);
    const auto fail = [&text] {
        return HostError("\"" + text + "\" is not a class identifier in registry format");
    };
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-') throw fail();
    std::string hex;
    for (char c : s) {
        if (c == '-') continue;
        if (HexDigit(c) < 0) throw fail();
        hex += c;
    }
    // Every character was checked as a hex digit above, so byte(i) joins digits 2i and 2i+1; for
    // example "3C" gives 3*16+12 = 60.
    const auto byte = [&hex](std::size_t i) {
        return static_cast<std::uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
    };
    Guid g;
    // The first four bytes are read high byte first, in the order they are written in the text.
    g.data1 = static_cast<std::uint32_t>(byte(0)) << 24 |
              static_cast<std::uint32_t>(byte(1)) << 16 | static_cast<std::uint32_t>(byte(2)) << 8 |
              byte(3);
    g.data2 = static_cast<std::uint16_t>(byte(4) << 8 | byte(5));
    g.data3 = static_cast<std::uint16_t>(byte(6) << 8 | byte(7));
    for (std::size_t i = 0; i < 8; ++i) g.data4[i] = byte(8 + i);
    return g;
}

namespace {
// Being thread_local, a description left on one thread is never taken by a call on another.
thread_local std::string errorDescription;
}

void SetErrorDescription(std::string description) {
    errorDescription = std::move(description);
}

std::string TakeErrorDescription() {
    // Returns the stored text and leaves it empty, so a second take gives "".
    return std::exchange(errorDescription, std::string());
}

}  // namespace korvane
