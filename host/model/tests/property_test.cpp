/*
 * Checks graphic and drawing properties through HostFixture's Read and Write helpers. A
 * parameterised round trip shows that each Variant type survives on a graphic and on the drawing.
 * Declared properties read as typed defaults, listed in declaration order and then in writing
 * order, and unknown names raise errors that name them. The fake pier method, piers, records
 * changing and changed notices and takes callbacks that a test installs before adding a pier, to
 * write back or refuse a change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "host_model/host_error.h"

namespace korvane::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The name labels the row: PrintTo prints it for failures, and the instantiation's lambda uses it
// as the test's suffix.
struct TypedValue {
    const char* name;
    Variant value;
};

// gtest prints a parameter through this overload, so a failing row shows its name rather than the
// raw struct.
void PrintTo(const TypedValue& c, std::ostream* os) {
    *os << c.name;
}

class PropertyRoundTrip : public HostFixture, public ::testing::WithParamInterface<TypedValue> {};

TEST_P(PropertyRoundTrip, KeepsValueAndTypeOnGraphicsAndDrawing) {
    const Variant& value = GetParam().value;
    const GraphicPtr line = AddLine(0, 0, 1, 0);
    Write(line, "Value", value);
    // The type is checked on its own, so a value read back under another type fails here by
    // itself.
    EXPECT_EQ(Read(line, "Value").type(), value.type());
    EXPECT_EQ(Read(line, "Value"), value);

    drawing->Properties()->Item("Value")->SetValue(value);
    EXPECT_EQ(drawing->Properties()->Item("Value")->Value(), value);
}

// The rows cover Empty, both integer widths, double, string, both booleans, a record and a list of
// records.
INSTANTIATE_TEST_SUITE_P(
    Types, PropertyRoundTrip,
    ::testing::Values(
        TypedValue{"Empty", Variant()}, TypedValue{"Int16", Variant(std::int16_t{-7})},
        TypedValue{"Int32", Variant(std::int32_t{70000})}, TypedValue{"Double", Variant(0.1)},
        TypedValue{"String", Variant("Steel")}, TypedValue{"True", Variant::FromBool(true)},
        TypedValue{"False", Variant::FromBool(false)},
        TypedValue{"Record", Variant(FakeTieServer::TieRecordValue(0.25))},
        TypedValue{"ListOfRecords",
                   Variant(std::vector<Variant>{FakeTieServer::TieRecordValue(0.25)})}),
    [](const auto& row) { return std::string(row.param.name); });

using Properties = HostFixture;

TEST_F(Properties, DeclaredPropertiesReadAsTypedDefaultsUntilWritten) {
    const GraphicPtr pier = AddPier(0, 0);
    // Declared defaults take the declared type: 1 as Int16, -1.0 as Int32.
    EXPECT_EQ(Read(pier, "PierType"), Variant(std::int16_t{1}));
    EXPECT_EQ(Read(pier, "BeamID"), Variant(std::int32_t{-1}));
    EXPECT_EQ(Read(pier, "PierSize"), Variant(0.3));

    // A written value keeps the type it was written with.
    Write(pier, "BeamID", Variant(std::int16_t{4}));
    // Writing an Int16 over the Int32 default replaces the type as well, while the other declared
    // default is untouched.
    EXPECT_EQ(Read(pier, "BeamID"), Variant(std::int16_t{4}));
    EXPECT_EQ(Read(pier, "PierType"), Variant(std::int16_t{1}));

    // Declaration order first, then writing order.
    Write(pier, "LimitVertices", Variant::FromBool(true));
    const PropertiesPtr properties = pier->Properties();
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < properties->Count(); ++i) names.push_back(properties->NameAt(i));
    // The first four names are declared; LimitVertices comes last as the only name that was only
    // written.
    EXPECT_THAT(names, ElementsAre("PierType", "PierSize", "BeamID", "XLocPier", "LimitVertices"));
}

TEST_F(Properties, ReadingAPropertyNeverDeclaredNorWrittenRaisesNamingIt) {
    const GraphicPtr pier = AddPier(0, 0);
    const PropertyPtr missing = pier->Properties()->Item("Jz");  // handing it out is fine
    try {
        // The error comes from reading the value, not from asking for the item.
        missing->Value();
        FAIL() << "reading an unknown property succeeded";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("graphic 1"));
        EXPECT_THAT(e.what(), HasSubstr("\"Jz\""));
    }
    // Names match exactly.
    EXPECT_THROW(Read(pier, "piertype"), HostError);
    // The drawing's properties follow the same rule: Scale is not one of its defaults.
    EXPECT_THROW(drawing->Properties()->Item("Scale")->Value(), HostError);
}

TEST_F(Properties, DrawingPropertiesHaveTheirDefaults) {
    const PropertiesPtr properties = drawing->Properties();
    // The TileMode default is an Int32 1, and both unit names default to "in".
    EXPECT_EQ(properties->Item("TileMode")->Value(), Variant(std::int32_t{1}));
    EXPECT_EQ(properties->Item("LinearUnitName")->Value(), Variant("in"));
    EXPECT_EQ(properties->Item("PaperLinearUnitName")->Value(), Variant("in"));
    properties->Item("TileMode")->SetValue(Variant(std::int32_t{0}));
    EXPECT_EQ(drawing->Properties()->Item("TileMode")->Value().AsInt32(), 0);
}

TEST_F(Properties, RegenMethodHearsOfDeclaredPropertyChanges) {
    const GraphicPtr pier = AddPier(0, 0);
    Write(pier, "PierSize", Variant(2.0));
    Write(pier, "PenColor", Variant(255));  // not declared: the method is not told

    // The notice holds the graphic, property id 2 (PierSize; PierType is 1 in the refusal test
    // below), the old 0.3 and the new 2.0; the undeclared PenColor adds none.
    const PropertyNotice notice{pier->ID(), 2, Variant(0.3), Variant(2.0)};
    EXPECT_THAT(piers->changing, ElementsAre(notice));
    EXPECT_THAT(piers->changed, ElementsAre(notice));
}

TEST_F(Properties, WritesTheMethodMakesWhileToldOfAChangeAreNotReportedBack) {
    // Keeping two properties in step would otherwise notify without end.
    piers->onPropertyChanged = [](const GraphicPtr& graphic, std::int32_t propId) {
        // A change to PierSize (id 2) writes XLocPier, and any other change writes PierSize, so
        // without suppression each write would trigger the other.
        const char* other = propId == 2 ? "XLocPier" : "PierSize";
        graphic->Properties()->Item(other)->SetValue(Variant(0.5));
    };
    const GraphicPtr pier = AddPier(0, 0);
    Write(pier, "PierSize", Variant(2.0));
    // One notice only: the callback's write of XLocPier was not reported back.
    EXPECT_EQ(piers->changed.size(), 1u);
    EXPECT_EQ(Read(pier, "XLocPier"), Variant(0.5));
    // The next change from outside is reported again.
    Write(pier, "XLocPier", Variant(0.25));
    // The outside write is reported, and its callback writes 0.5 into PierSize.
    EXPECT_EQ(piers->changed.size(), 2u);
    EXPECT_EQ(Read(pier, "PierSize"), Variant(0.5));
}

TEST_F(Properties, RefusedChangeRaisesAndKeepsTheOldValue) {
    piers->allowChange = [](std::int32_t propId, const Variant& value) {
        // Only PierType (id 1) is restricted, to values up to 2.
        return propId != 1 || value.AsInt32() <= 2;
    };
    const GraphicPtr pier = AddPier(0, 0);
    Write(pier, "PierType", Variant(std::int16_t{2}));
    try {
        Write(pier, "PierType", Variant(std::int16_t{3}));
        FAIL() << "a refused change succeeded";
    } catch (const HostError& e) {
        EXPECT_THAT(e.what(), HasSubstr("refused"));
        EXPECT_THAT(e.what(), HasSubstr("PierType"));
    }
    // The accepted 2 stays, and changed holds just that write.
    EXPECT_EQ(Read(pier, "PierType"), Variant(std::int16_t{2}));
    EXPECT_EQ(piers->changed.size(), 1u);
}

}  // namespace
}  // namespace korvane::host::testing
