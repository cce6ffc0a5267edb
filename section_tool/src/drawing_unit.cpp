#include "vantric/drawing_unit.h"

#include "host_model/properties.h"

namespace vantric {

std::string DrawingUnitName(korvane::IDrawing& drawing) {
    const korvane::PropertiesPtr properties = drawing.Properties();
    const bool modelSpace = properties->Item("TileMode")->Value().AsInt32() == 1;
    std::string unit =
        properties->Item(modelSpace ? "LinearUnitName" : "PaperLinearUnitName")->Value().AsString();
    if (unit == "\"") return "in";
    if (unit == "'") return "ft";
    return unit;
}

}  // namespace vantric
