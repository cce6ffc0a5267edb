#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/kinds/graphic_options.h"
#include "host/model/drawing.h"

namespace korvane::host::kinds {

// "TextMode" of a text drawn as glyph outlines; other values are plain text.
inline constexpr std::int16_t kTextModeOutline = 3;

struct TextSpec {
    std::string text{};
    // The start of the baseline.
    Point2 anchor{};
    // The font size (the em), world units.
    double height = 1.0;
    // The baseline's direction, radians from +x.
    double angle = 0.0;
};

// The glyph outlines of the text in DejaVu Sans, as closed chains in world
// coordinates (counters such as the holes of "B" are chains of their own).
// Raises KindError when the text cannot be laid out.
std::vector<Piece> GlyphOutlines(const TextSpec& spec);

// A "TEXT" drawn as outlines: vertex 0 the anchor, properties "Text" and
// "TextMode" 3 (16-bit), closed, one child "GRAPHIC" holding every glyph
// outline as closed chains with pen-up between them.
GraphicId AddTextOutline(Drawing& drawing, const TextSpec& spec,
                         const GraphicOptions& options = {});

// A plain "TEXT": vertex 0 the anchor, "Text" and the given "TextMode"
// (not 3), no children, not closed.
GraphicId AddText(Drawing& drawing, const TextSpec& spec, std::int16_t textMode = 0,
                  const GraphicOptions& options = {});

}  // namespace korvane::host::kinds
