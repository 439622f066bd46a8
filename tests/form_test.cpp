/*
 * Checks the window's description, its languages, its zoom and the handlers of its events without
 * opening a window. The tables are compared directly with what the functions return. For the
 * handlers a recording set of controls takes the window's place: it logs captions, visibility,
 * pictures and failures in order, while texts and rows go to plain values that the ticks read and
 * write. That test is one sequence, so its steps build on the state left before them.
 */
#include "core/plain_tick_host.h"
#include "form/language.h"
#include "form/main_form_handlers.h"
#include "form/window_description.h"
#include "form/zoom.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vornalit;

TEST(WindowDescription, NamesEachControlOnceInTheOrderOfItsTabIndexes)
{
    std::set<std::string_view> names;
    // Minus one lets the first index be 0. Controls with a negative index are passed over, and the
    // others must rise strictly, so two controls with the same index fail.
    int previousTabIndex = -1;
    for (const ControlDescription& control : mainFormDescription().controls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        if (control.tabIndex >= 0) {
            EXPECT_GT(control.tabIndex, previousTabIndex) << control.name;
            previousTabIndex = control.tabIndex;
        }
        if (!control.container.empty()) {
            // describedControl raises ControlFailure for a name it doesn't have, so a container
            // must both exist in the description and be a frame.
            EXPECT_EQ(describedControl(control.container).kind, ControlKind::Frame) << control.name;
        }
    }
    EXPECT_EQ(describedControl(indexedName("Text2", 1)).typingLimit, 4);
    EXPECT_EQ(errorOf([] { describedControl("Text2(2)"); }), ErrorKind::ControlFailure);
    EXPECT_EQ(windowCaption("www.example.bg"), "www.example.bg Математика - случайни числа, вид интервал");
}

TEST(Language, TranslatesFromItsCatalogueAndFallsBackToTheOriginal)
{
    // Keys and translations pair by position: the first key has "Kind of interval", the second an
    // empty text. A key is context and original together, so a change in either one misses.
    const CatalogueKey keys[] = {{"Frame1", "Вид интервал"}, {"Command1(1)", "Пауза"}};
    const std::string_view translations[] = {"Kind of interval", ""};
    const Language partial("xx", keys, translations);
    EXPECT_EQ(partial.translate(translatable("Frame1", "Вид интервал")), "Kind of interval");
    EXPECT_EQ(partial.translate(translatable("Option1(0)", "Вид интервал")), "Вид интервал")
        << "the same original elsewhere is another text";
    EXPECT_EQ(partial.translate(translatable("Command1(1)", "Пауза")), "Пауза") << "an empty translation";
    EXPECT_EQ(partial.translate(translatable("Command1(0)", "Изведи числа")), "Изведи числа") << "a missing entry";
    EXPECT_EQ(partial.translate(verbatim("50")), "50");
    // The two-entry catalogue holds neither its own name nor a decimal mark, so the original's
    // name and comma come out, although the code is "xx".
    EXPECT_EQ(partial.ownName(), "Български");
    EXPECT_EQ(partial.decimalMark(), DecimalMark::Comma);

    const Language& english = *languageFor("en");
    EXPECT_EQ(english.ownName(), "English");
    EXPECT_EQ(english.decimalMark(), DecimalMark::Point);
    EXPECT_EQ(english.translate(mainFormDescription().title), "Mathematics - random numbers, kind of interval");
    EXPECT_EQ(originalLanguage().code(), "bg");
    EXPECT_EQ(originalLanguage().translate(mainFormDescription().title), "Математика - случайни числа, вид интервал");
    EXPECT_EQ(windowCaption("www.example.bg", english), "www.example.bg Mathematics - random numbers, kind of interval");
}

TEST(Language, FillsThePlacesOfATextWhereItsTranslationPutsThem)
{
    const CatalogueKey keys[] = {{"Preset", "%1 от %2"}};
    const std::string_view translations[] = {"%2: %1 (%1)"};
    const Language reordering("xx", keys, translations);
    // The catalogue's text puts %2 first and %1 twice, so values are placed by number, not by
    // order: "a" is used twice, "b" once.
    EXPECT_EQ(reordering.filled(translatable("Preset", "%1 от %2"), {"a", "b"}), "b: a (a)");
    EXPECT_EQ(originalLanguage().filled(translatable("Preset", "%1 от %2"), {"%2", "b"}), "%2 от b")
        << "a value is not filled in turn";
    EXPECT_EQ(originalLanguage().filled(translatable("Preset", "100% и %3, %"), {"a"}), "100% и %3, %")
        << "a place without its value stays";
}

TEST(Language, IsTheFirstWantedThatHasACatalogue)
{
    struct Case {
        std::string_view wanted;
        std::string_view chosen;
    };
    // "qaa" to "qtz" are ISO 639's codes for local use, which no catalogue will have.
    const Case cases[] = {
        {"en", "en"}, {"en-GB", "en"}, {"en_US.UTF-8", "en"}, {"EN-us", "en"}, {"en@euro", "en"},
        {"qaa-QM,qab,en-US,en", "en"}, {"bg-BG,en", "bg"},
        // Only languages without a catalogue: English, which most of their readers read.
        {"qaa", "en"}, {"qaa_QM.UTF-8,C", "en"}, {"C,qab", "en"},
        // No language at all: the original.
        {"", "bg"}, {",,", "bg"}, {"C", "bg"}, {"C.UTF-8", "bg"}, {"POSIX", "bg"}, {"-en", "bg"}, {"english", "bg"},
        {"e", "bg"},
    };
    // Entries are tried from left to right, cut at the region, encoding or modifier, and compared
    // without regard to case: "EN-us" gives "en". "C" names no language, so alone it gives the
    // original, but "C,qab" gives English because "qab" is a language without a catalogue.
    for (const Case& c : cases) {
        EXPECT_EQ(preferredLanguage(c.wanted).code(), c.chosen) << c.wanted;
    }
    EXPECT_EQ(languageFor("qaa"), nullptr);
    // Every language of po/LINGUAS, by its code and with a region.
    for (const Language& language : languages()) {
        // The unknown "qaa" stands first, so the code is found only by going on to the second
        // entry.
        const std::string code(language.code());
        EXPECT_EQ(preferredLanguage("qaa," + code + "-QM").code(), code);
        EXPECT_EQ(languageFor(code), &language);
    }
}

TEST(WindowDescription, TwipsBecomePixelsAtEveryZoom)
{
    struct Case {
        TwipsArea twips;
        double zoom;
        PixelArea pixels;
    };
    // Fifteen twips make a pixel at zoom 1. In the third case the right edge is 120 + 2055 = 2175
    // twips, which is 145 pixels, or 181.25 at zoom 1.25; it rounds to 181, and taking off the
    // left edge at 10 leaves the width 171.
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
    for (const Case& c : {Case{IntervalKind::KindBelow, false, "граница"}, Case{IntervalKind::KindAbove, false, "граница"},
                          Case{IntervalKind::KindBetween, true, "Долна граница"},
                          Case{IntervalKind::KindOutside, true, "Долна граница"}}) {
        const BoundLayout layout = boundLayoutFor(c.kind);
        EXPECT_EQ(layout.twoBounds, c.twoBounds);
        EXPECT_EQ(layout.lowerCaption.original, c.lowerCaption);
        // The upper caption is filled for the one-bound kinds too, so it can't tell whether a
        // second field is shown; twoBounds does that.
        EXPECT_EQ(layout.upperCaption.original, "Горна граница");
    }
}

namespace {

// Records what the handlers ask of the window's controls; the ticks run on plain values.
class RecordingControls final : public FormControls {
public:
    std::string GetBoundText(int field) const override { return plain.GetBoundText(field); }
    void SetBoundText(int field, const std::string& text) override { plain.SetBoundText(field, text); }
    void RemoveFirstRow() override { plain.RemoveFirstRow(); }
    void AppendRow(const std::string& text) override { plain.AppendRow(text); }

    DecimalMark decimalMark() const override { return DecimalMark::Comma; }
    bool boundBeingEdited() const override { return editing; }
    void setCaption(std::string_view name, Text caption) override
    {
        log.push_back("caption " + std::string(name) + " " + std::string(caption.original));
    }
    void setControlVisible(std::string_view name, bool visible) override
    {
        log.push_back((visible ? "show " : "hide ") + std::string(name));
    }
    void selectOption(int index) override
    {
        // Logged before the call, because the handler logs requests of its own: Load thus gives
        // "select 0" ahead of the captions and the picture.
        log.push_back("select " + std::to_string(index));
        handlers->Option1Click(index);
    }
    void showPictureOf(int index) override { log.push_back("picture " + std::to_string(index)); }
    void setDrawing(bool enabled) override { log.emplace_back(enabled ? "run" : "pause"); }
    void showFailure(Text message) override { log.push_back("failure " + std::string(message.original)); }

    PlainTickHost plain{"50", "500"};
    bool editing = false;
    // Null until the test sets it; selectOption goes through it, so it must be set before Load.
    MainFormHandlers* handlers = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST(MainFormHandlers, DoWhatTheWindowsEventsAskOfTheControlsInOrder)
{
    RecordingControls controls;
    MainFormHandlers handlers(controls);
    controls.handlers = &handlers;

    handlers.Load();
    EXPECT_EQ(controls.log, (std::vector<std::string>{"select 0", "caption Label1(1) граница", "hide Text2(1)",
                                                      "hide Label1(2)", "picture 0"}));
    controls.log.clear();
    handlers.Option1Click(3);
    EXPECT_EQ(handlers.intervalKind(), IntervalKind::KindOutside);
    EXPECT_EQ(controls.log, (std::vector<std::string>{"caption Label1(1) Долна граница", "show Text2(1)",
                                                      "show Label1(2)", "caption Label1(2) Горна граница",
                                                      "picture 3"}));
    controls.log.clear();
    // Three clicks leave two entries: 1 pauses, 0 runs and 2 adds nothing to the log.
    handlers.Command1Click(1);
    handlers.Command1Click(0);
    handlers.Command1Click(2);
    EXPECT_EQ(controls.log, (std::vector<std::string>{"pause", "run"}));

    // The failure line is told only when its text changes.
    controls.log.clear();
    handlers.Option1Click(0);
    controls.log.clear();
    // The first tick on an empty bound reports the failure and the second is silent; the tick
    // after "50" is back sends an empty text, which clears the line.
    controls.plain.SetBoundText(0, "");
    handlers.Timer1Tick();
    handlers.Timer1Tick();
    controls.plain.SetBoundText(0, "50");
    handlers.Timer1Tick();
    EXPECT_EQ(controls.log, (std::vector<std::string>{"failure Границата трябва да е поне 1.", "failure "}));
    EXPECT_EQ(controls.plain.rows().rows().size(), 7U);

    // The bounds go back into the fields once the pupil has done typing.
    controls.plain.SetBoundText(0, "900");
    controls.editing = true;
    // While editing is true the tick leaves 900 in the first field. Afterwards 900 and 500 change
    // places, smaller first, although option 0 has hidden the second field.
    handlers.Timer1Tick();
    EXPECT_EQ(controls.plain.GetBoundText(0), "900");
    controls.editing = false;
    handlers.Timer1Tick();
    EXPECT_EQ(controls.plain.GetBoundText(0), "500");
    EXPECT_EQ(controls.plain.GetBoundText(1), "900");
}

TEST(Zoom, StepsThroughTheFactorsWithinWhatFits)
{
    struct Case {
        double zoom;
        double largest;
        double in;
        double out;
    };
    // A step in goes to the next factor unless that is above the largest allowed: at 1.5 with a
    // limit of 1.7, 1.75 doesn't fit and the zoom stays. The factors expected here are exact in
    // binary, so EXPECT_EQ can compare them.
    const Case cases[] = {
        {1.0, 10.0, 1.25, 1.0}, {1.75, 10.0, 2.0, 1.5}, {2.0, 10.0, 2.5, 1.75}, {3.0, 10.0, 3.0, 2.5},
        {1.5, 1.7, 1.5, 1.25},  {1.0, 1.0, 1.0, 1.0},
        // A zoom between the steps goes to the steps on either side.
        {1.6, 10.0, 1.75, 1.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoomedIn(c.zoom, c.largest), c.in) << c.zoom;
        EXPECT_EQ(zoomedOut(c.zoom), c.out) << c.zoom;
    }
}
