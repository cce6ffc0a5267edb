#include "pier/size_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "host_model/host_error.h"

namespace pier {

double ParseSizeText(std::string_view text) {
    std::string kept;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            kept += c;
        } else if (c == '.' || c == ',') {
            if (point) break;
            point = true;
            kept += '.';
        }
    }
    if (kept.find_first_of("0123456789") == std::string::npos) return 0;

    double value = 0;
    const auto [end, error] =
        std::from_chars(kept.data(), kept.data() + kept.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Digits before the point make a number too large; none, one too
        // small for a double, which is 0.
        const bool large = kept.find_first_of("123456789") < kept.find('.');
        if (!large) return 0;
        throw korvane::HostError("the size \"" + std::string(text) + "\" is too large");
    }
    if (error != std::errc() || end != kept.data() + kept.size() || !std::isfinite(value)) {
        throw korvane::HostError("the size \"" + std::string(text) + "\" cannot be read");
    }
    return value;
}

std::string SizeText(double size) {
    // The shortest fixed notation that reads back as the same double; 1e308
    // written out in full needs 309 digits.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, size, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace pier
