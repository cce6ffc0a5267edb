/*
 * Keeps the process clipboard as data by format number in the shared platform state, and converts
 * bitmaps to and from device-independent bitmap bytes on it. Only setting data is logged, with the
 * format number; emptying and reading leave the log alone.
 */
#include "platform_ui/clipboard.h"

#include "platform_state_internal.h"
#include "platform_ui/dib.h"

namespace korvane::ui {

void EmptyClipboard() {
    State().clipboard.clear();
}

void SetClipboardData(std::uint32_t format, std::vector<std::uint8_t> data) {
    State().clipboard[format] = std::move(data);
    Log().Add(LogEntry{.kind = LogKind::Clipboard, .value = std::to_string(format)});
}

std::optional<std::vector<std::uint8_t>> GetClipboardData(std::uint32_t format) {
    const auto& clipboard = State().clipboard;
    auto found = clipboard.find(format);
    if (found == clipboard.end()) return std::nullopt;
    return found->second;
}

void PutBitmapOnClipboard(const Bitmap& bitmap) {
    // Encoding comes first, so a malformed bitmap throws before the clipboard is emptied.
    std::vector<std::uint8_t> dib = EncodeDib(bitmap);
    EmptyClipboard();
    SetClipboardData(kClipboardDib, std::move(dib));
}

std::optional<Bitmap> GetBitmapFromClipboard() {
    const auto& clipboard = State().clipboard;
    auto found = clipboard.find(kClipboardDib);
    if (found == clipboard.end()) return std::nullopt;
    return DecodeDib(found->second);
}

}  // namespace korvane::ui
