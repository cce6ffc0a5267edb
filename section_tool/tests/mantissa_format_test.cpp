/*
 * Parameterised checks of two number formatters: FormatFixed writes a value with a set count of
 * decimals, and FormatMantissa splits a value into a mantissa text and a decimal exponent text in
 * one of two styles. Each row carries a name, which both PrintTo and each instantiation's name
 * generator use, so a failing row is reported by that name instead of as raw bytes. The fixed rows
 * check several behaviours: rounding half away from zero on the decimal form, no minus sign on an
 * all-zero result, carry into a new digit, no digit grouping, and the text for a non-finite value.
 * The mantissa rows check the zero form of each style, values near zero, and how the exponent is
 * normalised.
 */
#include "vantric/mantissa_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantric {
namespace {

struct FixedCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

// Lets gtest name a failing row by its name alone instead of dumping the struct.
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedPattern : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedPattern, RoundsHalfAwayFromZeroOnTheDecimalForm) {
    // Strings are compared exactly, so padding zeros and the sign are part of every check.
    EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedPattern,
                         ::testing::Values(
                             // Binary rounding would give 2.0000 and 1.0312.
                             FixedCase{"HalfUpInBinaryBelow", 2.00005, 4, "2.0001"},
                             FixedCase{"HalfOnAnExactBinaryValue", 1.03125, 4, "1.0313"},
                             FixedCase{"NegativeHalfAwayFromZero", -2.00005, 4, "-2.0001"},
                             FixedCase{"Zero", 0.0, 4, "0.0000"},
                             FixedCase{"TinyNegativeHasNoMinus", -1e-9, 4, "0.0000"},
                             FixedCase{"NegativeRoundingToZeroHasNoMinus", -0.00004, 4, "0.0000"},
                             FixedCase{"CarryIntoANewDigit", 9.99996, 4, "10.0000"},
                             FixedCase{"CarryFromBelowTheFirstDigit", 0.00005, 4, "0.0001"},
                             FixedCase{"PadsDecimals", 2.5, 4, "2.5000"},
                             FixedCase{"NoGrouping", 1234567.0, 4, "1234567.0000"},
                             FixedCase{"OneDecimalPattern", 45.05, 1, "45.1"},
                             FixedCase{"OneDecimalNegative", -26.56505, 1, "-26.6"},
                             FixedCase{"LargeIntegerPart", 1.5e20, 1, "150000000000000000000.0"},
                             FixedCase{"NotFinite", std::numeric_limits<double>::infinity(), 4,
                                       "n/a"}),
                         [](const auto& row) { return std::string(row.param.name); });

// One row for FormatMantissa; the expected pair is built into a Mantissa so both texts are
// compared at once.
struct MantissaCase {
    const char* name;
    double value;
    MantissaStyle style;
    const char* mantissa;
    const char* exponent;
};

void PrintTo(const MantissaCase& c, std::ostream* os) {
    *os << c.name;
}

class MantissaDisplay : public ::testing::TestWithParam<MantissaCase> {};

// In these rows the style changes only the zero form: Tool gives "0.0000" and Dialog "0.0".
// Nonzero values get four decimals in both styles.
TEST_P(MantissaDisplay, SplitsMantissaAndPowerOfTen) {
    const MantissaCase& c = GetParam();
    EXPECT_EQ(FormatMantissa(c.value, c.style), (Mantissa{c.mantissa, c.exponent}));
}

// Rounding comes after scaling: 20000.5 becomes 2.00005 times 10^4, and the decimal half rounds
// away from zero to "2.0001". Values of 4e-7 count as zero while 2e-6 gets exponent -6, so the
// zero cut-off lies between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, MantissaDisplay,
    ::testing::Values(
        MantissaCase{"ZeroByTheTool", 0.0, MantissaStyle::Tool, "0.0000", "0"},
        MantissaCase{"ZeroByTheDialog", 0.0, MantissaStyle::Dialog, "0.0", "0"},
        MantissaCase{"BelowEpsilonByTheTool", -4e-7, MantissaStyle::Tool, "0.0000", "0"},
        MantissaCase{"BelowEpsilonByTheDialog", 4e-7, MantissaStyle::Dialog, "0.0", "0"},
        MantissaCase{"InRange", 3.14159, MantissaStyle::Tool, "3.1416", "0"},
        MantissaCase{"Small", 0.005, MantissaStyle::Tool, "5.0000", "-3"},
        MantissaCase{"NegativeLarge", -250.0, MantissaStyle::Dialog, "-2.5000", "2"},
        MantissaCase{"JustAboveEpsilon", 2e-6, MantissaStyle::Dialog, "2.0000", "-6"},
        MantissaCase{"TenIsOneTimesTen", 10.0, MantissaStyle::Tool, "1.0000", "1"},
        MantissaCase{"OneStaysOne", 1.0, MantissaStyle::Tool, "1.0000", "0"},
        MantissaCase{"HalfAwayAfterScaling", 20000.5, MantissaStyle::Tool, "2.0001", "4"},
        // Within Epsilon of the bound 10 no step of the search fits: the
        // value is normalised by its decimal exponent instead.
        MantissaCase{"OnTheUpperBound", 10 - 1e-6, MantissaStyle::Tool, "10.0000", "0"},
        MantissaCase{"BeyondTheSearch", 3e150, MantissaStyle::Tool, "3.0000", "150"},
        MantissaCase{"NotFinite", std::numeric_limits<double>::quiet_NaN(), MantissaStyle::Tool,
                     "n/a", "0"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vantric
