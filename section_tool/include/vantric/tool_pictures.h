#pragma once

#include "host_model/bitmap.h"

namespace vantric {

// Bitmap resources embedded in the module, 4 bits per pixel.
inline constexpr int kSmallButtonPicture = 1001;  // 16 x 15
inline constexpr int kLargeButtonPicture = 1002;  // 24 x 23
inline constexpr int kLocalMenuPicture = 1003;    // 96 x 45

// The tool button's picture, large or small; UiError when it is missing.
korvane::Bitmap ButtonPicture(bool large);
korvane::Bitmap LocalMenuPicture();

}  // namespace vantric
