#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// A device-independent bitmap: the pictures of tool buttons and menus, and
// the clipboard's bitmap format. Rows are stored top row first, each padded
// to a multiple of 4 bytes; palette entries are 0x00RRGGBB. Plain value type:
// its storage belongs to whoever holds it, never to the module that made it.
struct Bitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int16_t bitsPerPixel = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> pixels;

    bool IsEmpty() const { return width == 0 || height == 0; }
    std::int32_t Stride() const { return ((width * bitsPerPixel + 31) / 32) * 4; }
    bool operator==(const Bitmap&) const = default;
};

}  // namespace korvane
