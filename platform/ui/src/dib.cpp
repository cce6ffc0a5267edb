/*
 * Converts between the in-memory Bitmap and the uncompressed device-independent bitmap layout. It
 * handles two forms: a bare block of info header, palette and pixel rows, and a .bmp file that
 * puts a 14-byte file header in front of that block. Encoding first validates the Bitmap with
 * CheckBitmap, then writes a 40-byte header, the palette as blue, green, red and zero bytes, and
 * the rows with the bottom row first. Both decoders go through Decode, which bounds-checks each
 * header field against the data, copies the rows into top-down order and finally checks every
 * palette index. Each failure throws UiError through Malformed, with a message that names the
 * problem.
 */
#include "platform_ui/dib.h"

#include <cstring>
#include <optional>
#include <string>

#include "platform_ui/ui_error.h"

namespace korvane::ui {

namespace {

// Size of the info header that is written, and the smallest header accepted when reading; the
// fields read by Decode all lie within these 40 bytes.
constexpr std::size_t kInfoHeaderSize = 40;
// Two signature bytes, then three 32-bit fields (file size, reserved, pixel offset): 2 + 4 + 4 + 4
// = 14 bytes.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kUncompressed = 0;
// Far beyond any picture of a tool, and small enough that row sizes and the
// Bitmap's own 32-bit stride arithmetic cannot overflow.
constexpr std::int64_t kMaxSide = 32768;

// Marked noreturn, so a check that calls it never falls through to the code after it.
[[noreturn]] void Malformed(const std::string& what) {
    throw UiError("malformed bitmap: " + what);
}

bool IsSupportedDepth(std::int64_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Each row is padded to a whole number of 32-bit words. For width 5 at 24 bits: (120 + 31) / 32 =
// 4 words, so 16 bytes. For width 10 at 1 bit: (10 + 31) / 32 = 1 word, so 4 bytes.
std::int64_t StrideOf(std::int64_t width, std::int64_t bits) {
    return ((width * bits + 31) / 32) * 4;
}

// Little-endian read; the caller must already know that bytes at through at + 3 exist in d.
std::uint32_t ReadU32(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 |
           static_cast<std::uint32_t>(d[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> d, std::size_t at) {
    // The bytes are promoted to int before the shift, so the high byte is not lost before the
    // result is narrowed to 16 bits.
    return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}

void WriteU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void WriteU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Pixels are packed from the high bits down. At 1 bit, x = 10 reads byte 1 and shifts right by 7 -
// 2 = 5. At 4 bits, even x takes the high nibble and odd x the low one. At 8 bits the byte itself
// is the index.
int ColourIndex(const std::uint8_t* row, std::int64_t x, std::int64_t bits) {
    const auto byte = row[x * bits / 8];
    switch (bits) {
        case 1:
            return (byte >> (7 - x % 8)) & 0x1;
        case 4:
            return x % 2 == 0 ? byte >> 4 : byte & 0xF;
        default:
            return byte;
    }
}

// Every pixel of a palette bitmap must name one of its palette's colours.
void CheckColourIndices(const Bitmap& b) {
    // Only 1-, 4- and 8-bit bitmaps hold palette indices; deeper pixels carry their colour
    // directly.
    if (b.bitsPerPixel > 8) return;
    const std::int64_t stride = b.Stride();
    for (std::int64_t y = 0; y < b.height; ++y) {
        const std::uint8_t* row = b.pixels.data() + y * stride;
        // Only the first width pixels of a row are checked, so the padding bits at the end of a
        // row may hold any value.
        for (std::int64_t x = 0; x < b.width; ++x) {
            const int index = ColourIndex(row, x, b.bitsPerPixel);
            if (static_cast<std::size_t>(index) >= b.palette.size()) {
                Malformed("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") uses colour " + std::to_string(index) + " but the palette has " +
                          std::to_string(b.palette.size()) + " colours");
            }
        }
    }
}

// Validates a caller-built Bitmap before encoding. It checks the sides, the depth, that the pixel
// buffer is exactly one padded stride per row, that palette depths have 1 to 2^bits colours and
// other depths none, that each colour fits in 24 bits, and finally every index.
void CheckBitmap(const Bitmap& b) {
    if (b.width <= 0 || b.height <= 0) {
        Malformed("a size of " + std::to_string(b.width) + " x " + std::to_string(b.height) +
                  " pixels has no picture");
    }
    if (b.width > kMaxSide || b.height > kMaxSide) {
        Malformed("a side longer than " + std::to_string(kMaxSide) + " pixels");
    }
    if (!IsSupportedDepth(b.bitsPerPixel)) {
        Malformed(std::to_string(b.bitsPerPixel) +
                  " bits per pixel; 1, 4, 8, 24 and 32 are supported");
    }
    // Computed only after the side and depth checks above, so the stride and the row count are
    // already bounded.
    const std::size_t expected = static_cast<std::size_t>(StrideOf(b.width, b.bitsPerPixel)) *
                                 static_cast<std::size_t>(b.height);
    if (b.pixels.size() != expected) {
        Malformed(std::to_string(b.pixels.size()) + " bytes of pixels where " +
                  std::to_string(b.width) + " x " + std::to_string(b.height) + " at " +
                  std::to_string(b.bitsPerPixel) + " bits per pixel need " +
                  std::to_string(expected));
    }
    if (b.bitsPerPixel <= 8) {
        const std::size_t most = std::size_t{1} << b.bitsPerPixel;
        // For example, a 1-bit bitmap may have 1 or 2 colours, and an 8-bit one 1 to 256.
        if (b.palette.empty() || b.palette.size() > most) {
            Malformed("a " + std::to_string(b.bitsPerPixel) + "-bit bitmap needs 1 to " +
                      std::to_string(most) + " palette colours, not " +
                      std::to_string(b.palette.size()));
        }
    } else if (!b.palette.empty()) {
        Malformed("a " + std::to_string(b.bitsPerPixel) + "-bit bitmap has no palette");
    }
    for (std::size_t i = 0; i < b.palette.size(); ++i) {
        // The top byte must be zero because the encoder writes only the red, green and blue bytes
        // followed by a zero.
        if (b.palette[i] > 0xFFFFFFu) {
            Malformed("palette colour " + std::to_string(i) + " is not of the form 0x00RRGGBB");
        }
    }
    CheckColourIndices(b);
}

// Reads a packed bitmap. The pixels start right after the palette, or at
// pixelOffset (bytes from the start of the header) when a file header gave it.
Bitmap Decode(std::span<const std::uint8_t> d, std::optional<std::uint64_t> pixelOffset) {
    // The header's first field is its own size, so four bytes are needed before anything else can
    // be read.
    if (d.size() < 4) Malformed("only " + std::to_string(d.size()) + " bytes, no header");
    const std::uint32_t headerSize = ReadU32(d, 0);
    // The 12-byte header gets its own message, instead of falling into the generic too-small case
    // below.
    if (headerSize == 12) Malformed("the 12-byte core header of old bitmaps is not supported");
    if (headerSize < kInfoHeaderSize) {
        Malformed("a header of " + std::to_string(headerSize) + " bytes; at least 40 are needed");
    }
    // Because headerSize is at least 40, this check also puts every fixed-offset read below, up to
    // byte 35, inside the data. Any longer header is accepted, and the bytes past 40 are skipped.
    if (headerSize > d.size()) {
        Malformed("the header needs " + std::to_string(headerSize) + " bytes but the data has " +
                  std::to_string(d.size()));
    }
    // Width and height are signed; a negative height marks rows stored top row first.
    const auto width = static_cast<std::int32_t>(ReadU32(d, 4));
    const auto rawHeight = static_cast<std::int32_t>(ReadU32(d, 8));
    const std::uint16_t planes = ReadU16(d, 12);
    const std::uint16_t bits = ReadU16(d, 14);
    const std::uint32_t compression = ReadU32(d, 16);
    const std::uint32_t coloursUsed = ReadU32(d, 32);

    // The value is widened to 64 bits before it is negated, so even the most negative 32-bit
    // height cannot overflow.
    const std::int64_t height = rawHeight < 0 ? -std::int64_t{rawHeight} : rawHeight;
    // The message shows rawHeight, so a negative height keeps its sign in the error text.
    if (width <= 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        Malformed("a size of " + std::to_string(width) + " x " + std::to_string(rawHeight) +
                  " pixels; each side must be 1 to " + std::to_string(kMaxSide));
    }
    if (planes != 1) Malformed(std::to_string(planes) + " colour planes; bitmaps have 1");
    if (!IsSupportedDepth(bits)) {
        Malformed(std::to_string(bits) + " bits per pixel; 1, 4, 8, 24 and 32 are supported");
    }
    if (compression != kUncompressed) {
        Malformed("compression method " + std::to_string(compression) +
                  "; only uncompressed bitmaps are supported");
    }

    // At 1, 4 or 8 bits, a count of 0 means the full palette: a 4-bit header with 0 colours gives
    // 16 entries, or 64 bytes. At deeper depths a count of up to 256 is allowed, and those bytes
    // are skipped but not read.
    std::uint64_t paletteSize = coloursUsed;
    if (bits <= 8) {
        const std::uint64_t most = std::uint64_t{1} << bits;
        if (coloursUsed > most) {
            Malformed(std::to_string(coloursUsed) + " palette colours at " + std::to_string(bits) +
                      " bits per pixel; at most " + std::to_string(most) + " are possible");
        }
        if (paletteSize == 0) paletteSize = most;
    } else if (paletteSize > 256) {
        Malformed(std::to_string(coloursUsed) + " palette colours; at most 256 are possible");
    }
    // Computed in 64 bits, so headerSize plus up to 256 * 4 bytes cannot wrap. For example, header
    // 40 plus 256 colours gives 1064.
    const std::uint64_t paletteEnd = headerSize + paletteSize * 4;
    if (paletteEnd > d.size()) {
        Malformed("the palette of " + std::to_string(paletteSize) + " colours ends at byte " +
                  std::to_string(paletteEnd) + " but the data has " + std::to_string(d.size()));
    }
    // Without a file header, the pixels follow straight after the palette.
    const std::uint64_t pixelsAt = pixelOffset.value_or(paletteEnd);
    if (pixelsAt < paletteEnd) {
        Malformed("the pixels start at byte " + std::to_string(pixelsAt) +
                  ", inside the header and palette that end at byte " + std::to_string(paletteEnd));
    }
    const auto stride = static_cast<std::uint64_t>(StrideOf(width, bits));
    const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(height);
    // pixelsAt comes from at most a 32-bit offset and pixelBytes from bounded sides, so the sum
    // cannot wrap in 64 bits.
    if (pixelsAt + pixelBytes > d.size()) {
        Malformed("the pixels need " + std::to_string(pixelBytes) + " bytes from byte " +
                  std::to_string(pixelsAt) + " but the data has " + std::to_string(d.size()));
    }

    Bitmap b;
    b.width = width;
    b.height = static_cast<std::int32_t>(height);
    b.bitsPerPixel = static_cast<std::int16_t>(bits);
    if (bits <= 8) {
        for (std::uint64_t i = 0; i < paletteSize; ++i) {
            const std::size_t at = headerSize + i * 4;
            // Entries are stored as blue, green, red and a fourth byte; the fourth byte is
            // ignored, and the rest are packed as 0x00RRGGBB.
            b.palette.push_back(static_cast<std::uint32_t>(d[at + 2]) << 16 |
                                static_cast<std::uint32_t>(d[at + 1]) << 8 | d[at]);
        }
    }
    b.pixels.resize(pixelBytes);
    // In b.pixels, row 0 is always the top row. For a bottom-up image of height 3, row 0 is copied
    // from source row 2, and row 2 from source row 0.
    const bool bottomUp = rawHeight > 0;
    for (std::int64_t row = 0; row < height; ++row) {
        const std::int64_t source = bottomUp ? height - 1 - row : row;
        std::memcpy(b.pixels.data() + static_cast<std::uint64_t>(row) * stride,
                    d.data() + pixelsAt + static_cast<std::uint64_t>(source) * stride, stride);
    }
    // The checks above already settle size, depth and palette count; the pixel indices are the one
    // rule left to check.
    CheckColourIndices(b);
    return b;
}

}  // namespace

// The result has no file header; EncodeBmpFile adds one in front of it.
std::vector<std::uint8_t> EncodeDib(const Bitmap& b) {
    CheckBitmap(b);
    const auto stride = static_cast<std::size_t>(b.Stride());
    std::vector<std::uint8_t> out;
    out.reserve(kInfoHeaderSize + b.palette.size() * 4 + b.pixels.size());
    WriteU32(out, kInfoHeaderSize);
    WriteU32(out, static_cast<std::uint32_t>(b.width));
    WriteU32(out, static_cast<std::uint32_t>(b.height));  // positive: bottom row first
    WriteU16(out, 1);
    WriteU16(out, static_cast<std::uint16_t>(b.bitsPerPixel));
    WriteU32(out, kUncompressed);
    // The image-size field is the pixel byte count, which CheckBitmap has matched to stride times
    // height.
    WriteU32(out, static_cast<std::uint32_t>(b.pixels.size()));
    WriteU32(out, 3780);  // 96 dots per inch, in dots per metre
    WriteU32(out, 3780);
    // The colours-used count equals the palette size, so Decode reads back exactly these entries;
    // the important-colours field after it is 0.
    WriteU32(out, static_cast<std::uint32_t>(b.palette.size()));
    WriteU32(out, 0);
    for (std::uint32_t colour : b.palette) {
        out.push_back(static_cast<std::uint8_t>(colour));
        out.push_back(static_cast<std::uint8_t>(colour >> 8));
        out.push_back(static_cast<std::uint8_t>(colour >> 16));
        out.push_back(0);
    }
    // The loop counts row down from height - 1 to 0 and writes the bottom row first, which matches
    // the positive height written above.
    for (std::size_t row = static_cast<std::size_t>(b.height); row-- > 0;) {
        const auto* first = b.pixels.data() + row * stride;
        out.insert(out.end(), first, first + stride);
    }
    return out;
}

Bitmap DecodeDib(std::span<const std::uint8_t> data) {
    return Decode(data, std::nullopt);
}

// The file size is 14 plus the block's size. The pixel offset skips both headers and the palette:
// for 256 colours, 14 + 40 + 1024 = 1078.
std::vector<std::uint8_t> EncodeBmpFile(const Bitmap& bitmap) {
    std::vector<std::uint8_t> dib = EncodeDib(bitmap);
    std::vector<std::uint8_t> out = {'B', 'M'};
    WriteU32(out, static_cast<std::uint32_t>(kFileHeaderSize + dib.size()));
    // The two reserved 16-bit fields are written together as one zero 32-bit value.
    WriteU32(out, 0);
    WriteU32(out, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize +
                                             bitmap.palette.size() * 4));
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

Bitmap DecodeBmpFile(std::span<const std::uint8_t> data) {
    if (data.size() < kFileHeaderSize || data[0] != 'B' || data[1] != 'M') {
        Malformed("not a .bmp file: it does not start with \"BM\" and a 14-byte file header");
    }
    // The offset counts from the start of the file, but Decode expects it counted from the info
    // header. It is therefore reduced by 14, so 1078 becomes 1064.
    const std::uint32_t offset = ReadU32(data, 10);
    // An offset below 14 would wrap around in the subtraction below.
    if (offset < kFileHeaderSize) {
        Malformed("the file header puts the pixels at byte " + std::to_string(offset) +
                  ", inside the file header");
    }
    return Decode(data.subspan(kFileHeaderSize), std::uint64_t{offset} - kFileHeaderSize);
}

}  // namespace korvane::ui
