#include "platform_ui/bitmap_resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace korvane::ui {
namespace {

using ::testing::HasSubstr;

// The test's resources are the two .bmp files in the test data, embedded as
// 1001 and 1002: 4 bits per pixel, the 16 standard colours, and pixel (x, y)
// (y from the top) of colour (x + 2y) mod 16.
TEST(BitmapResourcesTest, AFourBitResourceLoadsByNumber) {
    const Bitmap small = LoadBitmapResource(1001);
    EXPECT_EQ(small.width, 16);
    EXPECT_EQ(small.height, 15);
    EXPECT_EQ(small.bitsPerPixel, 4);
    ASSERT_EQ(small.palette.size(), 16u);
    EXPECT_EQ(small.palette[0], 0x000000u);
    EXPECT_EQ(small.palette[1], 0x800000u);  // dark red: red is the high byte
    EXPECT_EQ(small.palette[12], 0x0000FFu);
    EXPECT_EQ(small.palette[15], 0xFFFFFFu);
    // Top row first: row 0 starts with colours 0, 1; row 1 with 2, 3.
    EXPECT_EQ(small.pixels[0], 0x01);
    EXPECT_EQ(small.pixels[8], 0x23);       // rows of 8 bytes
    EXPECT_EQ(small.pixels[14 * 8], 0xCD);  // bottom row: (0 + 28) mod 16 = 12

    const Bitmap large = LoadBitmapResource(1002);
    EXPECT_EQ(large.width, 24);
    EXPECT_EQ(large.height, 23);
}

TEST(BitmapResourcesTest, TheEmbeddedBytesAreTheFile) {
    std::ifstream file(TEST_DATA_DIR "/button16.bmp", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto embedded = FindBitmapResource(1001);
    EXPECT_EQ(std::vector<std::uint8_t>(embedded.begin(), embedded.end()), bytes);
}

TEST(BitmapResourcesTest, AMissingNumberIsAClearError) {
    EXPECT_TRUE(FindBitmapResource(1003).empty());
    try {
        LoadBitmapResource(1003);
        FAIL() << "no error";
    } catch (const UiError& error) {
        EXPECT_THAT(error.what(), HasSubstr("bitmap resource 1003 is not embedded"));
    }
}

}  // namespace
}  // namespace korvane::ui
