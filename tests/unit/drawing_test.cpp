/*
 * Checks DrawNumber against tables of cases, each fed fixed draws through a ScriptedRandom so that
 * the result can be worked out by hand. A draw is scaled by 10000 and rounded to a whole number,
 * and its remainder by a divisor made from the bounds leads to the result. One table compares the
 * drawn value and the count of draws used, the other the kind of error raised. PrintTo stands in
 * DrawnValue's own namespace because GoogleTest finds it by argument-dependent lookup.
 */
#include "core/drawing.h"
#include "tests/helpers/error_of.h"
#include "tests/helpers/scripted_random.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

using namespace vornalit;

namespace vornalit {

// A failing case names the drawn number and its type.
void PrintTo(const DrawnValue& drawn, std::ostream* out)
{
    *out << drawn.value() << (drawn.isWhole() ? " (whole)" : " (double)");
}

}  // namespace vornalit

namespace {

constexpr IntervalKind kBelow = IntervalKind::KindBelow;
constexpr IntervalKind kAbove = IntervalKind::KindAbove;
constexpr IntervalKind kBetween = IntervalKind::KindBetween;
constexpr IntervalKind kOutside = IntervalKind::KindOutside;

// Draws with exact scaled values: 625, 2500, 3125 and 9999.3896484375.
constexpr float k625 = 0.0625F;
// 2500 is even, so as the first draw of the outside kind it picks the side below the lower bound,
// while 625 picks the side above the upper one.
constexpr float k2500 = 0.25F;
constexpr float k3125 = 0.3125F;
constexpr float k9999 = 16383.0F / 16384.0F;
// The largest draw: scaled and rounded to single it is 9999.9990234375, which rounds to 10000.
constexpr float kLargest = 1.0F - 0x1p-24F;
// Its exact product is 2.50000012, which single precision rounds to 2.5 (then to 2, the even
// whole), while the product itself rounds to 3.
constexpr float kJustAboveHalf = 0x1.0624dep-12F;

// The draws are handed out in order. For the outside kind the first decides the side by its parity
// and the second gives the number.
struct DrawCase {
    const char* name;
    IntervalKind kind;
    double lowerBound;
    double upperBound;
    std::vector<float> draws;
    DrawnValue expected;
};

}  // namespace

TEST(DrawNumber, FollowsTheRuleOfEachKind)
{
    // Below takes the remainder by the lower bound: 625 mod 50 = 25. Above adds the remainder by
    // four times the bound: 50 + 625 mod 200 = 75. Between adds the remainder by the distance: 50
    // + 625 mod 450 = 225. Outside, on its upper side, divides by the upper bound itself and not
    // by four times it: 500 + 625 mod 500 = 625.
    const DrawCase cases[] = {
        {"below 50", kBelow, 50, 500, {k625}, std::int32_t{25}},
        {"below 50, scaled 9999.39", kBelow, 50, 500, {k9999}, std::int32_t{49}},
        {"below 50, largest draw gives 10000 mod 50", kBelow, 50, 500, {kLargest}, std::int32_t{0}},
        {"below, capped at 10000", kBelow, 20000, 30000, {kLargest}, std::int32_t{10000}},
        {"below 2.4 has the divisor 2", kBelow, 2.4, 500, {k625}, std::int32_t{1}},
        {"below 1000, the scaled draw is rounded to single", kBelow, 1000, 1000, {kJustAboveHalf}, std::int32_t{2}},
        {"above 50", kAbove, 50, 500, {k625}, 75.0},
        {"above 50, top of its range", kAbove, 50, 500, {k9999}, 249.0},
        {"above 2.5 has the divisor 10", kAbove, 2.5, 500, {k625}, 7.5},
        {"above a huge bound adds at most 10000", kAbove, 5e8, 5e8, {kLargest}, 5e8 + 10000},
        {"between 50 and 500", kBetween, 50, 500, {k625}, 225.0},
        {"between 50 and 500, scaled 3125", kBetween, 50, 500, {k3125}, 475.0},
        {"between 10 and 10.6 has the divisor 1", kBetween, 10, 10.6, {k3125}, 10.0},
        {"outside, odd parity draws above", kOutside, 50, 500, {k625, k625}, 625.0},
        {"outside, even parity draws below", kOutside, 50, 500, {k2500, k625}, std::int32_t{25}},
        {"outside, parity 10000 is even", kOutside, 50, 500, {kLargest, k3125}, std::int32_t{25}},
        {"outside, parity not rounded to single", kOutside, 50, 500, {kJustAboveHalf, k3125}, 625.0},
    };
    for (const DrawCase& c : cases) {
        ScriptedRandom random(c.draws);
        EXPECT_EQ(DrawNumber(c.kind, c.lowerBound, c.upperBound, random), c.expected) << c.name;
        // Outside has to use two draws and the other kinds one, since a draw too many or too few
        // would shift the later numbers of a seeded sequence.
        EXPECT_EQ(random.taken(), c.draws.size()) << c.name;
    }
}

TEST(DrawNumber, RaisesTheRuntimesErrorAtItsLimits)
{
    struct ErrorCase {
        const char* name;
        IntervalKind kind;
        double lowerBound;
        double upperBound;
        std::vector<float> draws;
        ErrorKind expected;
    };
    const double largest = std::numeric_limits<double>::max();
    // Divisors are rounded half to even before the division, so 0.5 becomes 0, while 2147483647.5
    // becomes 2147483648, one past the largest signed 32-bit whole number. Four times 536870912 is
    // that same 2147483648.
    const ErrorCase cases[] = {
        {"below 0 (an empty field)", kBelow, 0, 500, {k625}, ErrorKind::DivisionByZero},
        {"below 0.5 rounds to 0", kBelow, 0.5, 500, {k625}, ErrorKind::DivisionByZero},
        {"below beyond 32 bits", kBelow, 2147483647.5, 3e9, {k625}, ErrorKind::Overflow},
        {"above 0.125: 4 times it rounds to 0", kAbove, 0.125, 500, {k625}, ErrorKind::DivisionByZero},
        {"above: 4 times the bound beyond 32 bits", kAbove, 536870912, 6e8, {k625}, ErrorKind::Overflow},
        {"above: 4 times the bound beyond doubles", kAbove, largest, largest, {k625}, ErrorKind::Overflow},
        {"between equal bounds", kBetween, 70, 70, {k625}, ErrorKind::DivisionByZero},
        {"between bounds half apart", kBetween, 10, 10.5, {k625}, ErrorKind::DivisionByZero},
        {"between bounds too far apart", kBetween, 0, 3e9, {k625}, ErrorKind::Overflow},
        {"outside, even parity, lower 0", kOutside, 0, 500, {k2500, k625}, ErrorKind::DivisionByZero},
        {"outside, odd parity, upper 0.4", kOutside, 0.1, 0.4, {k625, k625}, ErrorKind::DivisionByZero},
        {"a draw that is not a number", kBelow, 50, 500, {std::nanf("")}, ErrorKind::InvalidOperation},
        {"a draw beyond single once scaled", kBelow, 50, 500, {3e35F}, ErrorKind::Overflow},
        {"a kind out of range", static_cast<IntervalKind>(7), 50, 500, {}, ErrorKind::InvalidOperation},
    };
    for (const ErrorCase& c : cases) {
        ScriptedRandom random(c.draws);
        EXPECT_EQ(errorOf([&] { DrawNumber(c.kind, c.lowerBound, c.upperBound, random); }), c.expected) << c.name;
    }
    {
        // The odd 625 picks the upper side, so the lower bound of 0, which fails under an even
        // parity, is not divided by.
        ScriptedRandom random({k625, k625});
        EXPECT_EQ(DrawNumber(kOutside, 0, 500, random), DrawnValue{625.0}) << "odd parity needs no lower bound";
    }
}
