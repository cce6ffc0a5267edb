/*
 * Table tests for SplitMantissaExponent, which writes a value as a four-decimal mantissa and a
 * power of ten, and for FormatFourDecimals. The split cases cover values kept at power 0, scaled
 * values with their sign, and the zero, huge and infinite inputs that give no result. The format
 * cases cover half-away-from-zero rounding, carries into the units, a negative that rounds to
 * zero, and NaN.
 */
#include "ostrel/mantissa_exponent.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace ostrel {
namespace {

struct SplitCase {
    const char* name;
    double value;
    std::optional<MantissaExponent> expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitMantissaExponentCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitMantissaExponentCases, WritesAMantissaAndItsPower) {
    EXPECT_EQ(SplitMantissaExponent(GetParam().value), GetParam().expected);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Values from 0.01 up to just under 1000 keep power 0 (12.5, 0.01); 1000 and 0.005 are scaled to a
// mantissa of 1 to below 10.
INSTANTIATE_TEST_SUITE_P(
    Values, SplitMantissaExponentCases,
    ::testing::Values(SplitCase{"MidRangeKeepsPowerZero", 12.5, MantissaExponent{"12.5000", "0"}},
                      SplitCase{"Thousand", 1000, MantissaExponent{"1.0000", "3"}},
                      SplitCase{"Thousandth", 0.001, MantissaExponent{"1.0000", "-3"}},
                      SplitCase{"ZeroWritesNothing", 0, std::nullopt},
                      SplitCase{"SteelInNewtonsPerSquareMetre",
                                29e6 * (9.81 / 2.2046) / (0.0254 * 0.0254),
                                MantissaExponent{"2.0002", "11"}},
                      SplitCase{"AluminumInPoundsPerSquareMillimetre", 10.6e6 / (25.4 * 25.4),
                                MantissaExponent{"1.6430", "4"}},
                      SplitCase{"JustBelowAThousandCountsAsAThousand", 1000 - 1e-7,
                                MantissaExponent{"1.0000", "3"}},
                      SplitCase{"HundredthStaysInRange", 0.01, MantissaExponent{"0.0100", "0"}},
                      SplitCase{"BelowAHundredthIsScaled", 0.005, MantissaExponent{"5.0000", "-3"}},
                      SplitCase{"NegativeKeepsItsSign", -2500, MantissaExponent{"-2.5000", "3"}},
                      SplitCase{"BeyondAHundredPowers", 1e150, std::nullopt},
                      SplitCase{"Infinite", kInfinity, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

struct FormatCase {
    const char* name;
    double value;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatFourDecimalsCases : public ::testing::TestWithParam<FormatCase> {};

// The rounding works on the decimal form, so 2.00005, whose nearest double may sit just below the
// half, still rounds up to 2.0001.
TEST_P(FormatFourDecimalsCases, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    EXPECT_EQ(FormatFourDecimals(GetParam().value), GetParam().expected);
}

// A negative that rounds to zero prints as "0.0000" without a minus, and NaN prints "n/a".
INSTANTIATE_TEST_SUITE_P(
    Values, FormatFourDecimalsCases,
    ::testing::Values(FormatCase{"Whole", 29, "29.0000"},
                      FormatCase{"HalfUpOnTheDecimalForm", 2.00005, "2.0001"},
                      FormatCase{"CarryIntoTheUnits", 9.99996, "10.0000"},
                      FormatCase{"BelowTheLastDecimal", 0.00004, "0.0000"},
                      FormatCase{"NegativeRoundingToZeroHasNoSign", -0.00004, "0.0000"},
                      FormatCase{"Negative", -1.23456, "-1.2346"},
                      FormatCase{"Large", 123456789.0, "123456789.0000"},
                      FormatCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "n/a"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrel
