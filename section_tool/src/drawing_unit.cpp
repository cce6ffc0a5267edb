/*
 * Reads unit and tile mode from the drawing's properties: DrawingUnitName takes the model-space
 * unit name when TileMode is 1, else the paper-space one, and turns the inch and foot marks into
 * "in" and "ft".
 */
#include "vantric/drawing_unit.h"

#include "host_model/host_error.h"
#include "host_model/properties.h"
#include "vantric/section_tool_error.h"

namespace vantric {

std::string DrawingUnitName(korvane::IDrawing& drawing) {
    const korvane::PropertiesPtr properties = drawing.Properties();
    const bool modelSpace = TileMode(drawing) == 1;
    std::string unit =
        properties->Item(modelSpace ? "LinearUnitName" : "PaperLinearUnitName")->Value().AsString();
    if (unit == "\"") return "in";
    if (unit == "'") return "ft";
    return unit;
}

std::int32_t TileMode(korvane::IDrawing& drawing) {
    const korvane::Variant value = drawing.Properties()->Item("TileMode")->Value();
    try {
        return value.AsInt32();
    } catch (const korvane::HostError& e) {
        // A HostError from the conversion comes back as SectionToolError naming the property.
        throw SectionToolError(std::string("the drawing property \"TileMode\": ") + e.what());
    }
}

}  // namespace vantric
