/*
 * Tests that ParseSizeText keeps only digits and the first separator, comma or point, and reads
 * them as a plain decimal. They also check that a value beyond any double raises HostError naming
 * the text, while one too small reads as zero, and that SizeText writes exponent-free text that
 * parses back to the identical double.
 */
#include "pier/size_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "host_model/host_error.h"

namespace pier {
namespace {

TEST(ParseSizeText, ReadsOnlyDigitsAndOnePoint) {
    struct Case {
        const char* text;
        double size;
    };
    // "1e-5" reads 15 because the 'e' and '-' are skipped; "2,5.1" reads 2.5 because the comma is
    // the one point and the later point is ignored.
    const Case cases[] = {
        {"1,5 m", 1.5},
        {"-2", 2},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"7.", 7},
        {"abc", 0},
        {"", 0},
        {".", 0},
        {"0.3", 0.3},
        {" 12 mm", 12},
        {"1e-5", 15},
        {"0,25", 0.25},
        {"007", 7},
        {"2,5.1", 2.5},
        // A text at the limit of what doubles hold reads to the nearest.
        {"0.1", 0.1},
        {"123456.789", 123456.789},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSizeText(c.text), c.size) << '"' << c.text << '"';
}

TEST(ParseSizeText, TooLargeIsAnErrorAndTooSmallIsZero) {
    // A 1 followed by 400 zeros exceeds the largest double, about 1.8e308, so parsing must throw.
    const std::string huge = "1" + std::string(400, '0') + " m";
    try {
        ParseSizeText(huge);
        FAIL() << "a size beyond any double was read";
    } catch (const korvane::HostError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("too large"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr(huge));
    }
    // 1e-401 is below the smallest subnormal double, so it rounds to zero instead of failing.
    EXPECT_EQ(ParseSizeText("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(SizeText, IsPlainDecimalText) {
    EXPECT_EQ(SizeText(0.00005), "0.00005");
    EXPECT_EQ(SizeText(0.3), "0.3");
    EXPECT_EQ(SizeText(2), "2");
    EXPECT_EQ(SizeText(1e20), "100000000000000000000");
    EXPECT_EQ(SizeText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(SizeText(-0.3), "-0.3");
}

// Whatever the magnitude, the text of a size reads back as the very same
// size, so an untouched page writes back what it showed.
TEST(SizeText, ReadsBackAsTheSameSize) {
    std::mt19937_64 random(20240531);
    std::uniform_real_distribution<double> exponent(-310, 308);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int i = 0; i < 20000; ++i) {
        const double size = mantissa(random) * std::pow(10.0, exponent(random));
        if (!std::isfinite(size)) continue;
        const std::string text = SizeText(size);
        // The text must have no exponent, since ParseSizeText would read an exponent's digits as
        // more digits.
        ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << size;
        ASSERT_EQ(ParseSizeText(text), size) << text;
    }
}

}  // namespace
}  // namespace pier
