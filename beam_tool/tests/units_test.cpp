/*
 * Tests the unit tables the beam tool uses. Drawing text maps to a line unit name and then to an
 * abbreviation, and unknown text gives no unit. Force and line factors are checked for round trips
 * and exact values. Unknown units throw BeamToolError, and the message quotes the unit.
 */
#include "ostrel/units.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ostrel/beam_tool_error.h"

namespace ostrel {
namespace {

// One table row: `name` labels the case, and a `lineUnit` of nullopt means the text is not
// recognised, in which case `abbrev` must be empty.
struct DrawingUnitCase {
    const char* name;
    std::string text;
    std::optional<std::string> lineUnit;
    std::string abbrev;
};

// gtest prints only the row's name for a failing case, not its fields.
void PrintTo(const DrawingUnitCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawingUnitCases : public ::testing::TestWithParam<DrawingUnitCase> {};

TEST_P(DrawingUnitCases, MapToTheToolsLineUnit) {
    const DrawingUnitCase& c = GetParam();
    EXPECT_EQ(LineUnitOfDrawingText(c.text), c.lineUnit);
    // Unknown rows pass the empty name, so this also checks that LineUnitAbbrev("") gives "".
    EXPECT_EQ(LineUnitAbbrev(c.lineUnit.value_or("")), c.abbrev);
}

// Each case is named after its row, e.g. Texts/DrawingUnitCases.MapToTheToolsLineUnit/CaseMatters.
INSTANTIATE_TEST_SUITE_P(Texts, DrawingUnitCases,
                         ::testing::Values(DrawingUnitCase{"Inch", "in", "Inch", "in"},
                                           DrawingUnitCase{"InchSign", "\"", "Inch", "in"},
                                           DrawingUnitCase{"Foot", "ft", "Foot", "ft"},
                                           DrawingUnitCase{"FootSign", "'", "Foot", "ft"},
                                           DrawingUnitCase{"Yard", "yd", "Yard", "yd"},
                                           DrawingUnitCase{"Meter", "m", "Meter", "m"},
                                           DrawingUnitCase{"Centimeter", "cm", "Centimeter", "cm"},
                                           DrawingUnitCase{"Millimeter", "mm", "Millimeter", "mm"},
                                           DrawingUnitCase{"MileIsUnknown", "mi", std::nullopt, ""},
                                           DrawingUnitCase{"CaseMatters", "MM", std::nullopt, ""},
                                           DrawingUnitCase{"Empty", "", std::nullopt, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

// An unknown line unit keeps its name but gets an empty abbreviation, while a known force unit
// still gets one.
TEST(UnitNames, UnknownNamesHaveNoAbbreviation) {
    UnitNames units;
    units.SetForceUnit("Kilogram");
    units.SetLineUnit("Mile");
    EXPECT_EQ(units.forceUnitAbbrev, "kg");
    EXPECT_EQ(units.lineUnitName, "Mile");
    EXPECT_EQ(units.lineUnitAbbrev, "");
    EXPECT_EQ(ForceUnitAbbrev("Gram"), "g");
    EXPECT_EQ(ForceUnitAbbrev("Newton"), "N");
}

// Changing the force unit and back gives the value again: each pair of
// opposite factors multiplies to 1 within rounding.
TEST(ForceChangeFactor, OppositeChangesCancel) {
    // 4 units give 16 ordered pairs, the same-unit ones included.
    const char* units[] = {"lb", "kg", "N", "g"};
    for (const char* from : units) {
        EXPECT_EQ(ForceChangeFactor(from, from), 1.0) << from;
        for (const char* to : units) {
            EXPECT_NEAR(ForceChangeFactor(from, to) * ForceChangeFactor(to, from), 1.0, 1e-15)
                << from << " -> " << to;
        }
    }
    // Compared exactly, not within a tolerance: 0.4535970244035199 is 1 / 2.2046.
    EXPECT_EQ(ForceChangeFactor("kg", "lb"), 2.2046);
    EXPECT_EQ(ForceChangeFactor("lb", "kg"), 0.4535970244035199);
}

TEST(ForceChangeFactor, FactorsFromThePoundAgreeWithTheForceFactors) {
    // A factor from the pound equals ForceFactor of the target, so ForceFactor is per pound.
    for (const char* unit : {"lb", "kg", "N", "g"}) {
        EXPECT_EQ(ForceChangeFactor("lb", unit), ForceFactor(unit)) << unit;
    }
}

TEST(UnitFactors, AUnitWithoutAFactorIsNamed) {
    EXPECT_EQ(LineFactor("mm"), 25.4);
    // 25.4 for mm and 0.0254 for m make the line factors per inch.
    EXPECT_EQ(LineFactor("m"), 2.54 / 100);
    // An empty or unknown unit throws, and the message names it in quotes.
    EXPECT_THAT([] { LineFactor(""); },
                ::testing::ThrowsMessage<BeamToolError>(::testing::HasSubstr("line unit \"\"")));
    EXPECT_THAT([] { ForceChangeFactor("lb", "t"); },
                ::testing::ThrowsMessage<BeamToolError>(::testing::HasSubstr("force unit \"t\"")));
}

}  // namespace
}  // namespace ostrel
