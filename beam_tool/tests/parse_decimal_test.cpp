/*
 * Table tests for the text-to-number parsers. ParseDecimal keeps only digits and the first decimal
 * separator, point or comma, and drops signs, blanks and letters. A second separator ends the
 * number, and the kept digits are converted once. ParseDecimalTimesPowerOfTen scales that exact
 * decimal by a power of ten before converting. ParseExponent accepts only a whole number, with one
 * optional sign and surrounding blanks, in the signed 16-bit range.
 */
#include "ostrel/parse_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ostrel {
namespace {

struct DecimalCase {
    const char* name;
    std::string text;
    double expected;
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseDecimalCases : public ::testing::TestWithParam<DecimalCase> {};

// Exact equality: the kept digits are converted once, to the nearest double.
TEST_P(ParseDecimalCases, ReadsTheNumberTheUserMeant) {
    EXPECT_EQ(ParseDecimal(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalCases,
    ::testing::Values(DecimalCase{"CommaIsADecimalPoint", "12,5", 12.5},
                      DecimalCase{"PointIsADecimalPoint", "12.5", 12.5},
                      DecimalCase{"MinusSignIsDropped", "-3", 3},
                      DecimalCase{"SecondPointEndsTheNumber", "1.2.3", 1.2},
                      DecimalCase{"CommaBeforePointIsTheDecimalPoint", "1,234.5", 1.234},
                      DecimalCase{"NoIntegerDigits", ".5", 0.5},
                      DecimalCase{"NoFractionDigits", "7.", 7}, DecimalCase{"NoDigits", "abc", 0},
                      DecimalCase{"Empty", "", 0}, DecimalCase{"OnlyAPoint", ".", 0},
                      DecimalCase{"LettersAndBlanksAreSkipped", " 1 0 0 lb", 100},
                      DecimalCase{"ExponentLetterIsSkipped", "1e3", 13},
                      DecimalCase{"DecimalFractionIsExact", "0.283", 0.283},
                      DecimalCase{"FifteenDigitText", "11.1538461538462", 11.1538461538462},
                      DecimalCase{"LeadingZeros", "000.0100", 0.01}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParseDecimal, NumberBeyondTheRangeOfADoubleIsInfinite) {
    // 400 nines overflow to infinity, and a 1 after 400 zeros underflows to 0.
    EXPECT_EQ(ParseDecimal(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDecimal("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(ParseDecimalTimesPowerOfTen, ScalesTheExactDecimalValue) {
    // The power is applied to the decimal before the single conversion, so "11.1538461538462" at 6
    // equals the literal 11153846.1538462 exactly; "-2,5" at -3 is 0.0025 with the sign dropped,
    // and "0" at 400 stays 0.
    EXPECT_EQ(ParseDecimalTimesPowerOfTen("29", 6), 29e6);
    EXPECT_EQ(ParseDecimalTimesPowerOfTen("11.1538461538462", 6), 11153846.1538462);
    EXPECT_EQ(ParseDecimalTimesPowerOfTen("1", -3), 0.001);
    EXPECT_EQ(ParseDecimalTimesPowerOfTen("-2,5", -3), 0.0025);
    EXPECT_EQ(ParseDecimalTimesPowerOfTen("0", 400), 0.0);
    EXPECT_EQ(ParseDecimalTimesPowerOfTen("1", 400), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDecimalTimesPowerOfTen("1", -400), 0.0);
}

struct ExponentCase {
    const char* name;
    std::string text;
    std::optional<int> expected;
};

void PrintTo(const ExponentCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseExponentCases : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(ParseExponentCases, TakesOnlyWholeNumbers) {
    EXPECT_EQ(ParseExponent(GetParam().text), GetParam().expected) << GetParam().text;
}

// -32768 is accepted and 32768 refused, the signed 16-bit range; a fraction, letters, two signs or
// an inner blank give nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseExponentCases,
    ::testing::Values(ExponentCase{"Zero", "0", 0}, ExponentCase{"Negative", "-3", -3},
                      ExponentCase{"PlusSign", "+11", 11}, ExponentCase{"BeyondTheList", "11", 11},
                      ExponentCase{"Blanks", " 6 ", 6}, ExponentCase{"Smallest", "-32768", -32768},
                      ExponentCase{"TooLarge", "32768", std::nullopt},
                      ExponentCase{"Fraction", "1.5", std::nullopt},
                      ExponentCase{"Empty", "", std::nullopt},
                      ExponentCase{"Letters", "e3", std::nullopt},
                      ExponentCase{"TwoSigns", "+-3", std::nullopt},
                      ExponentCase{"InnerBlank", "1 2", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrel
