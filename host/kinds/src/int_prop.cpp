/*
 * Builds a "KRV50IntProp" graphic from one outline and a style whose info value decides the
 * content of its single child. For the cosmetic-width info, the child holds the closed stroke
 * outline of that width around the outline. For any other info, the child holds the outline
 * itself, with the given closed flag.
 */
#include "host/kinds/int_prop.h"

#include "graphic_writer.h"
#include "host/kinds/kind_error.h"
#include "path_geometry.h"

namespace korvane::host::kinds {

GraphicId AddIntProp(Drawing& drawing, const Piece& outline, bool closed, const IntPropStyle& style,
                     const GraphicOptions& options) {
    RequireFinite(outline, "an outline with properties");
    // The width must be finite even when the info value never uses it.
    RequireFinite(style.width, "a cosmetic width");
    if (outline.size() < 2) throw KindError("an outline with properties needs two points or more");
    // Only the cosmetic-width info needs a positive width; other info values accept a width of
    // zero or below.
    if (style.info == kInfoLineWidthCosmetic && style.width <= 0) {
        throw KindError("a \"Line_Width_Cosmetic\" outline needs a width above 0");
    }
    return Build(drawing, "KRV50IntProp", options, [&](GraphicId id) {
        WritePieces(drawing, id, {outline}, closed);
        if (style.info == kInfoLineWidthCosmetic) {
            AddInfoChild(drawing, id, style.info, StrokeOutline(outline, closed, style.width),
                         true);
        } else {
            AddInfoChild(drawing, id, style.info, {outline}, closed);
        }
    });
}

}  // namespace korvane::host::kinds
