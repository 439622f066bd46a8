#pragma once

#include "core/drawing.h"
#include "form/language.h"
#include "runtime/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The window as data: every text, position, size and colour of the window that the desktop
// window and the web page both build themselves from.
namespace vornalit {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Positions and sizes in twips: 15 to a pixel at 96 dpi, measured from the top-left corner of
// the container.
struct TwipsArea {
    int left;
    int top;
    int width;
    int height;
};

struct PixelArea {
    int left;
    int top;
    int width;
    int height;
};

// The area in pixels at a zoom factor (1 for the window's normal size), each edge rounded to
// the nearest pixel so that neighbouring controls stay neighbours.
PixelArea toPixels(TwipsArea area, double zoom = 1.0);
int toPixels(int twips, double zoom = 1.0);

enum class ControlKind { Label, TextBox, LockedText, Frame, OptionButton, CommandButton, ListBox, PictureBox };

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    std::string_view container;  // empty for the window's client area
    TwipsArea area;
    Text caption;  // a label's or button's caption, a field's text
    std::optional<Rgb> background;
    int tabIndex;  // -1 for what is not in the window description's tab order
    bool visible = true;
    int typingLimit = 0;  // for the bound fields
    Text accessibleName = {};
    std::string_view labelFor = {};  // the field that a label names
};

struct WindowDescription {
    Text programName;  // the title label's text, and the program's name to assistive technology
    Text title;        // the caption after the web address
    int clientWidth;   // in twips
    int clientHeight;
    Rgb background;
    // The window's face, "Times New Roman", after the faces that share its metrics, which the
    // machines without it have (Debian's, ChromeOS's): captions then fit as they were laid out.
    std::array<std::string_view, 3> fontFamilies;
    int fontPoints;
    int tickMilliseconds;
    std::size_t rowCount;
    Rgb failureColour;
    std::array<ControlDescription, 21> controls;
};

const WindowDescription& mainFormDescription();

// The control of that name; a name that the window does not have raises ControlFailure.
const ControlDescription& describedControl(std::string_view name);

// The names of the controls that stand in a row of their kind, by their place in it: the kind
// options and the diagrams by the kind's number, the bound fields and their labels lower first.
inline constexpr std::array<std::string_view, 4> kKindOptions = {"BelowOption", "AboveOption", "BetweenOption",
                                                                 "OutsideOption"};
inline constexpr std::array<std::string_view, 4> kDiagrams = {"BelowDiagram", "AboveDiagram", "BetweenDiagram",
                                                              "OutsideDiagram"};
inline constexpr std::array<std::string_view, 2> kBoundFields = {"LowerBound", "UpperBound"};
inline constexpr std::array<std::string_view, 2> kBoundLabels = {"LowerBoundLabel", "UpperBoundLabel"};

// The control's area as a language lays the window out. A right-to-left language mirrors every
// control, across the window or across the frame that holds it; but the bound fields and their
// labels stand under the picture's number line, which runs left to right in every language, and
// so they keep their order and move with the picture.
TwipsArea laidOutArea(const ControlDescription& control, bool rightToLeft);

// The caption of the window: the web address, one blank, the title in the language.
std::string windowCaption(std::string_view webAddress, const Language& language = originalLanguage());

// The captions of the bound labels in the layout of a kind: one bound for KindBelow and
// KindAbove, two for KindBetween and KindOutside, where the second field and its label show.
struct BoundLayout {
    bool twoBounds;
    Text lowerCaption;
    Text upperCaption;
};
BoundLayout boundLayoutFor(IntervalKind kind);

// What the picture of a kind shows, in words, for assistive technology.
Text pictureDescription(IntervalKind kind);

// A caption that does not fit its control on one line in the face that a machine has is drawn
// smaller, until it fits: the factor for its font size, 1 when it fits as it is.
double captionShrink(double textWidth, double room);

// The interval pictures are 300 x 100 pixels, stacked on one sheet: the picture of kind k is
// the band from y 100k to 100k + 100.
inline constexpr int kPictureWidth = 300;
inline constexpr int kPictureHeight = 100;

}  // namespace vornalit
