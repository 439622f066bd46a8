/*
 * Checks both directions between texts and numbers: reading the number at the start of a text, and
 * writing a value with up to fifteen digits or in the short exponent form. The tables compare
 * exactly, without a tolerance. The later tests chain the two directions, so that what is written
 * must also read back.
 */
#include "runtime/convert.h"
#include "tests/helpers/error_of.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace vornalit;

TEST(TextToNumber, ReadsTheLeadingNumberOfAText)
{
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that can't continue the number: the second comma in
    // "1,2,3", the x in "0x10". An exponent mark without digits is dropped, so "1e+" is 1, and a
    // text with no number at its start is 0. A zero mantissa gives 0 even with an exponent as
    // large as in "0e999999".
    const Case cases[] = {
        {"50", 50},
        {"  \t\r\n7", 7},
        {"12abc", 12},
        {"2,5", 2.5},
        {"2.5", 2.5},
        {"-70", -70},
        {"+3", 3},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2,5e+1", 25},
        {"1e", 1},
        {"1e+", 1},
        {"1ex5", 1},
        {"1,2,3", 1.2},
        {".5", 0.5},
        {"5.", 5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {",", 0},
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
        {" 4 5", 4},
        {"1e-400", 0},
        {"0,0001e-330", 0},
        {"0.1", 0.1},
        {"007", 7},
        {"1e-99999999999999999999", 0},
        {"0e999999", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
    }
    // 17 digits and 292 zeros make 1.7976931348623157e308, the largest double, written without an
    // exponent.
    const std::string largest = "17976931348623157" + std::string(292, '0');
    EXPECT_EQ(textToNumber(largest), std::numeric_limits<double>::max());
}

// The desktop and the page read numbers with different parsers; both must round every text to the
// nearest double, ties to even, however many digits it has.
TEST(TextToNumber, RoundsToTheNearestDoubleOnBothFaces)
{
    struct Case {
        const char* text;
        double value;
    };
    // 9007199254740993 is 2^53 + 1, midway between 2^53 and 2^53 + 2, and the tie goes to 2^53;
    // the next case, 2^53 + 3, goes up to 2^53 + 4. The pair near 1 differs only in the last
    // digit: the first is the exact tie 1 + 2^-53, the second lies just above it.
    const Case cases[] = {
        {"9007199254740993", 0x1p53},
        {"9007199254740995", 0x1.0000000000002p53},
        {"1,00000000000000011102230246251565404236316680908203125", 1.0},
        {"1,00000000000000011102230246251565404236316680908203126", 0x1.0000000000001p0},
        {"2,2250738585072011e-308", 0x0.fffffffffffffp-1022},
        {"4,9406564584124654e-324", 0x0.0000000000001p-1022},
        {"2,4703282292062328e-324", 0x0.0000000000001p-1022},
        {"2,4703282292062327e-324", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, RaisesOverflowBeyondTheDoubleRange)
{
    for (const char* text : {"1e309", "-2e308", "1e99999999999999999999", "0,001e312"}) {
        EXPECT_EQ(errorOf([=] { textToNumber(text); }), ErrorKind::Overflow) << text;
    }
}

TEST(NumberToText, WritesAtMostFifteenDigitsWithTheDecimalComma)
{
    struct Case {
        double value;
        const char* text;
    };
    // 1e15 has sixteen whole digits and 1e-5 lies below 0.0001, so both take the exponent form.
    // 9999999999999999 is rounded to fifteen digits first, which carries it up to 1E+16.
    const Case cases[] = {
        {50, "50"},
        {2.5, "2,5"},
        {0.1 + 0.2, "0,3"},
        {-90, "-90"},
        {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.4, "999999999999999"},
        {1e15, "1E+15"},
        {9999999999999999.0, "1E+16"},
        {1.5e300, "1,5E+300"},
        {0.0001, "0,0001"},
        {0.00012345, "0,00012345"},
        {1e-5, "1E-05"},
        {-1.25e-7, "-1,25E-07"},
        {2.0 / 3.0, "0,666666666666667"},
        {10.6, "10,6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberToText(c.value), c.text) << c.value;
    }
    EXPECT_EQ(numberToText(std::int32_t{-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(numberToText(std::int32_t{49}), "49");
    EXPECT_EQ(errorOf([] { numberToText(std::nan("")); }), ErrorKind::InvalidOperation);
}

TEST(NumberToText, TakesTheLanguagesDecimalMarkAndReadsBackEither)
{
    for (const double value : {2.5, 0.0001, -1.25e-7, 1.5e300, 50.0}) {
        std::string withPoint = numberToText(value, DecimalMark::Point);
        std::string withComma = numberToText(value);
        EXPECT_EQ(withPoint.find(','), std::string::npos) << withPoint;
        std::replace(withComma.begin(), withComma.end(), ',', '.');
        EXPECT_EQ(withPoint, withComma);
        EXPECT_EQ(textToNumber(withPoint), textToNumber(numberToText(value))) << withPoint;
    }
    EXPECT_EQ(numberToText(std::int32_t{49}, DecimalMark::Point), "49");
}

TEST(NumberToText, TheExponentFormIsTheShortestOfALargeOrSmallNumber)
{
    const std::pair<double, const char*> cases[] = {{9e9, "9e9"}, {-2.5e-7, "-2,5e-7"}, {50, "5e1"}, {0.0, "0"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(exponentText(value), text) << value;
        EXPECT_EQ(textToNumber(text), value) << text;
    }
    EXPECT_EQ(exponentText(1.5e300, DecimalMark::Point), "1.5e300");
}

TEST(NumberToText, EveryTextReadsBackToTheValueItShows)
{
    std::mt19937_64 engine(20261218);
    // A mantissa of at most 10 in size times 10^307 stays within 1e308, so no value overflows; the
    // low end reaches the subnormals.
    std::uniform_int_distribution<int> exponent(-320, 307);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(engine) * std::pow(10.0, exponent(engine));
        const std::string text = numberToText(value);
        const double shown = textToNumber(text);
        // The texts are compared, not the doubles, because fifteen digits can't tell all doubles
        // apart. Rounding to them errs by at most 5e-15 of the value, within the 1e-14 allowed
        // below.
        EXPECT_EQ(numberToText(shown), text);
        EXPECT_NEAR(shown, value, std::fabs(value) * 1e-14) << text;
    }
}
