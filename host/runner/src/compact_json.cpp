/*
 * Keeps a JSON value as its compact text in a binary value and parses it back when it is asked
 * for.
 */
#include "compact_json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::host::runner {

Json CompactJson(const Json& value) {
    // An indent of -1 gives the most compact text, and invalid UTF-8 is replaced instead of
    // raising.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json::binary(std::vector<std::uint8_t>(text.begin(), text.end()));
}

Json Expanded(Json value) {
    if (!value.is_binary()) return value;
    const Json::binary_t& text = value.get_binary();
    return Json::parse(text.begin(), text.end());
}

}  // namespace korvane::host::runner
