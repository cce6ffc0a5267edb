#pragma once

#include <string>

#include "host/kinds/graphic_options.h"
#include "host/kinds/info_values.h"
#include "host/model/drawing.h"

namespace korvane::host::kinds {

struct IntPropStyle {
    // The "Info" of child 0: "Brush_Cosmetic" (child 0 is a fill holding a
    // copy of the outline), "Line_Width_Cosmetic" (child 0 holds the outline
    // of the area the wide line covers) or any other text (child 0 holds a
    // copy of the outline and means nothing to boundary searches).
    std::string info = kInfoBrushCosmetic;
    // The cosmetic line width for "Line_Width_Cosmetic".
    double width = 0.1;
};

// A "KRV50IntProp": a vertex outline (its own vertices, one piece) with a
// styled child 0 that carries "Info".
GraphicId AddIntProp(Drawing& drawing, const Piece& outline, bool closed,
                     const IntPropStyle& style = {}, const GraphicOptions& options = {});

}  // namespace korvane::host::kinds
