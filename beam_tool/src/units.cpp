/*
 * Converts between the full unit names stored on graphics and their abbreviations, and finds the
 * line unit named by the drawing's unit text. It gives factors from inches and from pounds, and a
 * separate table for changing a force from one unit to another. The UnitNames setters keep each
 * name and its abbreviation in step.
 */
#include "ostrel/units.h"

#include <array>
#include <utility>

#include "host_model/drawing.h"
#include "host_model/properties.h"
#include "ostrel/beam_tool_error.h"

namespace ostrel {

namespace {

struct UnitRow {
    std::string_view name;
    std::string_view abbrev;
    // Units per inch, or per pound.
    double factor;
};

// For example, 1 inch is 0.0254 Meter and 25.4 Millimeter.
constexpr std::array<UnitRow, 6> kLineUnits{{
    {"Inch", "in", 1.0},
    {"Foot", "ft", 1.0 / 12},
    {"Yard", "yd", 1.0 / 36},
    {"Meter", "m", 2.54 / 100},
    {"Centimeter", "cm", 2.54},
    {"Millimeter", "mm", 25.4},
}};

// The pound is 1 / 2.2046 kilogram, and a kilogram weighs 9.81 newtons: the
// factors are kept as the tool has always used them, so that stored values
// convert back exactly as they were made.
constexpr std::array<UnitRow, 4> kForceUnits{{
    {"Pound", "lb", 1.0},
    {"Newton", "N", 9.81 / 2.2046},
    {"Kilogram", "kg", 0.4535970244035199},
    {"Gram", "g", 1000 / 2.2046},
}};

// Force-unit changes in the order lb, kg, N, g, old unit by row and new unit
// by column. Each pair of opposite changes multiplies to 1 within rounding.
constexpr std::array<std::string_view, 4> kChangeOrder{"lb", "kg", "N", "g"};
// A row is indexed by the old unit and a column by the new one. For example, 10 lb times the
// lb-to-kg entry gives about 4.536 kg. The order lb, kg, N, g differs from that of kForceUnits, so
// indices must come from ChangeIndex.
constexpr double kForceChange[4][4] = {
    {1.0, 0.4535970244035199, 9.81 / 2.2046, 1000 / 2.2046},
    {2.2046, 1.0, 9.81, 1000.0},
    {2.2046 / 9.81, 1 / 9.81, 1.0, 1000 / 9.81},
    {2.2046 / 1000, 0.001, 9.81 / 1000, 1.0},
};

// An unknown name gives nullptr, and the callers turn that into an empty abbreviation.
template <std::size_t N>
const UnitRow* ByName(const std::array<UnitRow, N>& rows, std::string_view name) {
    for (const UnitRow& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// An abbreviation not in the table throws, and so does the empty one left by an unknown name.
template <std::size_t N>
double FactorOf(const std::array<UnitRow, N>& rows, std::string_view abbrev, const char* kind) {
    for (const UnitRow& row : rows) {
        if (row.abbrev == abbrev) return row.factor;
    }
    throw BeamToolError("there is no conversion factor for the " + std::string(kind) + " unit \"" +
                        std::string(abbrev) + "\"");
}

// Only lb, kg, N and g are accepted. Any other abbreviation throws.
std::size_t ChangeIndex(std::string_view abbrev) {
    for (std::size_t i = 0; i < kChangeOrder.size(); ++i) {
        if (kChangeOrder[i] == abbrev) return i;
    }
    throw BeamToolError("there is no conversion factor for the force unit \"" +
                        std::string(abbrev) + "\"");
}

}  // namespace

void UnitNames::SetLineUnit(std::string name) {
    // The abbreviation is computed before the name is moved away. Swapping the two lines would
    // look up a moved-from string.
    lineUnitAbbrev = LineUnitAbbrev(name);
    lineUnitName = std::move(name);
}

void UnitNames::SetForceUnit(std::string name) {
    forceUnitAbbrev = ForceUnitAbbrev(name);
    forceUnitName = std::move(name);
}

std::string DrawingUnitText(korvane::IDrawing& drawing) {
    const korvane::PropertiesPtr properties = drawing.Properties();
    // TileMode 1 reads LinearUnitName, and any other value reads PaperLinearUnitName.
    const bool modelSpace = properties->Item("TileMode")->Value().AsInt32() == 1;
    return properties->Item(modelSpace ? "LinearUnitName" : "PaperLinearUnitName")
        ->Value()
        .AsString();
}

// The marks " and ' stand for inch and foot. Any other text must equal an abbreviation exactly, so
// "mm" gives "Millimeter" and anything else gives nullopt.
std::optional<std::string> LineUnitOfDrawingText(std::string_view text) {
    if (text == "\"") return "Inch";
    if (text == "'") return "Foot";
    for (const UnitRow& row : kLineUnits) {
        if (row.abbrev == text) return std::string(row.name);
    }
    return std::nullopt;
}

std::string LineUnitAbbrev(std::string_view lineUnitName) {
    const UnitRow* row = ByName(kLineUnits, lineUnitName);
    // An unknown name is not an error here. It only fails later, when LineFactor is asked for the
    // empty abbreviation.
    return row ? std::string(row->abbrev) : std::string();
}

std::string ForceUnitAbbrev(std::string_view forceUnitName) {
    const UnitRow* row = ByName(kForceUnits, forceUnitName);
    return row ? std::string(row->abbrev) : std::string();
}

double LineFactor(std::string_view lineAbbrev) {
    return FactorOf(kLineUnits, lineAbbrev, "line");
}

double ForceFactor(std::string_view forceAbbrev) {
    return FactorOf(kForceUnits, forceAbbrev, "force");
}

double ForceChangeFactor(std::string_view fromAbbrev, std::string_view toAbbrev) {
    // For example, ("lb", "N") gives 9.81 / 2.2046, about 4.45.
    return kForceChange[ChangeIndex(fromAbbrev)][ChangeIndex(toAbbrev)];
}

}  // namespace ostrel
