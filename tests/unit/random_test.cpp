/*
 * Runs the random generator and DrawNumber many times and checks exact draws, the range of each
 * interval kind and the evenness of the spread. The tests of DrawNumber share one generator over
 * all their draws and start it from a fixed seed, so each run sees the same sequence. Only the
 * test of fresh seeds varies between runs.
 */
#include "core/drawing.h"
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace vornalit;

TEST(RandomGenerator, GivesExact24BitDrawsBelowOne)
{
    RandomGenerator random(1);
    for (int i = 0; i < 100000; ++i) {
        const float draw = random.next();
        ASSERT_GE(draw, 0.0F);
        ASSERT_LT(draw, 1.0F);
        // Scaling by a power of two is exact, so a fraction left here belongs to the draw itself.
        const float scaled = draw * 0x1p24F;
        ASSERT_EQ(scaled, std::floor(scaled));
    }
}

TEST(RandomGenerator, FreshSeedsGiveNewSequences)
{
    RandomGenerator first(freshSeed());
    RandomGenerator second(freshSeed());
    int same = 0;
    for (int i = 0; i < 8; ++i) {
        same += first.next() == second.next() ? 1 : 0;
    }
    // Single equal draws are allowed; only eight equal pairs in a row fail.
    EXPECT_LT(same, 8);
}

TEST(DrawNumberStatistics, StaysInTheRangeOfEachKindWithTheStartBounds)
{
    struct Range {
        IntervalKind kind;
        double lowest;
        double highest;
    };
    RandomGenerator random(7);
    for (const Range& range : {Range{IntervalKind::KindBelow, 0, 49}, Range{IntervalKind::KindAbove, 50, 249},
                               Range{IntervalKind::KindBetween, 50, 499}}) {
        for (int i = 0; i < 20000; ++i) {
            const double value = DrawNumber(range.kind, 50, 500, random).value();
            ASSERT_GE(value, range.lowest);
            ASSERT_LE(value, range.highest);
        }
    }
    // Outside has a gap, so it needs two ranges: 50 to 499 must never come.
    for (int i = 0; i < 20000; ++i) {
        const double value = DrawNumber(IntervalKind::KindOutside, 50, 500, random).value();
        ASSERT_TRUE((value >= 0 && value <= 49) || (value >= 500 && value <= 999)) << value;
    }
}

TEST(DrawNumberStatistics, ReachesEveryValueOfASmallRangeAboutEquallyOften)
{
    RandomGenerator random(11);
    constexpr int kDraws = 100000;
    std::array<int, 5> counts{};
    for (int i = 0; i < kDraws; ++i) {
        // A value outside 0 to 4 makes at() throw.
        counts.at(static_cast<std::size_t>(DrawNumber(IntervalKind::KindBelow, 5, 5, random).whole()))++;
    }
    for (const int count : counts) {
        // Each count may lie between 19000 and 21000.
        EXPECT_NEAR(count, kDraws / 5, kDraws / 100);
    }
}

TEST(DrawNumberStatistics, BothParitiesOfOutsideAreAboutEquallyLikely)
{
    RandomGenerator random(13);
    constexpr int kDraws = 100000;
    int above = 0;
    for (int i = 0; i < kDraws; ++i) {
        above += DrawNumber(IntervalKind::KindOutside, 50, 500, random).value() >= 500 ? 1 : 0;
    }
    EXPECT_NEAR(above, kDraws / 2, kDraws / 100);
}
