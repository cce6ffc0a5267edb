/*
 * Adds text graphics. Both functions go through WriteText, which writes the anchor as a single
 * vertex and sets the Text and TextMode properties. AddTextOutline also needs glyph outlines,
 * marks the graphic closed and stores the outlines in a child. AddText refuses the outline mode,
 * because that mode needs those outlines.
 */
#include "host/kinds/text_outline.h"

#include "graphic_writer.h"
#include "host/kinds/kind_error.h"
#include "host_model/graphic.h"

namespace korvane::host::kinds {

namespace {

void WriteText(Drawing& drawing, GraphicId id, const TextSpec& spec, std::int16_t textMode) {
    // The anchor is written as one single-point piece, not closed.
    WritePieces(drawing, id, {{spec.anchor}}, false);
    SetProperty(drawing, id, "Text", Variant(spec.text));
    SetProperty(drawing, id, "TextMode", Variant(textMode));
}

}  // namespace

GraphicId AddTextOutline(Drawing& drawing, const TextSpec& spec, const GraphicOptions& options) {
    const std::vector<Piece> outlines = GlyphOutlines(spec);
    // The check comes before Build is called, so text without outlines throws before any building
    // starts.
    if (outlines.empty()) {
        throw KindError("the text \"" + spec.text + "\" has no glyph outline to draw");
    }
    return Build(drawing, "TEXT", options, [&](GraphicId id) {
        WriteText(drawing, id, spec, kTextModeOutline);
        drawing.Graphic(id)->SetClosed(kTrue);
        AddChild(drawing, id, outlines, true);
    });
}

GraphicId AddText(Drawing& drawing, const TextSpec& spec, std::int16_t textMode,
                  const GraphicOptions& options) {
    if (textMode == kTextModeOutline) {
        throw KindError("a text in \"TextMode\" 3 is drawn as outlines: use AddTextOutline");
    }
    RequireFinite({spec.anchor}, "a text");
    return Build(drawing, "TEXT", options,
                 [&](GraphicId id) { WriteText(drawing, id, spec, textMode); });
}

}  // namespace korvane::host::kinds
