#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host_model/bitmap.h"

namespace korvane::ui {

// Device-independent bitmap byte layout: a 40-byte information header, the
// palette as blue-green-red-zero quads, then the pixel rows bottom row first,
// each padded to 4 bytes. korvane::Bitmap keeps the same rows top row first.
// Supported depths: 1, 4, 8, 24 and 32 bits per pixel, uncompressed.

// UiError when the bitmap is malformed (depth, pixel storage size, palette
// size, a colour index outside the palette).
std::vector<std::uint8_t> EncodeDib(const Bitmap& bitmap);

// Reads a packed bitmap (header, palette, pixels) as on the clipboard.
// Bottom-up and top-down rows and larger header versions are accepted; UiError
// naming what is wrong for anything else.
Bitmap DecodeDib(std::span<const std::uint8_t> data);

// A .bmp file: a 14-byte file header ("BM", size, pixel offset) before the
// packed bitmap.
std::vector<std::uint8_t> EncodeBmpFile(const Bitmap& bitmap);
Bitmap DecodeBmpFile(std::span<const std::uint8_t> data);

}  // namespace korvane::ui
