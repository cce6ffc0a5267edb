#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace korvane::ui {

// Sizes, in pixels, shared by the layout and the drawing of forms: the
// layout measures texts with the same font the drawing uses.
namespace metrics {

inline constexpr double kFontSize = 12;
inline constexpr double kCaptionBarHeight = 26;
inline constexpr double kFormPadding = 12;
inline constexpr double kFramePadding = 10;
inline constexpr double kFrameTop = 22;  // room for the frame's caption
inline constexpr double kCellGap = 8;
inline constexpr double kRowGap = 6;
inline constexpr double kMaxFormContentWidth = 760;
inline constexpr double kIndicator = 14;  // option circle, check box square
inline constexpr double kIndicatorGap = 5;
inline constexpr double kPictureGap = 6;
inline constexpr double kListRowHeight = 16;
inline constexpr double kComboButtonWidth = 18;

}  // namespace metrics

// The font of every text of a form.
void SelectFormFont(cairo_t* cr, bool bold = false);
// The width of the text in the selected font; the text is made valid UTF-8.
double TextWidth(cairo_t* cr, std::string_view text);
// A caption as shown: "&" marks the access key and is not shown; "&&" shows
// one "&".
std::string ShownCaption(std::string_view caption);

}  // namespace korvane::ui
