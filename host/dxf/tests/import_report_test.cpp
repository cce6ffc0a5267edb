/*
 * Checks what an import reports besides its graphics: the entity types it skips, counted by type,
 * the paper-space warning, and how the header's $INSUNITS code becomes the drawing's
 * "LinearUnitName". Each unit case rewrites the value that follows $INSUNITS in the entities.dxf
 * fixture and imports the edited copy into the fixture's drawing. It then compares the result's
 * unitName, the drawing property and the warnings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "dxf_fixture.h"
#include "host_model/properties.h"

namespace korvane::host::dxf::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

using ImportReport = DxfTest;

// Entities no graphic kind stands for, and paper-space ones, are counted by
// type and never stop the import.
TEST_F(ImportReport, UnsupportedEntitiesAreSkippedAndCountedByType) {
    const ImportResult result = Import("unsupported.dxf");
    // ElementsAre checks order as well as content, so skipped must list its types in this order,
    // each with a count of 1.
    EXPECT_THAT(result.skipped,
                ElementsAre(Pair("3DFACE", 1), Pair("3DSOLID", 1), Pair("DIMENSION", 1),
                            Pair("IMAGE", 1), Pair("LEADER", 1), Pair("LINE", 1), Pair("MESH", 1),
                            Pair("RAY", 1), Pair("XLINE", 1)));
    // The paper-space entity is counted here, in the warnings, rather than as a type in skipped.
    EXPECT_THAT(result.warnings,
                ElementsAre("1 paper-space entities were skipped; only the model space is "
                            "imported"));
    // Of the whole file only a GRAPHIC and then a CIRCLE come in, in that order.
    ASSERT_EQ(result.graphics.size(), 2u);
    EXPECT_EQ(Record(result.graphics[0]).typeName, "GRAPHIC");
    EXPECT_EQ(Record(result.graphics[1]).typeName, "CIRCLE");
    // The top level holds just those two graphics, so nothing skipped left anything behind in the
    // drawing.
    EXPECT_EQ(drawing->Store().TopLevel().size(), 2u);
}

// The file's unit ($INSUNITS) becomes the drawing's "LinearUnitName" when
// the drawing can name it.
struct UnitCase {
    const char* name;
    // The text written as the value of $INSUNITS.
    const char* code;
    // Empty where no name is expected; the drawing then keeps "in".
    std::optional<std::string> unitName;
    // A warning that names the unit, for a unit the drawing cannot name.
    const char* warning;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

// Codes 0, 7 and 99 all leave unitName empty, but only 7 and 99 warn; 0 imports silently.
const UnitCase kUnitCases[] = {
    {"Inches", "1", "in", nullptr},
    {"Feet", "2", "ft", nullptr},
    {"Miles", "3", "mi", nullptr},
    {"Millimetres", "4", "mm", nullptr},
    {"Centimetres", "5", "cm", nullptr},
    {"Metres", "6", "m", nullptr},
    {"Yards", "10", "yd", nullptr},
    {"NoUnit", "0", std::nullopt, nullptr},
    {"Kilometres", "7", std::nullopt,
     "the file's unit, kilometres, has no name in the drawing; the drawing stays in \"in\""},
    {"UnknownCode", "99", std::nullopt, "unit code 99"},
};

class Units : public DxfTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(Units, NameTheDrawingsLinearUnit) {
    const UnitCase& c = GetParam();
    std::vector<std::string> lines = Lines(ReadText(Fixture("entities.dxf")));
    // The value of a header variable sits two lines after its name, with the group code in
    // between, so at + 2 is the line to replace.
    const auto at = std::find(lines.begin(), lines.end(), "$INSUNITS");
    ASSERT_NE(at, lines.end());
    *(at + 2) = c.code;
    const ImportResult result = ImportDxf(WriteTemporary("units.dxf", Joined(lines)), *drawing);
    EXPECT_EQ(result.unitName, c.unitName);
    EXPECT_EQ(drawing->Properties()->Item("LinearUnitName")->Value().AsString(),
              c.unitName.value_or("in"));
    if (c.warning) {
        EXPECT_THAT(result.warnings, ElementsAre(HasSubstr(c.warning)));
    } else {
        EXPECT_THAT(result.warnings, ::testing::IsEmpty());
    }
    // The graphics come in whatever the unit.
    EXPECT_EQ(result.graphics.size(), 19u);
}

INSTANTIATE_TEST_SUITE_P(Import, Units, ::testing::ValuesIn(kUnitCases),
                         [](const ::testing::TestParamInfo<UnitCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace korvane::host::dxf::testing
