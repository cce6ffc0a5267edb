/*
 * Text helpers shared by the layout and the painter: font selection, text width and the shown form
 * of captions. Sharing them means measured and drawn texts always match.
 */
#include "form_metrics.h"

#include "text_encoding.h"

namespace korvane::ui {

void SelectFormFont(cairo_t* cr, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, metrics::kFontSize);
}

// Uses x_advance, the pen movement after the text, rather than its ink extent, so trailing spaces
// count.
double TextWidth(cairo_t* cr, std::string_view text) {
    if (text.empty()) return 0;
    const std::string utf8 = ToUtf8(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    return extents.x_advance;
}

std::string ShownCaption(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return shown;
}

}  // namespace korvane::ui
