#pragma once

#include <optional>

#include "host/model/graphic_store.h"

namespace korvane::host {

struct Rgb {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const Rgb&) const = default;
};

// How one graphic is drawn, its owners' properties filling in for those it
// lacks.
struct GraphicStyle {
    Rgb pen;
    // World units; 0 draws a one-pixel hairline.
    double penWidth = 0;
    // The graphic's own brush only: a brush fills its holder's subtree once.
    std::optional<Rgb> brush;
    // The graphic or one of its owners is highlighted.
    bool highlighted = false;
};

// A host colour value R + 256·G + 65536·B; nothing for a value that is not
// one (negative, beyond 24 bits, not a whole number).
std::optional<Rgb> HostColour(const Variant& value);

GraphicStyle StyleOf(const GraphicStore& store, GraphicId id);

}  // namespace korvane::host
