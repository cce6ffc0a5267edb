#pragma once

#include <string>
#include <string_view>

// The text conventions of DXF strings. Files before AutoCAD 2007 hold their
// strings in a Windows code page and write other characters as \U+XXXX;
// TEXT entities mark special characters with %% codes; MTEXT entities carry
// formatting codes inline. The drawing holds plain UTF-8.

namespace korvane::host::dxf {

// A string of the file as UTF-8: valid UTF-8 is kept, any other byte is read
// as Windows-1252, and \U+XXXX escapes become their characters.
std::string DecodedString(std::string_view raw);

// The plain text of a TEXT or ATTRIB value: %%d, %%p and %%c become the
// degree, plus-minus and diameter signs, %%% a percent sign, %%nnn the
// character of that code; the underline and overline switches %%u and %%o
// are dropped.
std::string PlainText(std::string_view decoded);

// The plain text of an MTEXT value: paragraph breaks become newlines,
// formatting codes and braces are dropped, a stacked fraction keeps its
// parts with a slash between them, escaped characters are unescaped.
std::string PlainMText(std::string_view decoded);

// Plain UTF-8 text as the value of a TEXT entity (one line) or of an MTEXT
// entity (newlines become paragraph breaks) in a file of the Windows-1252
// code page: the characters those entities treat specially escaped, the
// characters the code page lacks written as \U+XXXX.
std::string TextValue(std::string_view text);
std::string MTextValue(std::string_view text);

// A name (of a layer, ...) in the Windows-1252 code page; names take no
// escapes, so a character the code page lacks becomes "_".
std::string CodePageName(std::string_view text);

}  // namespace korvane::host::dxf
