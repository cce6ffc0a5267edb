/*
 * Loads the tool's bitmaps from resources: the button picture in large or small size, and the
 * local menu picture.
 */
#include "vantric/tool_pictures.h"

#include "platform_ui/bitmap_resources.h"

namespace vantric {

korvane::Bitmap ButtonPicture(bool large) {
    return korvane::ui::LoadBitmapResource(large ? kLargeButtonPicture : kSmallButtonPicture);
}

korvane::Bitmap LocalMenuPicture() {
    return korvane::ui::LoadBitmapResource(kLocalMenuPicture);
}

}  // namespace vantric
