/*
 * Translates DXF $INSUNITS codes into descriptions for messages and into the drawing's unit names,
 * and turns names back into codes. All three lookups scan the one table kUnits in order.
 */
#include "drawing_units.h"

#include <array>
#include <string_view>

namespace korvane::host::dxf {

namespace {

struct Unit {
    std::int32_t code;
    std::string_view description;
    // The drawing's name for it, empty when it has none.
    std::string_view name;
};

// Holds codes 0 to 24, each once. Any other code has no entry.
constexpr std::array<Unit, 25> kUnits{{
    {0, "no unit", ""},
    {1, "inches", "in"},
    {2, "feet", "ft"},
    {3, "miles", "mi"},
    {4, "millimetres", "mm"},
    {5, "centimetres", "cm"},
    {6, "metres", "m"},
    {7, "kilometres", ""},
    {8, "microinches", ""},
    {9, "mils", ""},
    {10, "yards", "yd"},
    {11, "angstroms", ""},
    {12, "nanometres", ""},
    {13, "micrometres", ""},
    {14, "decimetres", ""},
    {15, "decametres", ""},
    {16, "hectometres", ""},
    {17, "gigametres", ""},
    {18, "astronomical units", ""},
    {19, "light years", ""},
    {20, "parsecs", ""},
    {21, "US survey feet", ""},
    {22, "US survey inches", ""},
    {23, "US survey yards", ""},
    {24, "US survey miles", ""},
}};

const Unit* Find(std::int32_t code) {
    for (const Unit& unit : kUnits) {
        if (unit.code == code) return &unit;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> UnitNameOfCode(std::int32_t code) {
    const Unit* unit = Find(code);
    if (!unit || unit->name.empty()) return std::nullopt;
    return std::string(unit->name);
}

std::string DescribeUnitCode(std::int32_t code) {
    const Unit* unit = Find(code);
    // An unknown code still gets text, so 99 gives "unit code 99".
    return unit ? std::string(unit->description) : "unit code " + std::to_string(code);
}

std::int32_t UnitCodeOfName(const std::string& name) {
    for (const Unit& unit : kUnits) {
        // Empty names are skipped, so no name can match code 0 or a unit the drawing cannot name.
        // For example, "m" gives 6.
        if (!unit.name.empty() && unit.name == name) return unit.code;
    }
    // Returns the same 0 for an unknown name as for "no unit".
    return 0;
}

}  // namespace korvane::host::dxf
