/*
 * Tests Variant: the type each constructor keeps, booleans reading as -1, half-to-even integer
 * rounding and overflow errors, ConvertedTo on scalar and non-scalar targets, 15-digit text
 * output, and Record equality and missing-field errors.
 */
#include "host_model/variant.h"

#include <gtest/gtest.h>

#include "host_model/host_error.h"

namespace korvane {
namespace {

TEST(Variant, KeepsTheTypeItWasWrittenWith) {
    EXPECT_EQ(Variant().type(), Variant::Type::Empty);
    EXPECT_EQ(Variant(std::int16_t{3}).type(), Variant::Type::Int16);
    // A plain int literal picks the 32-bit constructor.
    EXPECT_EQ(Variant(3).type(), Variant::Type::Int32);
    EXPECT_EQ(Variant(3.0).type(), Variant::Type::Double);
    EXPECT_EQ(Variant("x").type(), Variant::Type::String);
    EXPECT_EQ(Variant::FromBool(true).type(), Variant::Type::Bool);
    EXPECT_EQ(Variant(Record{"GrTieData", {{"xLoc", 0.5}}}).type(), Variant::Type::Record);
    EXPECT_EQ(Variant(std::vector<Variant>{1, 2.0}).type(), Variant::Type::Array);
}

TEST(Variant, BooleansAreMinusOne) {
    EXPECT_EQ(Variant::FromBool(true).AsBool16(), kTrue);
    // A true boolean reads as the host's -1, not 1.
    EXPECT_EQ(Variant::FromBool(true).AsInt16(), -1);
    EXPECT_EQ(Variant::FromBool(false).AsInt16(), 0);
    EXPECT_TRUE(Variant(std::int16_t{1}).AsBool());
}

TEST(Variant, IntegerConversionRoundsHalfToEvenAndRejectsOverflow) {
    EXPECT_EQ(Variant(2.5).AsInt16(), 2);
    EXPECT_EQ(Variant(3.5).AsInt16(), 4);
    EXPECT_EQ(Variant(-1.6).AsInt32(), -2);
    // 40000 exceeds the int16 maximum of 32767.
    EXPECT_THROW(Variant(40000).AsInt16(), HostError);
    EXPECT_THROW(Variant(1e300).AsInt32(), HostError);
    // Strings never convert to numbers, not even numeric text.
    EXPECT_THROW(Variant("12").AsDouble(), HostError);
}

TEST(Variant, ConvertsToScalarTypes) {
    // 0.3 rounds to 0, and the result carries the Int16 type.
    EXPECT_EQ(Variant(0.3).ConvertedTo(Variant::Type::Int16), Variant(std::int16_t{0}));
    EXPECT_EQ(Variant(std::int16_t{2}).ConvertedTo(Variant::Type::Double), Variant(2.0));
    EXPECT_EQ(Variant(1).ConvertedTo(Variant::Type::Bool), Variant::FromBool(true));
    EXPECT_EQ(Variant(2.5).ConvertedTo(Variant::Type::String), Variant("2.5"));
    // An empty value stays empty under conversion.
    EXPECT_EQ(Variant().ConvertedTo(Variant::Type::Double), Variant());
    const Record record{"GrTieData", {{"xLoc", 0.5}}};
    EXPECT_EQ(Variant(record).ConvertedTo(Variant::Type::Record), Variant(record));
    // The conversion goes through AsDouble, which rejects strings.
    EXPECT_THROW(Variant("x").ConvertedTo(Variant::Type::Double), HostError);
}

TEST(Variant, TextUsesFifteenSignificantDigitsAndAPoint) {
    // 29/2.6 is 11.153846153846153..., which is cut to 15 significant digits.
    EXPECT_EQ(Variant(29.0 / 2.6).ToText(), "11.1538461538462");
    EXPECT_EQ(Variant(0.3).ToText(), "0.3");
    EXPECT_EQ(Variant(7.0).ToText(), "7");
    EXPECT_EQ(Variant(-2.5).ToText(), "-2.5");
    EXPECT_EQ(Variant(1e20).ToText(), "1E+20");
    EXPECT_EQ(Variant(std::int16_t{-4}).ToText(), "-4");
}

TEST(Variant, RecordsCompareByFieldsAndNameTheMissingField) {
    const Record a{"GrTieData", {{"xLoc", 0.25}, {"BeamXYSum", 12.0}}};
    EXPECT_EQ(Variant(a), Variant(a));
    EXPECT_EQ(a.Field("BeamXYSum").AsDouble(), 12.0);
    try {
        (void)a.Field("nope");
        FAIL();
    } catch (const HostError& e) {
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos);
    }
}

}  // namespace
}  // namespace korvane
