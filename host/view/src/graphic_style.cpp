/*
 * Works out how one graphic is drawn from the properties in the graphic store. Pen colour and
 * width come from the graphic or from its nearest owner that has them, while the brush comes only
 * from the graphic's own properties. The graphic counts as highlighted if it or any owner up to
 * the top level is highlighted. Colour values are packed 24-bit integers that HostColour checks
 * and splits into channels.
 */
#include "graphic_style.h"

#include <cmath>

#include "host_model/host_error.h"

namespace korvane::host {

namespace {

const Variant* OwnValue(const GraphicRecord& record, const char* name) {
    const PropertyEntry* entry = record.properties.Find(name);
    return entry != nullptr ? &entry->Current() : nullptr;
}

// The value of the property on the graphic or, failing that, on the
// nearest owner that has it.
const Variant* InheritedValue(const GraphicStore& store, const GraphicRecord& record,
                              const char* name) {
    // Climbs owner by owner; it stops after the top-level graphic, or when an owner is not found
    // in the store.
    for (const GraphicRecord* r = &record; r != nullptr; r = store.Find(r->parent)) {
        if (const Variant* value = OwnValue(*r, name)) return value;
        if (r->parent == kNoGraphic) break;
    }
    return nullptr;
}

std::optional<double> Number(const Variant* value) {
    if (value == nullptr || !value->IsNumeric()) return std::nullopt;
    const double number = value->AsDouble();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<Rgb> HostColour(const Variant& value) {
    const std::optional<double> number = Number(&value);
    // For example, 65280 (255·256) gives green 1 with red and blue 0, while 1.5, -1 or 16777216
    // give nothing.
    if (!number || *number < 0 || *number > 0xFFFFFF || std::floor(*number) != *number) {
        return std::nullopt;
    }
    const auto bits = static_cast<unsigned>(*number);
    return Rgb{(bits & 0xFFu) / 255.0, ((bits >> 8) & 0xFFu) / 255.0,
               ((bits >> 16) & 0xFFu) / 255.0};
}

GraphicStyle StyleOf(const GraphicStore& store, GraphicId id) {
    GraphicStyle style;
    const GraphicRecord* record = store.Find(id);
    if (record == nullptr) return style;

    if (const Variant* pen = InheritedValue(store, *record, "PenColor")) {
        if (const std::optional<Rgb> colour = HostColour(*pen)) style.pen = *colour;
    }
    if (const std::optional<double> width = Number(InheritedValue(store, *record, "PenWidth"))) {
        // A missing width, or one of zero or less, keeps the hairline default.
        if (*width > 0) style.penWidth = *width;
    }

    const Variant* brushStyle = OwnValue(*record, "BrushStyle");
    const std::string brushName =
        brushStyle != nullptr && brushStyle->type() == Variant::Type::String
            ? brushStyle->AsString()
            : std::string();
    const Variant* brushColour = OwnValue(*record, "BrushColor");
    // "None" never fills; otherwise a BrushColor or a "Solid" style makes a brush, which takes the
    // pen colour when BrushColor is missing or invalid.
    if (brushName != "None" && (brushColour != nullptr || brushName == "Solid")) {
        std::optional<Rgb> colour;
        if (brushColour != nullptr) colour = HostColour(*brushColour);
        style.brush = colour ? *colour : style.pen;
    }

    for (const GraphicRecord* r = record; r != nullptr; r = store.Find(r->parent)) {
        if (r->highlighted) style.highlighted = true;
        if (r->parent == kNoGraphic) break;
    }
    return style;
}

}  // namespace korvane::host
