#include "web/page_window.h"

#include "core/tick.h"
#include "form/build_settings.h"
#include "form/window_description.h"
#include "runtime/error.h"

#include <cstdlib>
#include <memory>

// What page_library.js gives the C++ side: texts pass as UTF-8, and a text that the page gives
// back is allocated with malloc for the caller to free.
extern "C" {
// The font's families come as one text, separated by commas.
void page_create_window(const char* caption, int width, int height, int background, const char* families,
                        int fontPoints);
void page_create_control(const char* name, const char* kind, const char* container, int left, int top, int width,
                         int height, const char* caption, int background, bool visible, int typingLimit,
                         const char* accessibleName, const char* labelFor);
void page_set_picture_band(const char* name, int top, int width, int height);
void page_set_caption(const char* name, const char* caption);
void page_set_visible(const char* name, bool visible);
void page_focus(const char* name);
void page_select_option(int index);
void page_show_picture_of(int index, const char* description);
void page_set_drawing(bool enabled, int milliseconds);
void page_show_failure(const char* message, int colour);
char* page_bound_text(int field);
void page_set_bound_text(int field, const char* text);
bool page_remove_first_row();
void page_append_row(const char* text);
}

namespace vornalit {

namespace {

// The page's functions take texts that end in a zero byte.
std::string terminated(std::string_view text)
{
    return std::string(text);
}

int packed(Rgb colour)
{
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return "Label";
    case ControlKind::TextBox:
        return "TextBox";
    case ControlKind::LockedText:
        return "LockedText";
    case ControlKind::Frame:
        return "Frame";
    case ControlKind::OptionButton:
        return "OptionButton";
    case ControlKind::CommandButton:
        return "CommandButton";
    case ControlKind::ListBox:
        return "ListBox";
    case ControlKind::PictureBox:
        return "PictureBox";
    }
    return "";
}

}  // namespace

PageWindow::PageWindow()
{
    const WindowDescription& window = mainFormDescription();
    std::string families;
    for (const std::string_view family : window.fontFamilies) {
        families += (families.empty() ? "" : ",") + std::string(family);
    }
    page_create_window(windowCaption(kWebAddress).c_str(), toPixels(window.clientWidth),
                       toPixels(window.clientHeight), packed(window.background), families.c_str(), window.fontPoints);
    // In the order of the description, which is the order of the tab indexes: the page's own
    // tab order follows the order of its elements.
    for (const ControlDescription& control : window.controls) {
        const PixelArea area = toPixels(control.area);
        page_create_control(terminated(control.name).c_str(), kindName(control.kind),
                            terminated(control.container).c_str(), area.left, area.top, area.width, area.height,
                            terminated(control.caption).c_str(), control.background ? packed(*control.background) : -1,
                            control.visible, control.typingLimit, terminated(control.accessibleName).c_str(),
                            terminated(control.labelFor).c_str());
    }
    for (int index = 0; index < 4; ++index) {
        page_set_picture_band(indexedName("Picture2", index).c_str(), kPictureHeight * index, kPictureWidth,
                              kPictureHeight);
    }
    for (std::size_t row = 0; row < window.rowCount; ++row) {
        AppendRow(terminated(describedControl("List1").caption));
    }
    page_set_drawing(true, window.tickMilliseconds);
}

void PageWindow::show()
{
    page_focus("Text1(0)");
}

MainFormHandlers& PageWindow::handlers()
{
    return handlers_;
}

std::string PageWindow::GetBoundText(int field) const
{
    const std::unique_ptr<char, decltype(&std::free)> text(page_bound_text(static_cast<int>(boundFieldIndex(field))),
                                                           &std::free);
    return text.get();
}

void PageWindow::SetBoundText(int field, const std::string& text)
{
    page_set_bound_text(static_cast<int>(boundFieldIndex(field)), text.c_str());
}

void PageWindow::RemoveFirstRow()
{
    if (!page_remove_first_row()) {
        throw RuntimeError(ErrorKind::ControlFailure, "Списъкът няма редове");
    }
}

void PageWindow::AppendRow(const std::string& text)
{
    page_append_row(text.c_str());
}

void PageWindow::setCaption(std::string_view name, std::string_view caption)
{
    page_set_caption(terminated(name).c_str(), terminated(caption).c_str());
}

void PageWindow::setControlVisible(std::string_view name, bool visible)
{
    page_set_visible(terminated(name).c_str(), visible);
}

void PageWindow::selectOption(int index)
{
    page_select_option(index);
    handlers_.Option1Click(index);
}

void PageWindow::showPictureOf(int index)
{
    page_show_picture_of(index, terminated(pictureDescription(static_cast<IntervalKind>(index))).c_str());
}

void PageWindow::setDrawing(bool enabled)
{
    page_set_drawing(enabled, mainFormDescription().tickMilliseconds);
}

void PageWindow::showFailure(const std::string& message)
{
    page_show_failure(message.c_str(), packed(mainFormDescription().failureColour));
}

}  // namespace vornalit
