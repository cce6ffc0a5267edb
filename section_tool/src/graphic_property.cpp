/*
 * Reads properties that a graphic may lack without letting the host raise for a missing name.
 * FindProperty scans the property names and reads the item only on a match, PropertyText turns the
 * found value into text, and InfoOf applies that to "Info".
 */
#include "graphic_property.h"

#include "host_model/graphic.h"
#include "host_model/properties.h"

namespace vantric {

std::optional<korvane::Variant> FindProperty(korvane::IGraphic& graphic, const std::string& name) {
    const korvane::PropertiesPtr properties = graphic.Properties();
    const std::int32_t count = properties->Count();
    for (std::int32_t i = 0; i < count; ++i) {
        // The item is read only after its name is seen in the list, because reading an absent name
        // raises in the host.
        if (properties->NameAt(i) == name) return properties->Item(name)->Value();
    }
    return std::nullopt;
}

std::string PropertyText(korvane::IGraphic& graphic, const std::string& name) {
    const std::optional<korvane::Variant> value = FindProperty(graphic, name);
    if (!value) return "";
    // Records and arrays give "" just as a missing property does; every other type uses the
    // variant's own text.
    switch (value->type()) {
        case korvane::Variant::Type::Record:
        case korvane::Variant::Type::Array:
            return "";
        default:
            return value->ToText();
    }
}

std::string InfoOf(korvane::IGraphic& graphic) {
    return PropertyText(graphic, "Info");
}

}  // namespace vantric
