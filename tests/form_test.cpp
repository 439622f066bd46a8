#include "form/window_description.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vornalit;

TEST(WindowDescription, NamesEachControlOnceInTheOrderOfItsTabIndexes)
{
    std::set<std::string_view> names;
    int previousTabIndex = -1;
    for (const ControlDescription& control : mainFormDescription().controls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        if (control.tabIndex >= 0) {
            EXPECT_GT(control.tabIndex, previousTabIndex) << control.name;
            previousTabIndex = control.tabIndex;
        }
        if (!control.container.empty()) {
            EXPECT_EQ(describedControl(control.container).kind, ControlKind::Frame) << control.name;
        }
    }
    EXPECT_EQ(describedControl(indexedName("Text2", 1)).typingLimit, 4);
    EXPECT_EQ(errorOf([] { describedControl("Text2(2)"); }), ErrorKind::ControlFailure);
    EXPECT_EQ(windowCaption("www.example.bg"), "www.example.bg Математика - случайни числа, вид интервал");
}

TEST(WindowDescription, TwipsBecomePixelsAtEveryZoom)
{
    struct Case {
        TwipsArea twips;
        double zoom;
        PixelArea pixels;
    };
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
        EXPECT_EQ(layout.lowerCaption, c.lowerCaption);
        EXPECT_EQ(layout.upperCaption, "Горна граница");
    }
    EXPECT_EQ(drawingAfterCommand(0), true);
    EXPECT_EQ(drawingAfterCommand(1), false);
    EXPECT_EQ(drawingAfterCommand(2), std::nullopt);
}
