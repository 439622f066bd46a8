#include "form/window_description.h"

#include "core/rolling_list.h"
#include "form/task_texts.h"
#include "runtime/error.h"

#include <algorithm>
#include <cmath>

namespace vornalit {

namespace {

constexpr Rgb kWindowColour{192, 192, 255};
constexpr Rgb kLabelColour{255, 192, 128};
constexpr Rgb kOptionColour{128, 128, 255};

// TRANSLATORS: the program's name, in the title band across the window's top (393 px at the
// normal size) and in the menu. Write it in your script as it sounds: Vornalit in Latin letters.
constexpr Text kProgramName = translatable("Title", "Ворналит");
// TRANSLATORS: the label before the one bound field, for the kinds below and above a bound; 121 px.
constexpr Text kOneBoundCaption = translatable("LowerBoundLabel, one bound", "граница");
// TRANSLATORS: the label of the lower bound's field, for the kinds between and outside; 121 px.
constexpr Text kLowerCaption = translatable("LowerBoundLabel", "Долна граница");
// TRANSLATORS: the label of the upper bound's field, for the kinds between and outside; 121 px.
constexpr Text kUpperCaption = translatable("UpperBoundLabel", "Горна граница");
// TRANSLATORS: only for screen readers: the name of the box with the task statement.
constexpr Text kTaskStatementName = translatable("TaskStatement, name", "Задача");
// TRANSLATORS: the frame's caption over the four kinds; 153 px.
constexpr Text kKindFrameCaption = translatable("KindFrame", "Вид интервал");
// TRANSLATORS: a kind of interval, numbers below a bound: an option of 137 px with its
// round indicator, which takes about 20 of them.
constexpr Text kBelowCaption = translatable("BelowOption", "Под граница");
// TRANSLATORS: a kind of interval, numbers above a bound; 137 px with the indicator.
constexpr Text kAboveCaption = translatable("AboveOption", "Над граница");
// TRANSLATORS: a kind of interval, numbers between two bounds; 137 px with the indicator.
constexpr Text kBetweenCaption = translatable("BetweenOption", "Между граници");
// TRANSLATORS: a kind of interval, numbers outside two bounds; 137 px with the indicator.
constexpr Text kOutsideCaption = translatable("OutsideOption", "Извън граници");
// TRANSLATORS: only for screen readers: the name of the list of the numbers drawn.
constexpr Text kNumbersListName = translatable("NumbersList, name", "Изтеглени числа");
// TRANSLATORS: the button that starts drawing numbers again; 121 px.
constexpr Text kShowNumbersCaption = translatable("ShowNumbersButton", "Изведи числа");
// TRANSLATORS: the button that pauses the drawing; 121 px.
constexpr Text kPauseCaption = translatable("PauseButton", "Пауза");
// TRANSLATORS: only for screen readers: the name of the interval's picture.
constexpr Text kPictureName = translatable("Picture, name", "Картина на интервала");

using enum ControlKind;

// In the order of the tab indexes, the failure line last. The bound row is in its two-bound
// layout, as the window is created; the start-up switches it to the first kind's.
constexpr WindowDescription kMainForm{
    .programName = kProgramName,
    // TRANSLATORS: the window's title bar and the page's title, after the web address
    // ("www.vornalit.bg Математика - ..."); keep the dash between its two parts.
    .title = translatable("Caption", "Математика - случайни числа, вид интервал"),
    .clientWidth = 7215,
    .clientHeight = 6360,
    .background = kWindowColour,
    .fontFamilies = {"Liberation Serif", "Tinos", "Times New Roman"},
    .fontPoints = 12,
    .tickMilliseconds = 500,
    .rowCount = RollingList::kRowCount,
    .failureColour = {160, 0, 0},
    // One control a row, as a table reads.
    // clang-format off
    .controls = {{
        {"TaskStatement", LockedText, "", {120, 4200, 6975, 2055}, kTaskStatement, {}, 0, true, 0, kTaskStatementName},
        {"Quotation", LockedText, "", {600, 4680, 6735, 1815}, kQuotation, {}, 1, false},
        {"Title", Label, "", {600, 0, 5895, 375}, kProgramName, kLabelColour, 2},
        {"KindFrame", Frame, "", {240, 360, 2295, 1575}, kKindFrameCaption, kWindowColour, 3},
        {"BelowOption", OptionButton, "KindFrame", {120, 300, 2055, 300}, kBelowCaption, kOptionColour, 4},
        {"AboveOption", OptionButton, "KindFrame", {120, 600, 2055, 300}, kAboveCaption, kOptionColour, 5},
        {"BetweenOption", OptionButton, "KindFrame", {120, 900, 2055, 300}, kBetweenCaption, kOptionColour, 6},
        {"OutsideOption", OptionButton, "KindFrame", {120, 1200, 2055, 300}, kOutsideCaption, kOptionColour, 7},
        {"LowerBoundLabel", Label, "", {1320, 3600, 1815, 375}, kLowerCaption, kLabelColour, 8, true, 0, {},
         "LowerBound"},
        {"LowerBound", TextBox, "", {3120, 3600, 615, 405}, verbatim("50"), {}, 9, true, 3},
        {"UpperBoundLabel", Label, "", {4800, 3600, 1815, 375}, kUpperCaption, kLabelColour, 10, true, 0, {},
         "UpperBound"},
        {"UpperBound", TextBox, "", {4200, 3600, 615, 405}, verbatim("500"), {}, 11, true, 4},
        {"NumbersList", ListBox, "", {240, 2040, 975, 2055}, verbatim(" "), {}, 12, true, 0, kNumbersListName},
        {"ShowNumbersButton", CommandButton, "", {3000, 600, 1815, 375}, kShowNumbersCaption, Rgb{0, 255, 0}, 13},
        {"PauseButton", CommandButton, "", {4920, 1080, 1815, 375}, kPauseCaption, Rgb{255, 0, 0}, 14},
        {"Picture", PictureBox, "", {1680, 2040, 4815, 1575}, verbatim(""), {}, 15, true, 0, kPictureName},
        {"BelowDiagram", PictureBox, "", {5520, 1680, 975, 735}, verbatim(""), {}, 16, false},
        {"AboveDiagram", PictureBox, "", {5640, 1800, 975, 735}, verbatim(""), {}, 17, false},
        {"BetweenDiagram", PictureBox, "", {5760, 1920, 975, 735}, verbatim(""), {}, 18, false},
        {"OutsideDiagram", PictureBox, "", {5880, 2040, 975, 735}, verbatim(""), {}, 19, false},
        // In the free band between the buttons and the picture.
        {"FailureLine", Label, "", {2640, 1560, 4455, 375}, verbatim(""), {}, -1},
    }},
    // clang-format on
};

}  // namespace

int toPixels(int twips, double zoom)
{
    constexpr double kTwipsPerPixel = 15.0;
    return static_cast<int>(std::lround(twips * zoom / kTwipsPerPixel));
}

PixelArea toPixels(TwipsArea area, double zoom)
{
    const int left = toPixels(area.left, zoom);
    const int top = toPixels(area.top, zoom);
    return {left, top, toPixels(area.left + area.width, zoom) - left, toPixels(area.top + area.height, zoom) - top};
}

const WindowDescription& mainFormDescription()
{
    return kMainForm;
}

const ControlDescription& describedControl(std::string_view name)
{
    const auto* found = std::find_if(kMainForm.controls.begin(), kMainForm.controls.end(),
                                     [name](const ControlDescription& control) { return control.name == name; });
    if (found != kMainForm.controls.end()) {
        return *found;
    }
    throw RuntimeError(ErrorKind::ControlFailure, "Няма такъв елемент: ", name);
}

TwipsArea laidOutArea(const ControlDescription& control, bool rightToLeft)
{
    if (!rightToLeft) {
        return control.area;
    }
    const auto mirroredLeft = [](const ControlDescription& mirrored) {
        const int across = mirrored.container.empty() ? kMainForm.clientWidth
                                                      : describedControl(mirrored.container).area.width;
        return across - mirrored.area.left - mirrored.area.width;
    };
    TwipsArea area = control.area;
    const auto underNumberLine = [name = control.name](const auto& row) {
        return std::find(row.begin(), row.end(), name) != row.end();
    };
    if (underNumberLine(kBoundFields) || underNumberLine(kBoundLabels)) {
        const ControlDescription& picture = describedControl("Picture");
        area.left += mirroredLeft(picture) - picture.area.left;
    } else {
        area.left = mirroredLeft(control);
    }
    return area;
}

std::string windowCaption(std::string_view webAddress, const Language& language)
{
    return std::string(webAddress) + " " + std::string(language.translate(kMainForm.title));
}

BoundLayout boundLayoutFor(IntervalKind kind)
{
    if (hasTwoBounds(kind)) {
        return {true, kLowerCaption, kUpperCaption};
    }
    return {false, kOneBoundCaption, kUpperCaption};
}

double captionShrink(double textWidth, double room)
{
    return textWidth <= room || textWidth <= 0 ? 1.0 : room / textWidth;
}

Text pictureDescription(IntervalKind kind)
{
    switch (kind) {
    case IntervalKind::KindBelow:
        // TRANSLATORS: only for screen readers: what the interval's picture shows, below a bound.
        return translatable("Picture, description", "Допустими са числата под границата.");
    case IntervalKind::KindAbove:
        // TRANSLATORS: only for screen readers: what the interval's picture shows, above a bound.
        return translatable("Picture, description", "Допустими са числата над границата.");
    case IntervalKind::KindBetween:
        // TRANSLATORS: only for screen readers: what the interval's picture shows, between two bounds.
        return translatable("Picture, description", "Допустими са числата между долната и горната граница.");
    case IntervalKind::KindOutside:
        // TRANSLATORS: only for screen readers: what the interval's picture shows, outside two bounds.
        return translatable("Picture, description", "Допустими са числата под долната и над горната граница.");
    }
    return {};
}

}  // namespace vornalit
