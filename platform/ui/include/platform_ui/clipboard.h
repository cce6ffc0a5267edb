#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host_model/bitmap.h"

namespace korvane::ui {

// Clipboard format number of a device-independent bitmap.
inline constexpr std::uint32_t kClipboardDib = 8;

// The process's clipboard: data by format number. Putting data of a format
// replaces that format's data; EmptyClipboard removes every format.
void EmptyClipboard();
void SetClipboardData(std::uint32_t format, std::vector<std::uint8_t> data);
std::optional<std::vector<std::uint8_t>> GetClipboardData(std::uint32_t format);

// Empties the clipboard and puts the bitmap on it as a device-independent
// bitmap (format 8). UiError for a malformed bitmap, leaving the clipboard
// as it was.
void PutBitmapOnClipboard(const Bitmap& bitmap);
// The bitmap of format 8, or nullopt when there is none; UiError when the
// data there is malformed.
std::optional<Bitmap> GetBitmapFromClipboard();

}  // namespace korvane::ui
