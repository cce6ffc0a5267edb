/*
 * Tests the DIB and .bmp encoders and decoders. Round trips run over several depths and sizes.
 * Other tests check the exact byte layout, the reading of top-down rows, and the refusal of
 * corrupted files with specific messages. The last checks that malformed bitmaps are refused
 * before encoding. Sample builds the bitmaps; U32 and Put32 read and write little-endian 32-bit
 * fields at byte offsets of an encoded buffer.
 */
#include "platform_ui/dib.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform_ui/ui_error.h"

namespace korvane::ui {
namespace {

using ::testing::HasSubstr;

// A bitmap of the given depth whose every row differs, so that a row order
// or padding fault shows; palette indices stay inside the palette.
Bitmap Sample(std::int32_t width, std::int32_t height, std::int16_t bits) {
    Bitmap b{width, height, bits, {}, {}};
    if (bits <= 8) {
        // Fewer colours than the depth allows, so the colours-used count has to be written and
        // read back: 2 at 1 bit, 11 at 4 bits, 200 at 8.
        const std::size_t colours = bits == 1 ? 2 : bits == 4 ? 11 : 200;  // not all 2^bits
        for (std::size_t i = 0; i < colours; ++i) {
            // Each entry is derived from its index and masked to 24 bits.
            b.palette.push_back(static_cast<std::uint32_t>((i * 0x1F3D5B) & 0xFFFFFF));
        }
    }
    // The buffer is stride times height, zero-filled, so each row's padding bytes stay zero.
    const auto stride = static_cast<std::size_t>(b.Stride());
    b.pixels.assign(stride * static_cast<std::size_t>(height), 0);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // x + 3y makes every row differ. At 4 bits, pixel (1, 2) gets 7 mod 11 = 7, stored in
            // the low nibble of byte 0 of row 2.
            const auto value = static_cast<unsigned>(x + 3 * y);
            std::uint8_t* row = b.pixels.data() + static_cast<std::size_t>(y) * stride;
            switch (bits) {
                case 1:
                    // Most significant bit first: x = 0 lands in bit 7.
                    row[x / 8] |= static_cast<std::uint8_t>((value % 2) << (7 - x % 8));
                    break;
                case 4:
                    row[x / 2] |= static_cast<std::uint8_t>((value % 11) << (x % 2 == 0 ? 4 : 0));
                    break;
                case 8:
                    row[x] = static_cast<std::uint8_t>(value % 200);
                    break;
                default:
                    // At 24 and 32 bits each byte is value * 7 plus its channel index k, so the
                    // channels of one pixel differ too.
                    for (int k = 0; k < bits / 8; ++k) {
                        row[x * bits / 8 + k] =
                            static_cast<std::uint8_t>(value * 7 + static_cast<unsigned>(k));
                    }
            }
        }
    }
    return b;
}

struct Depth {
    std::int16_t bits;
    std::int32_t width;
    std::int32_t height;
};

void PrintTo(const Depth& c, std::ostream* os) {
    *os << c.bits << "-bit " << c.width << "x" << c.height;
}

class DibRoundTripTest : public ::testing::TestWithParam<Depth> {};

TEST_P(DibRoundTripTest, EncodedBitmapsDecodeEqual) {
    const Bitmap original = Sample(GetParam().width, GetParam().height, GetParam().bits);
    EXPECT_EQ(DecodeDib(EncodeDib(original)), original);
    EXPECT_EQ(DecodeBmpFile(EncodeBmpFile(original)), original);
}

// Some widths force row padding: 13 pixels at 1 bit fill 2 bytes and 5 at 24 bits fill 15, each
// padded to a multiple of 4. 16 at 4 bits and 24 at 8 bits need none.
INSTANTIATE_TEST_SUITE_P(Depths, DibRoundTripTest,
                         ::testing::Values(Depth{1, 13, 5}, Depth{4, 16, 15}, Depth{4, 7, 3},
                                           Depth{8, 24, 23}, Depth{24, 5, 4}, Depth{32, 3, 2}),
                         [](const auto& row) {
                             // Names cases as, for example, "4Bits16x15".
                             return std::to_string(row.param.bits) + "Bits" +
                                    std::to_string(row.param.width) + "x" +
                                    std::to_string(row.param.height);
                         });

// Little-endian: the byte at at is the lowest.
std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 |
           static_cast<std::uint32_t>(d[at + 3]) << 24;
}

TEST(DibTest, TheByteLayoutIsHeaderPaletteAndBottomUpRows) {
    // 3 x 2 pixels at 4 bits: rows of 2 bytes padded to 4.
    Bitmap b{3, 2, 4, {0x112233, 0xA0B0C0}, {0x01, 0x00, 0, 0, 0x10, 0x10, 0, 0}};
    const auto dib = EncodeDib(b);
    // A 40-byte header, 2 palette entries of 4 bytes and 2 padded rows of 4 bytes: 56.
    ASSERT_EQ(dib.size(), 40u + 2 * 4 + 2 * 4);
    EXPECT_EQ(U32(dib, 0), 40u);
    EXPECT_EQ(U32(dib, 4), 3u);
    EXPECT_EQ(U32(dib, 8), 2u);  // positive height: bottom row first
    // The bit count is the 16-bit field at 14, after the 16-bit plane count at 12.
    EXPECT_EQ(dib[14], 4);
    EXPECT_EQ(U32(dib, 16), 0u);  // uncompressed
    EXPECT_EQ(U32(dib, 32), 2u);  // colours used
    // Palette entries as blue, green, red, 0.
    EXPECT_EQ((std::vector<std::uint8_t>(dib.begin() + 40, dib.begin() + 48)),
              (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 0, 0xC0, 0xB0, 0xA0, 0}));
    // The bottom row comes first.
    EXPECT_EQ(dib[48], 0x10);
    // Stored rows are bottom first: byte 48 starts row 1 (0x10, 0x10), and byte 52 starts row 0
    // (0x01).
    EXPECT_EQ(dib[52], 0x01);
}

TEST(DibTest, TopDownBitmapsAreRead) {
    Bitmap b = Sample(5, 4, 24);
    auto dib = EncodeDib(b);
    // Rewrite as top-down: negative height, rows top first.
    const std::int32_t negative = -4;
    // Writes -4 into the height field at offset 8 as little-endian two's complement.
    for (int k = 0; k < 4; ++k) {
        dib[8 + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(negative) >> (8 * k));
    }
    // A 24-bit DIB has no palette, so its pixels start at 40. The rows are copied top first over
    // the bottom-up ones.
    std::copy(b.pixels.begin(), b.pixels.end(), dib.begin() + 40);
    EXPECT_EQ(DecodeDib(dib), b);
}

struct Corruption {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> corrupt;  // of a 4-bit .bmp file
    const char* message;
};

void PrintTo(const Corruption& c, std::ostream* os) {
    *os << c.name;
}

class MalformedBitmapTest : public ::testing::TestWithParam<Corruption> {};

// Little-endian counterpart of U32, overwriting 4 bytes in place.
void Put32(std::vector<std::uint8_t>& d, std::size_t at, std::uint32_t v) {
    for (std::size_t k = 0; k < 4; ++k) d[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// Each case corrupts a fresh 16 x 15 file at 4 bits: rows of 8 bytes make 120 pixel bytes, and 11
// palette colours end at 98. Field offsets below follow the .bmp layout: 10 pixel offset, 14
// header size, 18 width, 22 height, 26 planes, 28 bit count, 30 compression, 46 colours used.
// Writing 0xF0 at 98 makes the first stored pixel colour 15.
TEST_P(MalformedBitmapTest, IsRefusedWithAClearError) {
    auto file = EncodeBmpFile(Sample(16, 15, 4));
    GetParam().corrupt(file);
    try {
        DecodeBmpFile(file);
        FAIL() << "no error";
    } catch (const UiError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

// Offsets in the file: 14-byte file header, then the 40-byte information
// header, 11 palette colours, pixels at 98.
INSTANTIATE_TEST_SUITE_P(
    Corruptions, MalformedBitmapTest,
    ::testing::Values(
        Corruption{"NotBmp", [](auto& d) { d[0] = 'X'; }, "not a .bmp file"},
        Corruption{"Empty", [](auto& d) { d.clear(); }, "not a .bmp file"},
        Corruption{"HeaderCut", [](auto& d) { d.resize(30); }, "the header needs 40 bytes"},
        Corruption{"CoreHeader", [](auto& d) { Put32(d, 14, 12); }, "core header"},
        Corruption{"ZeroWidth", [](auto& d) { Put32(d, 18, 0); }, "each side must be"},
        Corruption{"HugeHeight", [](auto& d) { Put32(d, 22, 0x7FFFFFFF); }, "each side must be"},
        Corruption{"TwoPlanes", [](auto& d) { d[26] = 2; }, "2 colour planes"},
        Corruption{"SixteenBits", [](auto& d) { d[28] = 16; }, "16 bits per pixel"},
        Corruption{"RunLength", [](auto& d) { Put32(d, 30, 2); }, "compression method 2"},
        Corruption{"TooManyColours", [](auto& d) { Put32(d, 46, 17); }, "at most 16"},
        Corruption{"PaletteCut", [](auto& d) { d.resize(80); }, "the palette of 11 colours"},
        Corruption{"PixelsInsideHeader", [](auto& d) { Put32(d, 10, 60); },
                   "inside the header and palette"},
        Corruption{"PixelsCut", [](auto& d) { d.resize(d.size() - 1); }, "the pixels need 120"},
        Corruption{"IndexOutsidePalette", [](auto& d) { d[98] = 0xF0; },
                   "uses colour 15 but the palette has 11"}),
    [](const auto& row) { return std::string(row.param.name); });

// The cases are an 8-bit bitmap without a palette, a 24-bit one a byte short, and a
// default-constructed Bitmap; each is refused with UiError.
TEST(DibTest, MalformedBitmapsAreNotEncoded) {
    Bitmap noPalette = Sample(4, 4, 8);
    noPalette.palette.clear();
    EXPECT_THROW(EncodeDib(noPalette), UiError);
    Bitmap shortPixels = Sample(4, 4, 24);
    shortPixels.pixels.pop_back();
    EXPECT_THROW(EncodeDib(shortPixels), UiError);
    EXPECT_THROW(EncodeDib(Bitmap{}), UiError);
}

}  // namespace
}  // namespace korvane::ui
