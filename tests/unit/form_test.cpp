/*
 * Checks the parts of the form that need no real window: the description of its controls, the
 * languages, the bound layouts, the cleaning of typed text, the zoom steps and the window's model.
 * The model is driven through calls such as start, tick and editBound, and reports each change to
 * a WindowView. RecordingView stands in for a real face and writes these reports to a log, whose
 * text and order the tests compare. RecordedModel joins the two, and start has to follow its
 * construction because the view can read the model only from then on.
 */
#include "form/bound_typing.h"
#include "form/language.h"
#include "form/window_description.h"
#include "form/window_model.h"
#include "form/window_view.h"
#include "form/zoom.h"
#include "tests/helpers/error_of.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace vornalit;

TEST(WindowDescription, NamesEachControlOnceInTheOrderOfItsTabIndexes)
{
    // insert reports false in second when the name is already there, which is how a duplicate
    // shows up.
    std::set<std::string_view> names;
    // Starts below 0 so that a first tab index of 0 counts as greater.
    int previousTabIndex = -1;
    for (const ControlDescription& control : mainFormDescription().controls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        // A negative index marks a control outside the tab order, so it neither has to rise nor
        // moves the last index seen.
        if (control.tabIndex >= 0) {
            EXPECT_GT(control.tabIndex, previousTabIndex) << control.name;
            previousTabIndex = control.tabIndex;
        }
        if (!control.container.empty()) {
            EXPECT_EQ(describedControl(control.container).kind, ControlKind::Frame) << control.name;
        }
    }
    // The second bound field takes four characters, the same limit that a preset for the upper
    // bound is held to.
    EXPECT_EQ(describedControl(kBoundFields[1]).typingLimit, 4);
    EXPECT_EQ(errorOf([] { describedControl("NoSuchBound"); }), ErrorKind::ControlFailure);
    EXPECT_EQ(windowCaption("www.example.bg"), "www.example.bg Математика - случайни числа, вид интервал");
}

TEST(Language, TranslatesFromItsCatalogueAndFallsBackToTheOriginal)
{
    // Keys and translations are matched by position. A key is the pair of a control's name and its
    // original text, so the same original under another name finds nothing here.
    const CatalogueKey keys[] = {{"KindFrame", "Вид интервал"}, {"PauseButton", "Пауза"}};
    const std::string_view translations[] = {"Kind of interval", ""};
    const Language partial("xx", keys, translations);
    EXPECT_EQ(partial.translate(translatable("KindFrame", "Вид интервал")), "Kind of interval");
    EXPECT_EQ(partial.translate(translatable("BelowOption", "Вид интервал")), "Вид интервал")
        << "the same original elsewhere is another text";
    EXPECT_EQ(partial.translate(translatable("PauseButton", "Пауза")), "Пауза") << "an empty translation";
    EXPECT_EQ(partial.translate(translatable("ShowNumbersButton", "Изведи числа")), "Изведи числа")
        << "a missing entry";
    EXPECT_EQ(partial.translate(verbatim("50")), "50");
    EXPECT_EQ(partial.ownName(), "Български");
    EXPECT_EQ(partial.decimalMark(), DecimalMark::Comma);

    // languageFor gives a pointer that is null for a language without a catalogue, so this
    // dereference relies on English having one.
    const Language& english = *languageFor("en");
    EXPECT_EQ(english.ownName(), "English");
    EXPECT_EQ(english.decimalMark(), DecimalMark::Point);
    EXPECT_EQ(english.translate(mainFormDescription().title), "Mathematics - random numbers, kind of interval");
    EXPECT_EQ(originalLanguage().code(), "bg");
    EXPECT_EQ(originalLanguage().translate(mainFormDescription().title), "Математика - случайни числа, вид интервал");
    EXPECT_EQ(windowCaption("www.example.bg", english),
              "www.example.bg Mathematics - random numbers, kind of interval");
}

TEST(Language, FillsThePlacesOfATextWhereItsTranslationPutsThem)
{
    // The places are numbered, so a translation may reorder or repeat them: with a and b, "%2: %1
    // (%1)" becomes "b: a (a)".
    const CatalogueKey keys[] = {{"Preset", "%1 от %2"}};
    const std::string_view translations[] = {"%2: %1 (%1)"};
    const Language reordering("xx", keys, translations);
    EXPECT_EQ(reordering.filled(translatable("Preset", "%1 от %2"), {"a", "b"}), "b: a (a)");
    EXPECT_EQ(originalLanguage().filled(translatable("Preset", "%1 от %2"), {"%2", "b"}), "%2 от b")
        << "a value is not filled in turn";
    EXPECT_EQ(originalLanguage().filled(translatable("Preset", "100% и %3, %"), {"a"}), "100% и %3, %")
        << "a place without its value stays";
}

TEST(Language, IsTheFirstWantedThatHasACatalogue)
{
    // wanted is a list parted by commas, in order of preference. Each entry may be a language tag
    // or a system locale name, with a region, an encoding or a modifier.
    struct Case {
        std::string_view wanted;
        std::string_view chosen;
    };
    // "qaa" to "qtz" are ISO 639's codes for local use, which no catalogue will have.
    const Case cases[] = {
        {"en", "en"},
        {"en-GB", "en"},
        {"en_US.UTF-8", "en"},
        {"EN-us", "en"},
        {"en@euro", "en"},
        {"en-Latn-GB-x-school", "en"},  // each last part dropped in turn
        {"qaa-QM,qab,en-US,en", "en"},
        {"bg-BG,en", "bg"},
        // Only languages without a catalogue: English, which most of their readers read.
        {"qaa", "en"},
        {"qaa_QM.UTF-8,C", "en"},
        {"C,qab", "en"},
        // No language at all: the original.
        {"", "bg"},
        {",,", "bg"},
        {"C", "bg"},
        {"C.UTF-8", "bg"},
        {"POSIX", "bg"},
        {"-en", "bg"},
        {"english", "bg"},
        {"e", "bg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(preferredLanguage(c.wanted).code(), c.chosen) << c.wanted;
    }
    // The strict lookup finds nothing, where preferredLanguage falls back to English for the same
    // code.
    EXPECT_EQ(languageFor("qaa"), nullptr);
    // Every language of po/LINGUAS, by its code, with a region and in BCP 47's form ("pt-BR" for
    // pt_BR), and by its language alone.
    for (const Language& language : languages()) {
        // Copied into a string because the code is joined with other text below.
        const std::string code(language.code());
        // The first wanted language is passed over, and the unknown region is dropped from the
        // second: "qaa,en-QM" has to end at "en".
        EXPECT_EQ(preferredLanguage("qaa," + code + "-QM").code(), code);
        // Compares addresses, so the lookup has to return the very entry of languages() and not an
        // equal one.
        EXPECT_EQ(languageFor(code), &language);
        EXPECT_EQ(languageFor(languageTag(language)), &language);
        EXPECT_EQ(languageTag(language).find('_'), std::string::npos) << code;
        // Without an underscore find gives npos and substr keeps the whole code; "pt_BR" becomes
        // "pt".
        const Language* ofTheLanguage = languageFor(code.substr(0, code.find('_')));
        // Stops the test here, since the next line would dereference a null pointer.
        ASSERT_NE(ofTheLanguage, nullptr) << code;
        // Only the first two letters are compared, because a bare language may be served by
        // another regional catalogue than the one the loop is at.
        EXPECT_EQ(ofTheLanguage->code().substr(0, 2), code.substr(0, 2));
    }
}

TEST(WindowDescription, TwipsBecomePixelsAtEveryZoom)
{
    struct Case {
        TwipsArea twips;
        double zoom;
        PixelArea pixels;
    };
    // At zoom 1 a pixel is 15 twips: 600 / 15 = 40 and 5895 / 15 = 393. In the last case the left
    // edge is 208 * 1.75 = 364 and the right one 249 * 1.75 = 435.75, rounded to 436, so the width
    // is the difference, 72.
    const Case cases[] = {
        {{600, 0, 5895, 375}, 1.0, {40, 0, 393, 25}},
        {{600, 0, 5895, 375}, 2.0, {80, 0, 786, 50}},
        {{120, 300, 2055, 300}, 1.25, {10, 25, 171, 25}},
        // Edges are rounded, so neighbours that touch at 1 still touch at 1.75.
        {{3120, 3600, 615, 405}, 1.75, {364, 420, 72, 47}},
    };
    for (const Case& c : cases) {
        const PixelArea pixels = toPixels(c.twips, c.zoom);
        EXPECT_EQ(pixels.left, c.pixels.left) << c.zoom;
        EXPECT_EQ(pixels.top, c.pixels.top) << c.zoom;
        EXPECT_EQ(pixels.width, c.pixels.width) << c.zoom;
        EXPECT_EQ(pixels.height, c.pixels.height) << c.zoom;
    }
    EXPECT_EQ(toPixels(mainFormDescription().clientWidth), 481);
    EXPECT_EQ(toPixels(mainFormDescription().clientHeight), 424);
}

TEST(WindowDescription, EachKindHasItsBoundLayout)
{
    struct Case {
        IntervalKind kind;
        bool twoBounds;
        std::string_view lowerCaption;
    };
    for (const Case& c :
         {Case{IntervalKind::KindBelow, false, "граница"}, Case{IntervalKind::KindAbove, false, "граница"},
          Case{IntervalKind::KindBetween, true, "Долна граница"},
          Case{IntervalKind::KindOutside, true, "Долна граница"}}) {
        // The upper caption is the same for each kind, even where twoBounds is false and only one
        // bound counts.
        const BoundLayout layout = boundLayoutFor(c.kind);
        EXPECT_EQ(layout.twoBounds, c.twoBounds);
        EXPECT_EQ(layout.lowerCaption.original, c.lowerCaption);
        EXPECT_EQ(layout.upperCaption.original, "Горна граница");
    }
}

namespace {

// Records what the model tells its face, with what the face reads from it then.
class RecordingView final : public WindowView {
public:
    void showKind() override
    {
        // Reads the kind, the caption and the count of bounds back from the model during the call,
        // so the log also proves that the model had changed before it told its face.
        log.push_back("kind " + std::to_string(static_cast<int>(model->kind())) + " " +
                      std::string(model->caption("LowerBoundLabel")) + (model->twoBounds() ? " two" : " one"));
    }
    void showBoundText(int field) override
    {
        log.push_back("bound " + std::to_string(field) + " " + model->boundText(field));
    }
    void showRolledRow(const std::string& row) override { log.push_back("row " + row); }
    void showDrawing() override { log.emplace_back(model->running() ? "run" : "pause"); }
    void showFailure() override { log.push_back("failure " + std::string(model->failure())); }
    void showLanguage() override { log.push_back("language " + std::string(model->language().code())); }

    // Null until RecordedModel sets it. Most of the callbacks dereference it, so the model must
    // not report anything while it is being constructed.
    const WindowModel* model = nullptr;
    std::vector<std::string> log;
};

// Members are built in the order of their declaration, so view has to stand before model, which is
// given a reference to it. view.model then holds the address of this object's own model, so the
// object should stay where it was built.
struct RecordedModel {
    explicit RecordedModel(Presets presets = {}) : model(view, originalLanguage(), std::move(presets))
    {
        view.model = &model;
    }

    RecordingView view;
    WindowModel model;
};

}  // namespace

TEST(WindowModel, TellsItsFaceWhatChangedAndNothingElse)
{
    RecordedModel recorded;
    WindowModel& model = recorded.model;
    std::vector<std::string>& log = recorded.view.log;

    model.start();
    // With no presets start reports the kind alone; the default bounds and the running state are
    // not told.
    EXPECT_EQ(log, (std::vector<std::string>{"kind 0 граница one"}));
    log.clear();
    model.chooseKind(IntervalKind::KindOutside);
    EXPECT_EQ(model.kind(), IntervalKind::KindOutside);
    EXPECT_EQ(model.caption("UpperBoundLabel"), "Горна граница");
    EXPECT_EQ(log, (std::vector<std::string>{"kind 3 Долна граница two"}));
    log.clear();
    // Running while running, and pausing while paused, change nothing.
    model.pause();
    model.pause();
    model.showNumbers();
    model.showNumbers();
    // Four calls leave two entries. That the first one is "pause" shows that a model without
    // presets starts out running.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "run"}));

    // The failure line is told only when its text changes; each number that is drawn rolls in.
    model.chooseKind(IntervalKind::KindBelow);
    // Drops the report of the change of kind, so that the three entries counted below come from
    // the ticks.
    log.clear();
    // The last argument tells whether the pupil is still typing in the field; here the edit counts
    // as finished at once.
    model.editBound(0, "", false);
    model.tick();
    model.tick();
    model.editBound(0, "50", false);
    model.tick();
    // The empty bound fails twice but is told once. The third tick then rolls in its row before it
    // clears the failure line.
    ASSERT_EQ(log.size(), 3U);
    EXPECT_EQ(log[0], "failure Границата трябва да е поне 1.");
    EXPECT_EQ(log[1].substr(0, 4), "row ");
    EXPECT_EQ(log[2], "failure ");
    EXPECT_EQ(model.rows().rows().size(), 7U);
    // Skips the four characters of "row " that the view put before the number.
    EXPECT_EQ(model.rows().rows().back(), log[1].substr(4));

    // The bounds go back into the fields once the pupil has done typing in a field that has the focus.
    model.editBound(0, "900", true);
    // 900 is now above the upper bound of 500, and a tick puts the two in order. While the field
    // is being typed in, its text is left alone so that the pupil's typing is not overwritten.
    model.tick();
    EXPECT_EQ(model.boundText(0), "900");
    log.clear();
    model.endEditing();
    model.tick();
    EXPECT_EQ(model.boundText(0), "500");
    EXPECT_EQ(model.boundText(1), "900");
    EXPECT_EQ(log[0], "bound 0 500");
    EXPECT_EQ(log[1], "bound 1 900");

    log.clear();
    model.chooseLanguage(*languageFor("en"));
    // One report stands for all the texts: the face is expected to read the captions again by
    // itself.
    EXPECT_EQ(log, (std::vector<std::string>{"language en"}));
    EXPECT_EQ(model.caption("LowerBoundLabel"), "bound");
}

TEST(WindowModel, StartsAsThePresetsSay)
{
    Presets presets;
    presets.kind = IntervalKind::KindBetween;
    // An empty text is a preset in its own right, unlike an unset one, so the second field is told
    // to show nothing instead of its default.
    presets.bounds = {"10", ""};
    presets.seed = 2026;
    presets.paused = true;
    RecordedModel recorded(presets);
    recorded.model.start();
    // The bounds come first, then the kind, then the pause. The seed is not reported, and shows
    // only in the query below.
    EXPECT_EQ(recorded.view.log,
              (std::vector<std::string>{"bound 0 10", "bound 1 ", "kind 2 Долна граница two", "pause"}));
    EXPECT_EQ(recorded.model.boundText(1), "");
    EXPECT_EQ(recorded.model.setUpQuery(), "?kind=between&lower=10&upper=&seed=2026&paused=1&lang=bg");
}

TEST(BoundTyping, CleansWhatAnEditPutsIn)
{
    struct Case {
        std::string_view inserted;
        std::string_view cleaned;
    };
    // Some literals are split in two because a hex escape takes in every hex digit that follows
    // it: "\xa012" would be read as one number, too large for a character. A lone space is kept,
    // while blanks around other text are dropped.
    const Case cases[] = {
        {"5", "5"},
        {" ", " "},
        {"\n", ""},
        // A paste loses its line breaks and the blanks around it, as a spreadsheet's cell copies.
        {"123\n", "123"},
        {" 12 3\r\n", "12 3"},
        {"\xc2\xa0"
         "12\xe3\x80\x80",
         "12"},
        // Invisible format characters go wherever they stand: direction marks, a zero-width space, a BOM.
        {"\xe2\x80\x8f"
         "50",
         "50"},
        {"5\xe2\x80\x8b"
         "0",
         "50"},
        {"\xef\xbb\xbf"
         "7",
         "7"},
        {"\xe2\x81\xa6"
         "1\xe2\x81\xa9",
         "1"},
        {"\xe2\x80\xa8", ""},
        // Letters of any script stay, and so does a byte that starts no character.
        {"е5", "е5"},
        {"\xff"
         "1",
         "\xff"
         "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cleanedInsert(c.inserted), c.cleaned) << c.inserted;
    }
}

TEST(Zoom, StepsThroughTheFactorsWithinWhatFits)
{
    struct Case {
        double zoom;
        double largest;
        double in;
        double out;
    };
    // From 1.5 the next step is 1.75, which is over a largest zoom of 1.7, so zooming in stays at
    // 1.5. Zooming out takes no limit and stops at 1.
    const Case cases[] = {
        {1.0, 10.0, 1.25, 1.0},
        {1.75, 10.0, 2.0, 1.5},
        {2.0, 10.0, 2.5, 1.75},
        {3.0, 10.0, 3.0, 2.5},
        {1.5, 1.7, 1.5, 1.25},
        {1.0, 1.0, 1.0, 1.0},
        // A zoom between the steps goes to the steps on either side.
        {1.6, 10.0, 1.75, 1.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoomedIn(c.zoom, c.largest), c.in) << c.zoom;
        EXPECT_EQ(zoomedOut(c.zoom), c.out) << c.zoom;
    }
}

// Sharing starts the window's sequence again, paused and blank, from a seed that the shared address
// carries: a window opened from that address draws the same rows in the same order.
TEST(WindowModel, SharesASetUpThatAnotherWindowDrawsAlike)
{
    // Runs once with a preset seed and once without, where sharing has to put some seed of its own
    // into the address.
    for (const std::optional<std::uint32_t> given :
         {std::optional<std::uint32_t>(2026), std::optional<std::uint32_t>()}) {
        Presets presets;
        presets.kind = IntervalKind::KindBetween;
        presets.seed = given;
        RecordedModel board(presets);
        board.model.start();
        // Moves the sequence on before sharing; if share did not restart it, the two windows would
        // differ below.
        for (int tick = 0; tick < 3; ++tick) {
            board.model.tick();
        }
        const std::string query = board.model.share();
        EXPECT_FALSE(board.model.running());
        // A newly made list holds the blank rows that sharing has to bring back.
        EXPECT_EQ(board.model.rows().rows(), RollingList().rows());
        EXPECT_EQ(query.find("&lang="), std::string::npos) << "no language was chosen: " << query;
        // Without a given seed the query cannot be known in advance, so only the agreement of the
        // two windows is checked.
        if (given) {
            EXPECT_EQ(query, "?kind=between&lower=50&upper=500&seed=2026&paused=1");
        }
        // Only the beginning is compared, because setUpQuery also names the language, at its end,
        // where share leaves out one that was not chosen.
        EXPECT_EQ(board.model.setUpQuery().substr(0, query.size()), query) << "the address follows the window";

        std::vector<std::string> complaints;
        RecordedModel phone(readPresets(queryPairs(query), "", complaints));
        phone.model.start();
        EXPECT_TRUE(complaints.empty());
        EXPECT_FALSE(phone.model.running());
        for (RecordedModel* window : {&board, &phone}) {
            window->model.showNumbers();
            // As many ticks as there are rows push out every blank one, so the comparison covers
            // drawn numbers alone.
            for (std::size_t tick = 0; tick < RollingList::kRowCount; ++tick) {
                window->model.tick();
            }
        }
        EXPECT_EQ(phone.model.rows().rows(), board.model.rows().rows());
    }
    RecordedModel chosen;
    chosen.model.start();
    chosen.model.chooseLanguage(*languageFor("en"));
    EXPECT_NE(chosen.model.share().find("&lang=en"), std::string::npos);
}
