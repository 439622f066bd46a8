/*
 * Drives RunTick and FailureLine with scripted draws, so that every new row and message can be
 * worked out by hand. A tick reads both bounds, puts them in order, writes them back if they
 * moved, draws, and only then rolls the list; the tests check the results, the order of the host
 * calls and what stays behind when a step fails. FailureLine wraps such ticks and decides whether
 * an earlier message stays.
 */
#include "core/plain_tick_host.h"
#include "core/tick.h"
#include "core/tick_failure.h"
#include "tests/helpers/error_of.h"
#include "tests/helpers/scripted_random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vornalit;

namespace {

// Both are exact binary fractions, so scaling by 10000 gives 625 and 2500 without rounding.
constexpr float k625 = 0.0625F;  // scaled: 625
constexpr float k2500 = 0.25F;   // scaled: 2500

std::vector<std::string> blankRows(std::size_t count)
{
    return std::vector<std::string>(count, " ");
}

// Records the order of the host operations a tick makes.
class RecordingHost final : public TickHost {
public:
    RecordingHost(std::string first, std::string second) : plain_(std::move(first), std::move(second)) { }

    const std::string& GetBoundText(int field) const override
    {
        // Each operation is logged before it is passed on, so one that throws is still in the log.
        log_.push_back("get " + std::to_string(field));
        return plain_.GetBoundText(field);
    }
    void SetBoundText(int field, const std::string& text) override
    {
        log_.push_back("set " + std::to_string(field) + " " + text);
        plain_.SetBoundText(field, text);
    }
    void RemoveFirstRow() override
    {
        log_.emplace_back("remove");
        plain_.RemoveFirstRow();
    }
    void AppendRow(const std::string& text) override
    {
        log_.push_back("append " + text);
        plain_.AppendRow(text);
    }

    const std::vector<std::string>& log() const { return log_; }

private:
    PlainTickHost plain_;
    // Mutable because GetBoundText is const and still has to log.
    mutable std::vector<std::string> log_;
};

}  // namespace

TEST(RunTick, OrdersTheBoundsAndRollsTheNewNumberIn)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        IntervalKind kind;
        std::vector<float> draws;
        const char* firstAfter;
        const char* secondAfter;
        const char* newRow;
    };
    // The rows follow from remainders of 625. With the bounds 50 and 500, Below gives 625 mod 50 =
    // 25 and Between gives 50 + 625 mod 450 = 225. The signed bounds count by their size: -70
    // gives 625 mod 70 = 65.
    const Case cases[] = {
        {"start values", "50", "500", IntervalKind::KindBelow, {k625}, "50", "500", "25"},
        {"reversed bounds", "500", "50", IntervalKind::KindBetween, {k625}, "50", "500", "225"},
        {"equal bounds stay", "70", "70", IntervalKind::KindAbove, {k625}, "70", "70", "135"},
        {"a sign stays where nothing moves", "-70", "500", IntervalKind::KindBelow, {k625}, "-70", "500", "65"},
        {"a moved bound loses its sign", "-90", "50", IntervalKind::KindBetween, {k625}, "50", "90", "75"},
        {"the hidden field takes the greater", "900", "500", IntervalKind::KindBelow, {k625}, "500", "900", "125"},
        {"moved bounds are read back from their texts",
         "3.4999999999999996",
         "1",
         IntervalKind::KindOutside,
         {k625, k2500},
         "1",
         "3,5",
         "3,5"},
        {"decimal comma and trailing text", "2,5xyz", "500", IntervalKind::KindAbove, {k625}, "2,5xyz", "500", "7,5"},
    };
    for (const Case& c : cases) {
        PlainTickHost host(c.first, c.second);
        ScriptedRandom random(c.draws);
        RunTick(host, c.kind, random);
        EXPECT_EQ(host.GetBoundText(0), c.firstAfter) << c.name;
        EXPECT_EQ(host.GetBoundText(1), c.secondAfter) << c.name;
        // Six blanks and the new row make the seven rows of the list after one tick.
        std::vector<std::string> expectedRows = blankRows(6);
        expectedRows.emplace_back(c.newRow);
        EXPECT_EQ(host.rows().rows(), expectedRows) << c.name;
    }
}

TEST(RunTick, ReadsTheFieldsAgainOnlyAfterWritingThemAndDrawsBeforeTheListChanges)
{
    struct Case {
        const char* first;
        const char* second;
        std::vector<std::string> steps;
    };
    // Reversed bounds cost a second pair of reads, since the tick goes on from the texts it has
    // just written. Bounds already in order are read once and never set. The draw itself is not
    // logged; the tests of failing ticks show that it comes before the removal.
    const Case cases[] = {
        {"500", "50", {"get 0", "get 1", "set 0 50", "set 1 500", "get 0", "get 1", "remove", "append 225"}},
        {"50", "500", {"get 0", "get 1", "remove", "append 225"}},
    };
    for (const Case& c : cases) {
        RecordingHost host(c.first, c.second);
        ScriptedRandom random({k625});
        RunTick(host, IntervalKind::KindBetween, random);
        EXPECT_EQ(host.log(), c.steps) << c.first << " and " << c.second;
    }
}

TEST(RunTick, WhileWritingIsHeldDrawsWithTheOrderedBoundsAndWritesNothing)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        IntervalKind kind;
        std::vector<float> draws;
        const char* newRow;  // nullptr where the draw fails
    };
    // The bounds are put in order for the draw alone: 50 and 2 draw from 2 up to 50, and 2 + 625
    // mod 48 = 3. An emptied upper bound counts as zero and becomes the lower one, which the even
    // first draw then picks, so the draw fails.
    const Case cases[] = {
        {"a half-typed upper bound", "50", "2", IntervalKind::KindBetween, {k625}, "3"},
        {"an emptied upper bound", "50", "", IntervalKind::KindOutside, {0.0F, k625}, nullptr},
        {"a bound typed over the hidden one", "900", "500", IntervalKind::KindBelow, {k625}, "125"},
    };
    for (const Case& c : cases) {
        RecordingHost host(c.first, c.second);
        ScriptedRandom random(c.draws);
        // Held in a lambda so that the same call can run either under errorOf or directly.
        const auto tick = [&] { RunTick(host, c.kind, random, DecimalMark::Comma, BoundWriting::Held); };
        if (c.newRow == nullptr) {
            EXPECT_EQ(errorOf(tick), ErrorKind::DivisionByZero) << c.name;
        } else {
            tick();
            EXPECT_EQ(host.log().back(), std::string("append ") + c.newRow) << c.name;
        }
        // Checked after a failed draw too: neither outcome may write a bound.
        for (const std::string& step : host.log()) {
            EXPECT_FALSE(step.starts_with("set")) << c.name << ": " << step;
        }
    }
}

TEST(RunTick, KeepsSevenRowsWithTheNewestAtTheBottom)
{
    PlainTickHost host("50", "500");
    // Scaled, these are 1 to 9, all below the bound 50, so each comes out unchanged as its row.
    // Nine ticks are two more than the list holds, so the rows 1 and 2 must roll out again.
    ScriptedRandom random({0.0001F, 0.0002F, 0.0003F, 0.0004F, 0.0005F, 0.0006F, 0.0007F, 0.0008F, 0.0009F});
    std::vector<std::string> expected = blankRows(RollingList::kRowCount);
    for (const char* newRow : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        RunTick(host, IntervalKind::KindBelow, random);
        expected.erase(expected.begin());
        expected.emplace_back(newRow);
        ASSERT_EQ(host.rows().rows(), expected);
    }
}

TEST(RunTick, AnErrorStopsTheTickAndLeavesWhatWasDone)
{
    // The swap is written, then the draw fails: the texts stay written and the list untouched.
    PlainTickHost swapped("5", "0.2");
    ScriptedRandom random({k625});
    EXPECT_EQ(errorOf([&] { RunTick(swapped, IntervalKind::KindBelow, random); }), ErrorKind::DivisionByZero);
    // The decimal comma shows that the text was rewritten and not merely moved.
    EXPECT_EQ(swapped.GetBoundText(0), "0,2");
    EXPECT_EQ(swapped.GetBoundText(1), "5");
    EXPECT_EQ(swapped.rows().rows(), blankRows(RollingList::kRowCount));

    // The empty text counts as zero and is already the lower bound, so nothing is swapped before
    // the draw fails.
    PlainTickHost empty("", "500");
    ScriptedRandom again({k625});
    EXPECT_EQ(errorOf([&] { RunTick(empty, IntervalKind::KindBelow, again); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(empty.rows().rows(), blankRows(RollingList::kRowCount));

    PlainTickHost huge("1e999", "500");
    // 1e999 is beyond the largest double, so the tick is expected to fail on reading it, and no
    // draw is scripted.
    ScriptedRandom unused({});
    EXPECT_EQ(errorOf([&] { RunTick(huge, IntervalKind::KindBelow, unused); }), ErrorKind::Overflow);
}

TEST(RunTick, FailsOnAListWithNoRowAfterDrawing)
{
    PlainTickHost host("50", "500", RollingList(std::vector<std::string>{}));
    ScriptedRandom random({k625});
    EXPECT_EQ(errorOf([&] { RunTick(host, IntervalKind::KindBelow, random); }), ErrorKind::ControlFailure);
    // The one draw taken shows that the number is drawn before the list is touched.
    EXPECT_EQ(random.taken(), 1U);
    EXPECT_TRUE(host.rows().rows().empty());
}

TEST(FailureLine, KeepsItsMessageUntilATickSucceedsOnChangedInput)
{
    // KindOutside with an empty first field: an even parity draw fails, an odd one succeeds.
    constexpr float kEven = 0.0F;
    constexpr float kOdd = 0.0001F;
    PlainTickHost host("", "500");
    FailureLine line;
    // An Outside tick takes two draws, the first for the parity and the second for the number, so
    // these ten serve five ticks.
    ScriptedRandom random({kEven, k625, kOdd, k625, kEven, k625, kOdd, k625, kOdd, k625});
    EXPECT_EQ(line.runTickThrough(host, IntervalKind::KindOutside, random).original,
              "Двете граници трябва да са поне 1.");
    EXPECT_EQ(line.runTickThrough(host, IntervalKind::KindOutside, random).original,
              "Двете граници трябва да са поне 1.")
        << "a success on the same input keeps the message";
    // 500 + 625 mod 500 = 625. It also shows that the failed tick took both its draws: had it left
    // the second, this tick would have taken 625 for its parity and 1 for its number, giving 501.
    EXPECT_EQ(host.rows().rows().back(), "625");

    host.SetBoundText(0, "0");
    EXPECT_EQ(line.runTickThrough(host, IntervalKind::KindOutside, random).original,
              "Двете граници трябва да са поне 1.")
        << "a failure on changed input shows its message";
    EXPECT_EQ(line.runTickThrough(host, IntervalKind::KindOutside, random).original,
              "Двете граници трябва да са поне 1.");
    host.SetBoundText(0, "50");
    EXPECT_EQ(line.runTickThrough(host, IntervalKind::KindOutside, random).original, "") << "mended input clears it";

    PlainTickHost below("", "500");
    FailureLine other;
    // Below takes one draw and fails on the zero bound; Outside takes the other two, and the odd
    // 625 sends it to the upper bound, where it succeeds with the same texts.
    ScriptedRandom draws({k625, k625, k625});
    EXPECT_FALSE(other.runTickThrough(below, IntervalKind::KindBelow, draws).empty());
    EXPECT_EQ(other.runTickThrough(below, IntervalKind::KindOutside, draws).original, "") << "so does another kind";
}

TEST(FailureLine, GivesTheSameInputTheSameMessageWhicheverBoundTheDrawReaches)
{
    // KindOutside with no lower bound and an upper bound beyond the whole range: an even draw
    // reaches the lower bound, an odd one the upper.
    constexpr float kEven = 0.0F;
    constexpr float kOdd = 0.0001F;
    PlainTickHost host("", "3e9");
    FailureLine line;
    ScriptedRandom random({kOdd, k625, kEven, k625, kOdd, k625});
    // The ticks go odd, even, odd. Even the first, which reaches the too large upper bound, must
    // name the lower bound's fault, or the message would change from tick to tick while the input
    // stays the same.
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(line.runTickThrough(host, IntervalKind::KindOutside, random).original,
                  "Двете граници трябва да са поне 1.")
            << "tick " << tick;
    }
    PlainTickHost tooLarge("50", "3e9");
    ScriptedRandom draws({kEven, k625, kOdd, k625});
    // The same line still holds the message of the loop. The even draw uses only the valid 50, so
    // this tick succeeds on changed input and clears it; the odd draw after it reaches 3e9 and
    // fails.
    EXPECT_EQ(line.runTickThrough(tooLarge, IntervalKind::KindOutside, draws).original, "");
    EXPECT_EQ(line.runTickThrough(tooLarge, IntervalKind::KindOutside, draws).original, "Границите са твърде големи.");
}
