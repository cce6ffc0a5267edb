/*
 * Checks UnitFactor(target, source), the multiplier that turns a value in the source unit into the
 * target unit, against factors built from exact definitions. The table cases compare within
 * gtest's double tolerance, while the separate test demands bit-exact equality for three direct
 * constants. A name outside the table on either side, such as furlong or In, gives a factor of 1.
 */
#include "vantric/unit_factor.h"

#include <gtest/gtest.h>

namespace vantric {
namespace {

struct FactorCase {
    const char* name;
    const char* target;
    const char* source;
    double factor;
};

// Lets gtest print a case by its name rather than by its raw bytes.
void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(UnitFactors, FollowTheDefiningConstants) {
    // EXPECT_DOUBLE_EQ allows a difference of up to 4 ULPs, so derived factors such as 100 / 2.54
    // / 12 need not match to the last bit.
    EXPECT_DOUBLE_EQ(UnitFactor(GetParam().target, GetParam().source), GetParam().factor);
}

// Each case's name becomes the generated test's name through the final lambda. For MetreToFoot,
// 100 / 2.54 = 39.37 inches per metre, divided by 12 gives 3.2808 feet.
INSTANTIATE_TEST_SUITE_P(Cases, UnitFactors,
                         ::testing::Values(FactorCase{"InchToMillimetre", "mm", "in", 25.4},
                                           FactorCase{"MillimetreToInch", "in", "mm", 1 / 25.4},
                                           FactorCase{"MetreToFoot", "ft", "m", 100 / 2.54 / 12},
                                           FactorCase{"YardToMile", "mi", "yd", 1.0 / 1760},
                                           FactorCase{"MileToMetre", "m", "mi", 1609.344},
                                           FactorCase{"FootToMillimetre", "mm", "ft", 304.8},
                                           FactorCase{"MetreToMillimetre", "mm", "m", 1000},
                                           FactorCase{"CentimetreToMillimetre", "mm", "cm", 10},
                                           FactorCase{"FootSignToInchSign", "\"", "'", 12},
                                           FactorCase{"UnknownTarget", "furlong", "in", 1},
                                           FactorCase{"UnknownSource", "mm", "In", 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// The factors come from the exact constants, not from rounded decimals.
TEST(UnitFactor, InchToMillimetreIsExactlyTheConstant) {
    // EXPECT_EQ here, so each factor must equal the literal exactly.
    EXPECT_EQ(UnitFactor("mm", "in"), 25.4);
    EXPECT_EQ(UnitFactor("m", "mi"), 1609.344);
    EXPECT_EQ(UnitFactor("mm", "ft"), 304.8);
}

}  // namespace
}  // namespace vantric
