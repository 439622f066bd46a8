/*
 * Checks roundedDigits, which gives a double's leading decimal digits and its decimal exponent, in
 * two ways. A table fixes ties, carries and the ends of the double range, and a long run of random
 * bit patterns is compared with the platform's own formatting, brought into the same form by
 * platformDigits.
 */
#include "runtime/rounded_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace vornalit;

namespace {

// The platform's own correctly rounded 15 digits: to_chars on the desktop, musl's printf in
// WebAssembly, where the library has no to_chars for doubles.
RoundedDigits platformDigits(double value)
{
    char buffer[32];
#if defined(__EMSCRIPTEN__)
    const std::string written(buffer, static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%.14e", value)));
#else
    // to_chars writes no terminating zero, so the string is built from the buffer's start and the
    // returned end.
    const std::string written(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr);
#endif
    const std::size_t exponentAt = written.find('e');
    // Skips the point at index 1: "1.79769313486232e+308" becomes "179769313486232" and 308.
    return {written.substr(0, 1) + written.substr(2, exponentAt - 2), std::stoi(written.substr(exponentAt + 1))};
}

}  // namespace

TEST(RoundedDigits, RoundsToNearestWithTiesToEven)
{
    struct Case {
        double value;
        int count;
        const char* digits;
        int exponent;
    };
    // 9.5 lies midway between 9 and 10 and goes to the even 10, so the carry leaves the digit 1
    // and raises the exponent to 1.
    const Case cases[] = {
        {100000000000000.5, 15, "100000000000000", 14},
        {100000000000001.5, 15, "100000000000002", 14},
        {2.5, 1, "2", 0},
        {3.5, 1, "4", 0},
        {9.5, 1, "1", 1},
        {0.5, 1, "5", -1},
        {1e23, 15, "100000000000000", 23},
        {std::numeric_limits<double>::max(), 15, "179769313486232", 308},
        {std::numeric_limits<double>::denorm_min(), 15, "494065645841247", -324},
        {std::numeric_limits<double>::min(), 15, "222507385850720", -308},
    };
    for (const Case& c : cases) {
        const RoundedDigits rounded = roundedDigits(c.value, c.count);
        EXPECT_EQ(rounded.digits, c.digits) << c.value;
        EXPECT_EQ(rounded.exponent, c.exponent) << c.value;
    }
}

// Doubles drawn from every binade, the subnormal ones among them, against the platform's writing.
TEST(RoundedDigits, MatchTheLibrarysFifteenDigitsAcrossTheWholeRange)
{
    std::mt19937_64 bits(2026);
    for (int i = 0; i < 20000; ++i) {
        // Clearing the top bit, the sign, leaves no negative values.
        const std::uint64_t pattern = bits() & 0x7FFF'FFFF'FFFF'FFFFULL;
        double value = 0;
        std::memcpy(&value, &pattern, sizeof value);
        // A random pattern may also be zero, an infinity or a NaN, which have no digits to
        // compare.
        if (value == 0.0 || !std::isfinite(value)) {
            continue;
        }
        const RoundedDigits expected = platformDigits(value);
        const RoundedDigits rounded = roundedDigits(value, 15);
        ASSERT_EQ(rounded.digits, expected.digits) << value;
        ASSERT_EQ(rounded.exponent, expected.exponent) << value;
    }
}
