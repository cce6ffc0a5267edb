#include "platform_ui/clipboard.h"

#include <gtest/gtest.h>

#include "platform_ui/dib.h"
#include "platform_ui/ui_error.h"
#include "ui_fixture.h"

namespace korvane::ui {
namespace {

using testing::UiTest;

using ClipboardTest = UiTest;

Bitmap Button() {
    // 5 x 3 at 4 bits, rows of 3 bytes padded to 4.
    return Bitmap{5,
                  3,
                  4,
                  {0x000000, 0xFF0000, 0x00FF00, 0x0000FF},
                  {0x01, 0x23, 0x00, 0, 0x32, 0x10, 0x30, 0, 0x00, 0x00, 0x10, 0}};
}

TEST_F(ClipboardTest, ABitmapPutOnTheClipboardReadsBackEqual) {
    EXPECT_FALSE(GetBitmapFromClipboard().has_value());
    SetClipboardData(1, {'t', 'e', 'x', 't'});
    PutBitmapOnClipboard(Button());

    const auto read = GetBitmapFromClipboard();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, Button());
    // Format 8 holds the device-independent bytes themselves.
    EXPECT_EQ(GetClipboardData(kClipboardDib), EncodeDib(Button()));
    // Putting a bitmap empties the clipboard first, as copying a picture does.
    EXPECT_FALSE(GetClipboardData(1).has_value());
}

TEST_F(ClipboardTest, AMalformedBitmapLeavesTheClipboardAsItWas) {
    PutBitmapOnClipboard(Button());
    Bitmap broken = Button();
    broken.pixels.resize(3);
    EXPECT_THROW(PutBitmapOnClipboard(broken), UiError);
    EXPECT_EQ(GetBitmapFromClipboard(), Button());

    SetClipboardData(kClipboardDib, {1, 2, 3});
    EXPECT_THROW(GetBitmapFromClipboard(), UiError);
    EmptyClipboard();
    EXPECT_FALSE(GetClipboardData(kClipboardDib).has_value());
}

}  // namespace
}  // namespace korvane::ui
