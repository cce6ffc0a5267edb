/*
 * Converts text between the forms a DXF file holds and plain UTF-8. DecodedString turns file bytes
 * into UTF-8, reading invalid UTF-8 as Windows-1252 and expanding \U+XXXX escapes, and PlainText
 * and PlainMText then strip TEXT and MTEXT control codes. The other way, TextValue and MTextValue
 * escape text for the two entity kinds and CodePage re-encodes it in Windows-1252, while
 * CodePageName does so without escapes.
 */
#include "text_codes.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace korvane::host::dxf {

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F; the rest of the upper half is
// Latin-1. Unassigned bytes read as U+FFFD.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Encodes one code point in one to four bytes, split at 0x80, 0x800 and 0x10000.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The character that starts at text[i] and its length in bytes; nothing
// when the bytes there are not valid UTF-8.
std::optional<std::pair<char32_t, std::size_t>> Utf8At(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence that would run past the end of the text fails instead of reading beyond it.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, such as C0 80 for U+0000, fail the least-value check; values past U+10FFFF
    // and surrogate halves are rejected too.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return std::pair{c, length};
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto at = Utf8At(text, i);
        if (!at) return false;
        i += at->second;
    }
    return true;
}

std::optional<char32_t> Hex4(std::string_view text) {
    if (text.size() < 4) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + 4, value, 16);
    // All four characters must be hex digits: from_chars stopping early, as on "12G4", rejects the
    // escape.
    if (error != std::errc{} || end != text.data() + 4) return std::nullopt;
    return static_cast<char32_t>(value);
}

// The Windows-1252 byte of a character, if the code page has it.
std::optional<unsigned char> CodePageByte(char32_t c) {
    // ASCII and the range 0xA0 to 0xFF map to the same byte; anything else is looked up in the
    // table, whose U+FFFD placeholders never match.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == c && c != U'\uFFFD') return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// UTF-8 in Windows-1252; a character the code page lacks as \U+XXXX (those
// beyond the basic plane, which the escape cannot hold, as U+FFFD) or, when
// escapes are not allowed, as "_".
std::string CodePage(std::string_view text, bool escapes) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto at = Utf8At(text, i);
        // An invalid byte becomes U+FFFD and is consumed alone, so the walk always advances;
        // U+FFFD has no code-page byte and ends up escaped or as "_".
        const char32_t c = at ? at->first : U'\uFFFD';
        i += at ? at->second : 1;
        if (const auto byte = CodePageByte(c)) {
            out.push_back(static_cast<char>(*byte));
        } else if (!escapes) {
            out.push_back('_');
        } else {
            // The escape is upper-case hex padded to four digits: U+3A9 gives "3a9", then
            // "\U+03A9".
            std::array<char, 8> digits{};
            const char32_t shown = c > 0xFFFF ? U'\uFFFD' : c;
            std::to_chars(digits.data(), digits.data() + digits.size(),
                          static_cast<unsigned>(shown), 16);
            std::string hex(digits.data());
            for (char& d : hex) d = static_cast<char>(std::toupper(static_cast<unsigned char>(d)));
            out += "\\U+" + std::string(4 - hex.size(), '0') + hex;
        }
    }
    return out;
}

// Skips an MTEXT formatting code's argument, which runs to the next ';'.
std::size_t SkipArgument(std::string_view text, std::size_t i) {
    // Returns the index just past the ';', or the text's size when there is none, so a caller
    // setting i to this minus 1 ends its loop there.
    const std::size_t end = text.find(';', i);
    return end == std::string_view::npos ? text.size() : end + 1;
}

}  // namespace

std::string DecodedString(std::string_view raw) {
    std::string utf8;
    // Valid UTF-8 is kept; otherwise each byte is one Windows-1252 character, bytes below 0x80 and
    // from 0xA0 up taken as the same code point.
    if (IsValidUtf8(raw)) {
        utf8 = raw;
    } else {
        utf8.reserve(raw.size() + raw.size() / 8);
        for (const char ch : raw) {
            const auto byte = static_cast<unsigned char>(ch);
            AppendUtf8(utf8, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
        }
    }
    if (utf8.find("\\U+") == std::string::npos && utf8.find("\\u+") == std::string::npos) {
        return utf8;
    }
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // An escape is seven characters, backslash, U, plus and four hex digits; i += 6 and the
        // loop's ++i step over all of them, while a malformed one is copied as it stands.
        if (utf8[i] == '\\' && i + 7 <= utf8.size() && (utf8[i + 1] == 'U' || utf8[i + 1] == 'u') &&
            utf8[i + 2] == '+') {
            if (const auto c = Hex4(std::string_view(utf8).substr(i + 3))) {
                AppendUtf8(out, *c);
                i += 6;
                continue;
            }
        }
        out.push_back(utf8[i]);
    }
    return out;
}

std::string PlainText(std::string_view decoded) {
    std::string out;
    out.reserve(decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        // A "%%" with nothing after it is copied literally, one character at a time.
        if (decoded.substr(i, 2) != "%%" || i + 2 >= decoded.size()) {
            out.push_back(decoded[i]);
            continue;
        }
        const char code =
            static_cast<char>(std::tolower(static_cast<unsigned char>(decoded[i + 2])));
        i += 2;
        switch (code) {
            case 'd':
                AppendUtf8(out, U'\u00B0');
                break;
            case 'p':
                AppendUtf8(out, U'\u00B1');
                break;
            case 'c':
                AppendUtf8(out, U'\u2300');
                break;
            case '%':
                out.push_back('%');
                break;
            // In DXF TEXT these switch underlining and overlining on or off, which plain text
            // cannot show, so they are dropped.
            case 'u':
            case 'o':
                break;
            default: {
                unsigned number = 0;
                // A numeric code is three digits, or the digits left at the end: "%%065" reads 65
                // and appends that character, and i += 2 skips its last two digits; any other
                // code, or 0 or 256 and up, keeps "%%" and its first character.
                const char* first = decoded.data() + i;
                const char* last = decoded.data() + std::min(decoded.size(), i + 3);
                const auto [end, error] = std::from_chars(first, last, number);
                if (error == std::errc{} && end == last && number > 0 && number < 256) {
                    // Numbers 128 to 159 go through the same Windows-1252 table as undecoded
                    // bytes.
                    AppendUtf8(out, number >= 0x80 && number < 0xA0 ? kCp1252High[number - 0x80]
                                                                    : char32_t{number});
                    i += 2;
                } else {
                    out += "%%";
                    out.push_back(decoded[i]);
                }
            }
        }
    }
    return out;
}

std::string PlainMText(std::string_view decoded) {
    std::string out;
    out.reserve(decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const char c = decoded[i];
        // Unescaped braces only group formatting and are dropped; escaped ones reach the switch
        // below through their backslash.
        if (c == '{' || c == '}') continue;
        if (c != '\\' || i + 1 >= decoded.size()) {
            out.push_back(c);
            continue;
        }
        const char code = decoded[++i];
        switch (code) {
            case 'P':
            case 'N':
                out.push_back('\n');
                break;
            case 'X':
                out.push_back('\n');
                break;
            case '~':
                out.push_back(' ');
                break;
            case '\\':
            case '{':
            case '}':
                out.push_back(code);
                break;
            case 'S': {
                // A stacked fraction "\Snum^den;", "\Snum/den;" or "\Snum#den;".
                const std::size_t end = SkipArgument(decoded, i + 1);
                // Example: "\S1^2;" gives "1/2"; i is set to the ';' so the loop resumes after it.
                std::string stacked(decoded.substr(i + 1, end - i - 1));
                if (!stacked.empty() && stacked.back() == ';') stacked.pop_back();
                for (char& s : stacked) {
                    if (s == '^' || s == '#') s = '/';
                }
                out += stacked;
                i = end - 1;
                break;
            }
            case 'A':
            case 'C':
            case 'c':
            case 'F':
            case 'f':
            case 'H':
            case 'h':
            case 'Q':
            case 'q':
            case 'T':
            case 't':
            case 'W':
            case 'w':
            case 'p':
                // These codes carry an argument ending in ';', skipped whole together with the
                // code.
                i = SkipArgument(decoded, i + 1) - 1;
                break;
            // These toggle underline, overline and strike-through and have no argument, so only
            // the code is dropped.
            case 'L':
            case 'l':
            case 'O':
            case 'o':
            case 'K':
            case 'k':
                break;
            default:
                out.push_back('\\');
                out.push_back(code);
        }
    }
    return out;
}

std::string TextValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a "%%" begins a code, so a single percent sign stays as it is.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            // Each "%%" becomes six percent signs, which PlainText reads back as two "%%%" codes,
            // each a literal percent, so "%%" survives the round trip.
            out += "%%%%%%";
            ++i;
        } else if (text[i] == '\n' || text[i] == '\r') {
            out.push_back(' ');
        } else {
            out.push_back(text[i]);
        }
    }
    return CodePage(out, true);
}

std::string MTextValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Backslash and braces are MTEXT syntax and are escaped; PlainMText turns "\{" back into
        // "{".
        if (c == '\\' || c == '{' || c == '}') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\r') {
            // A CR LF pair yields one \P, written when the LF is reached; a lone CR also becomes
            // \P.
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            out += "\\P";
        } else if (c == '\n') {
            out += "\\P";
        } else {
            out.push_back(c);
        }
    }
    return CodePage(out, true);
}

std::string CodePageName(std::string_view text) {
    // Names are encoded without escapes, a character the code page lacks becoming "_".
    return CodePage(text, false);
}

}  // namespace korvane::host::dxf
