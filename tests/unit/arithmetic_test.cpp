/*
 * Pins down how the arithmetic rounds to whole numbers and which kind of error each refusal
 * raises.
 */
#include "runtime/arithmetic.h"
#include "tests/helpers/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vornalit;

TEST(RoundToWhole, RoundsHalvesToEvenAndRefusesWhatLeavesThe32BitRange)
{
    EXPECT_EQ(roundToWhole(0.5), 0);
    EXPECT_EQ(roundToWhole(1.5), 2);
    EXPECT_EQ(roundToWhole(2.5), 2);
    EXPECT_EQ(roundToWhole(-2.5), -2);
    EXPECT_EQ(roundToWhole(2.500001), 3);
    EXPECT_EQ(roundToWhole(2147483647.4), 2147483647);
    EXPECT_EQ(roundToWhole(-2147483648.5), -2147483648);
    // 2147483647.5 is a tie whose even neighbour, 2147483648, is out of range; -2147483648.5 goes
    // to -2147483648, which still fits.
    EXPECT_EQ(errorOf([] { roundToWhole(2147483647.5); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { roundToWhole(-2147483649.0); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { roundToWhole(std::nan("")); }), ErrorKind::InvalidOperation);
}

TEST(WholeRemainder, RoundsBothOperandsAndTakesTheDividendsSign)
{
    EXPECT_EQ(wholeRemainder(9999.6, 50), 0);  // 10000 mod 50
    EXPECT_EQ(wholeRemainder(-7, 3), -1);
    EXPECT_EQ(wholeRemainder(7, -3), 1);
    // C++ leaves the plain 32-bit remainder of these two undefined, because the quotient
    // 2147483648 doesn't fit.
    EXPECT_EQ(wholeRemainder(-2147483648.0, -1), 0);
    // 0.5 rounds to 0 before the division.
    EXPECT_EQ(errorOf([] { wholeRemainder(10, 0.5); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(errorOf([] { wholeRemainder(10, 3e9); }), ErrorKind::Overflow);
}

TEST(FloatChecks, RaiseOnNonFiniteAndOnValuesBeyondSingle)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(errorOf([=] { checkFloat(infinity); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { checkFloat(std::nan("")); }), ErrorKind::InvalidOperation);
    EXPECT_EQ(errorOf([] { toSingle(1e39); }), ErrorKind::Overflow);
    // Singles just below 10000 are 2^-10 apart; the value lies below the midpoint 9999.99951171875
    // and so goes down, not up to 10000.
    EXPECT_EQ(toSingle(9999.99940395355224609375), 9999.9990234375F);
}
