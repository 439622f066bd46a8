/*
 * Checks how start-up settings travel between addresses, command lines and the window. queryPairs
 * splits an address's query into pairs, readPresets turns pairs into Presets and collects a
 * complaint for what it refuses, and windowLanguage picks the language from both the presets and
 * the wanted list. In the other direction presetsQuery writes a query, and withSetUp and
 * sharedAddress fit one into an existing address. The last link is the seed: with it, RunTick has
 * to reproduce recorded sequences of numbers.
 */
#include "core/plain_tick_host.h"
#include "core/tick.h"
#include "form/language.h"
#include "form/presets.h"
#include "runtime/random.h"
#include "tests/helpers/seeded_sequences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vornalit;

TEST(Presets, TakeGoodValuesAndLeaveEveryBadOneAtItsDefault)
{
    // An unset optional means that the preset was left at its default, while an empty text is a
    // value that was taken. complaints is the count of messages expected.
    struct Case {
        const char* name;
        std::vector<GivenPreset> given;
        std::optional<IntervalKind> kind;
        std::optional<std::string> first;
        std::optional<std::string> second;
        std::optional<std::uint32_t> seed;
        bool paused;
        std::size_t complaints;
    };
    // bound and lower both name the first field, so giving the two is a repeat: neither is taken
    // and the pair costs one complaint, as the repeated kind does. The first field refuses the
    // four characters of 1234, the second the five of 12345. Names that are no presets are passed
    // over without a complaint.
    const Case cases[] = {
        {"none", {}, {}, {}, {}, {}, false, 0},
        {"all of them",
         {{"kind", "between"}, {"lower", "10"}, {"upper", "2,5"}, {"seed", "4294967295"}, {"paused", "1"}},
         IntervalKind::KindBetween,
         "10",
         "2,5",
         4294967295U,
         true,
         0},
        {"bound names the first field",
         {{"kind", "above"}, {"bound", "-7"}},
         IntervalKind::KindAbove,
         "-7",
         {},
         {},
         false,
         0},
        {"an empty bound, as a pupil may leave it", {{"bound", ""}}, {}, "", {}, {}, false, 0},
        {"numbers as a pupil types them", {{"bound", "1e9"}, {"upper", ".5E3"}}, {}, "1e9", ".5E3", {}, false, 0},
        {"names that are no presets'", {{"x", "1"}, {"language_", "1"}}, {}, {}, {}, {}, false, 0},
        {"an unknown kind", {{"kind", "Between"}}, {}, {}, {}, {}, false, 1},
        {"a bound over its limit", {{"bound", "1234"}, {"upper", "12345"}}, {}, {}, {}, {}, false, 2},
        {"letters", {{"bound", "abc"}, {"seed", "abc"}}, {}, {}, {}, {}, false, 2},
        {"a number and more", {{"bound", "5x"}, {"upper", "1e"}}, {}, {}, {}, {}, false, 2},
        {"a negative seed", {{"seed", "-1"}}, {}, {}, {}, {}, false, 1},
        {"a fractional seed", {{"seed", "1.5"}}, {}, {}, {}, {}, false, 1},
        {"a seed beyond 32 bits", {{"seed", "4294967296"}}, {}, {}, {}, {}, false, 1},
        {"an empty seed", {{"seed", ""}}, {}, {}, {}, {}, false, 1},
        {"paused, but not 1", {{"paused", "yes"}}, {}, {}, {}, {}, false, 1},
        {"repeated keys",
         {{"kind", "below"}, {"kind", "above"}, {"bound", "1"}, {"lower", "2"}},
         {},
         {},
         {},
         {},
         false,
         2},
        {"markup", {{"kind", "<script>"}, {"bound", "<b>"}}, {}, {}, {}, {}, false, 2},
        {"a path", {{"bound", "../"}, {"upper", "/etc"}}, {}, {}, {}, {}, false, 2},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that the count below belongs to this case alone.
        std::vector<std::string> complaints;
        const Presets presets = readPresets(c.given, "", complaints);
        EXPECT_EQ(presets.kind, c.kind) << c.name;
        EXPECT_EQ(presets.bounds[0], c.first) << c.name;
        EXPECT_EQ(presets.bounds[1], c.second) << c.name;
        EXPECT_EQ(presets.seed, c.seed) << c.name;
        EXPECT_EQ(presets.paused, c.paused) << c.name;
        EXPECT_EQ(complaints.size(), c.complaints) << c.name;
    }
}

TEST(Presets, TheLanguageAskedForComesBeforeTheWantedOnes)
{
    // given holds the presets asked for by name, which win over wanted when they are good.
    struct Case {
        std::vector<GivenPreset> given;
        std::string_view wanted;  // a system's or a browser's, in order
        std::string_view chosen;
        std::size_t complaints;
    };
    const Case cases[] = {
        {{}, "en-GB,en,bg", "en", 0},
        {{}, "qaa-QM,qaa,en-US", "en", 0},  // the first that has a catalogue
        {{}, "C", "bg", 0},                 // a session with no language
        {{}, "qaa-QM", "en", 0},            // one with none that has a catalogue
        {{}, "", "bg", 0},
        {{{"lang", "en"}}, "bg-BG", "en", 0},
        {{{"language", "en_US.UTF-8"}}, "", "en", 0},  // the command line's name of the same preset
        {{{"lang", "bg"}}, "en-US", "bg", 0},
        // An unknown language asked for, or one asked for twice, is named, and the wanted ones choose.
        {{{"lang", "qaa"}}, "bg-BG", "bg", 1},
        {{{"lang", ""}}, "en-US", "en", 1},
        {{{"language", "../../en"}}, "C", "bg", 1},
        {{{"lang", "en"}, {"lang", "bg"}}, "C", "bg", 1},
        {{{"language", "bg"}, {"lang", "en"}}, "C", "bg", 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> complaints;
        // wanted goes in here as well because it decides the language of the complaints; the
        // language of the window is picked separately below.
        const Presets presets = readPresets(c.given, c.wanted, complaints);
        EXPECT_EQ(windowLanguage(presets, c.wanted).code(), c.chosen) << c.wanted;
        EXPECT_EQ(complaints.size(), c.complaints) << c.wanted;
    }
    // The complaints come in the window's language.
    std::vector<std::string> complaints;
    // The unknown code gives no language, so the complaints are written in the wanted English. The
    // presets returned are not needed.
    readPresets({{"lang", "qaa"}, {"kind", "x"}}, "en", complaints);
    // Stops here on another count, since the next line reads the first element.
    ASSERT_EQ(complaints.size(), 2U);
    EXPECT_TRUE(complaints[0].starts_with("no catalogue")) << complaints[0];
}

TEST(Presets, ComplaintsQuoteWhatTheyWereGivenAsPlainText)
{
    std::vector<std::string> complaints;
    // The value holds a terminal's sequence for clearing the screen, a quote and markup. The
    // escape byte and the quote have to come out as \x1b and \x22, so that a complaint cannot act
    // on a terminal or end its own quotation; the markup stays as plain text.
    readPresets({{"kind", "\x1b[2J\"<b>"}}, "", complaints);
    ASSERT_EQ(complaints.size(), 1U);
    EXPECT_EQ(complaints[0], "kind е below, above, between или outside, а не \"\\x1b[2J\\x22<b>\"");

    // Characters show as they are, whatever their script; controls, quotes and what is not UTF-8 as bytes.
    struct Case {
        std::string_view value;
        std::string_view shown;
    };
    // A backslash is itself written as \x5c, so text that was given with one cannot be mistaken
    // for a byte that was escaped. The four-byte character at the end is valid UTF-8 and stays as
    // it is.
    const Case cases[] = {
        {"между", "\"между\""},
        {"a\\b", "\"a\\x5cb\""},
        {"\xc2\x9b"
         "1",
         "\"\\xc2\\x9b1\""},  // a C1 control, the terminal's one-byte escape
        {"\x7f", "\"\\x7f\""},
        {"\xff\xd0", "\"\\xff\\xd0\""},           // a stray byte, a cut character
        {"\xc0\xaf", "\"\\xc0\\xaf\""},           // an overlong "/"
        {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},  // a surrogate
        {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoted(c.value), c.shown) << c.shown;
    }
    // A bound's length is counted in characters: two letters are no number, not too long.
    complaints.clear();
    // The two letters take four bytes in UTF-8. Counted in bytes they would be over the first
    // field's limit, which already refuses 1234, and the complaint would be about length.
    readPresets({{"bound", "éé"}}, "", complaints);
    ASSERT_EQ(complaints.size(), 1U);
    EXPECT_EQ(complaints[0], "границата \"éé\" не е число");
}

TEST(Presets, TheAddressGivesThemAndTakesThemBack)
{
    // The leading question mark and the empty pair between two ampersands are dropped, a name
    // without an equals sign gets an empty value, and an escape that is not two hex digits stays
    // as written.
    EXPECT_EQ(
        queryPairs("?kind=between&lower=2%2C5&upper=+1&&flag&x=%zz"),
        (std::vector<GivenPreset>{{"kind", "between"}, {"lower", "2,5"}, {"upper", "+1"}, {"flag", ""}, {"x", "%zz"}}));
    // The host's own parameters stay as they stand and in their order; the page's own are the set-up's.
    EXPECT_EQ(withSetUp("?id=42&kind=between&x=%2B&lower=9&page", "?kind=outside&lang=bg"),
              "?id=42&x=%2B&page&kind=outside&lang=bg");
    EXPECT_EQ(withSetUp("", "?kind=below&lang=bg"), "?kind=below&lang=bg");
    // The page's own names are removed even when the new set-up does not hold them, as with the
    // seed here; otherwise an old value would outlive the set-up it came from. An alias such as
    // language counts as an own name too.
    EXPECT_EQ(withSetUp("?bound=1&language=en&seed=3", "?kind=below&lang=bg"), "?kind=below&lang=bg");
    // A plus is a plus, as on the command line.
    EXPECT_EQ(queryPairs("?upper=1e+5&bound=%2B5"), (std::vector<GivenPreset>{{"upper", "1e+5"}, {"bound", "+5"}}));

    // The comma is written as it stands, not as %2C. The kind decides the names: between writes
    // lower and upper, while below writes bound for the first field.
    const std::string query = presetsQuery(IntervalKind::KindBetween, {"2,5", "-10"}, 42U, true, "en");
    EXPECT_EQ(query, "?kind=between&lower=2,5&upper=-10&seed=42&paused=1&lang=en");
    // A tick's swap writes a bound in full; the address gives the same number back in a form that a preset takes.
    for (const auto& [written, carried] : std::vector<std::pair<std::string, std::string>>{
             {"9000000000", "&upper=9e9"}, {"0,0000002", "&upper=2e-7"}, {"2000000000,5", ""}, {"-1E+20", ""}}) {
        // A carried bound has to fit the second field's four characters without changing its
        // value. 9000000000 fits as 9e9, but 2000000000,5 has no exact form that short and -1e20
        // takes five characters, so these two are left out. An unset seed and a false pause are
        // left out as well.
        EXPECT_EQ(presetsQuery(IntervalKind::KindBelow, {"50", written}, std::nullopt, false, "bg"),
                  "?kind=below&bound=50" + carried + "&lang=bg")
            << written;
    }

    std::vector<std::string> complaints;
    // Reads back the query written above, so the writer and the reader are held to the same names
    // and number forms.
    const Presets back = readPresets(queryPairs(query), "", complaints);
    EXPECT_TRUE(complaints.empty());
    EXPECT_EQ(back.kind, IntervalKind::KindBetween);
    EXPECT_EQ(back.bounds[0], "2,5");
    EXPECT_EQ(back.bounds[1], "-10");
    EXPECT_EQ(back.seed, 42U);
    EXPECT_TRUE(back.paused);
}

// The property that every face relies on: the same seed and presets draw the same numbers.
TEST(Presets, OneSeedDrawsOneSequence)
{
    // The expected numbers are recorded ones, so a change in the generator, the drawing rule or
    // the way a row is written shows up here.
    for (const SeededSequence& expected : seededSequences()) {
        std::vector<std::string> complaints;
        const Presets presets = readPresets({{"kind", expected.kind}}, "", complaints);
        // An unset kind must end the test, because it is dereferenced in the loop.
        ASSERT_TRUE(presets.kind) << expected.kind;
        // One host serves all the ticks of a sequence, so what a tick leaves in it carries over to
        // the next one.
        PlainTickHost host(expected.first, expected.second);
        RandomGenerator random(freshSeed());
        // The generator starts from a fresh seed and is then reseeded, which proves that nothing
        // of its earlier state reaches the numbers.
        random.reseed(expected.seed);
        std::vector<std::string> drawn;
        for (int tick = 0; tick < 20; ++tick) {
            RunTick(host, *presets.kind, random);
            // A tick puts its number in the last row, so that row is collected before the next
            // tick moves it up.
            drawn.push_back(host.rows().rows().back());
        }
        // The comparison is of whole lists, so each record has to hold as many numbers as there
        // are ticks, 20. On a failure the drawn list is printed in full.
        EXPECT_EQ(drawn, expected.numbers)
            << expected.kind << " " << expected.seed << ": " << testing::PrintToString(drawn);
    }
}

TEST(Presets, TheSharedAddressIsTheWebPagesWithItsHostsParameters)
{
    // What counts is a scheme of http or https, in upper or lower case, followed by a host that is
    // not empty. A local file or a bare host name does not qualify.
    for (const auto& [address, web] :
         std::vector<std::pair<std::string_view, bool>>{{"https://www.vornalit.bg/vornalit.html", true},
                                                        {"HTTP://school.example/", true},
                                                        {"http://localhost:8000/v.html?id=1", true},
                                                        {"file:///home/teacher/vornalit.html", false},
                                                        {"https://", false},
                                                        {"https:///path", false},
                                                        {"javascript:alert(1)", false},
                                                        {"www.vornalit.bg", false},
                                                        {"", false}}) {
        EXPECT_EQ(isWebAddress(address), web) << address;
    }
    // The host's id stays in front, the old kind and language give way to the new set-up, and the
    // fragment is moved behind the whole query, since anything after the # would not be read as a
    // parameter.
    EXPECT_EQ(sharedAddress("https://school.example/v.html?id=42&kind=below&lang=de#top", "?kind=outside&seed=7"),
              "https://school.example/v.html?id=42&kind=outside&seed=7#top");
    EXPECT_EQ(sharedAddress("https://www.vornalit.bg/vornalit.html", "?kind=below&paused=1"),
              "https://www.vornalit.bg/vornalit.html?kind=below&paused=1");
}
