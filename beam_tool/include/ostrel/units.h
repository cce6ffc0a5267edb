#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host_model/fwd.h"

namespace ostrel {

// The units that the tool labels its dialogs with and writes into beams and
// loads: the line unit of the drawing ("Inch", "Foot", "Yard", "Meter",
// "Centimeter", "Millimeter") and a force unit ("Pound", "Newton",
// "Kilogram", "Gram"), each with its abbreviation ("in", ..., "lb", ...).
// The line unit is empty until a drawing's unit is one the tool knows; an
// unknown name has an empty abbreviation.
struct UnitNames {
    std::string lineUnitName;
    std::string lineUnitAbbrev;
    std::string forceUnitName;
    std::string forceUnitAbbrev;

    void SetLineUnit(std::string name);
    void SetForceUnit(std::string name);
    bool operator==(const UnitNames&) const = default;
};

// The drawing's own unit text: "LinearUnitName" in model space ("TileMode"
// 1), else "PaperLinearUnitName". Raises HostError when one cannot be read.
std::string DrawingUnitText(korvane::IDrawing& drawing);

// The line unit of a drawing unit text: "in" or the inch sign '"' ->
// "Inch", "ft" or "'" -> "Foot", "yd", "m", "cm", "mm"; nothing for any
// other text ("mi").
std::optional<std::string> LineUnitOfDrawingText(std::string_view text);

std::string LineUnitAbbrev(std::string_view lineUnitName);
std::string ForceUnitAbbrev(std::string_view forceUnitName);

// Conversion factors from the inch and the pound, by abbreviation: line
// units per inch ("mm" 25.4) and force units per pound ("kg"
// 0.4535970244035199). Raise BeamToolError naming the unit when there is
// no factor for it.
double LineFactor(std::string_view lineAbbrev);
double ForceFactor(std::string_view forceAbbrev);

// The factor that converts a force value when the force unit changes from
// one abbreviation to another ("kg" to "lb": 2.2046). Raises BeamToolError
// naming the unit when one is unknown.
double ForceChangeFactor(std::string_view fromAbbrev, std::string_view toAbbrev);

}  // namespace ostrel
