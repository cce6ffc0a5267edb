#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "host_model/bitmap.h"
#include "platform_ui/dib.h"
#include "platform_ui/ui_error.h"

namespace korvane::ui {

// The bytes of the .bmp file embedded under the number, or an empty span.
// Defined in each module by the code that the CMake function
// korvane_bitmap_resources generates. Hidden, as is LoadBitmapResource, so
// that a call always finds the calling module's own resources even when
// several modules embed the same numbers.
[[gnu::visibility("hidden")]] std::span<const std::uint8_t> FindBitmapResource(int number);

// The embedded bitmap of that number; UiError when the module has none or its
// data is malformed.
[[gnu::visibility("hidden")]] inline Bitmap LoadBitmapResource(int number) {
    std::span<const std::uint8_t> bytes = FindBitmapResource(number);
    if (bytes.empty()) {
        throw UiError("bitmap resource " + std::to_string(number) +
                      " is not embedded in this module");
    }
    try {
        return DecodeBmpFile(bytes);
    } catch (const UiError& error) {
        throw UiError("bitmap resource " + std::to_string(number) + ": " + error.what());
    }
}

}  // namespace korvane::ui
