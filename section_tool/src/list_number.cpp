#include "vantric/list_number.h"

namespace vantric {

std::optional<std::int32_t> ParseListNumber(const std::string& text, std::int32_t count) {
    // Nine digits cannot overflow 32 bits; longer texts name no list entry.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int32_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > count) return std::nullopt;
    return n;
}

}  // namespace vantric
