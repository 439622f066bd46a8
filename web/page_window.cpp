#include "web/page_window.h"

#include "core/tick.h"
#include "form/build_settings.h"
#include "form/presets.h"
#include "form/window_description.h"
#include "runtime/error.h"
#include "web/page_texts.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

// What page_library.js gives the C++ side: texts pass as UTF-8, and a text that the page gives
// back is allocated with malloc for the caller to free.
extern "C" {
// The font's families come as one text, separated by commas.
void page_create_window(int width, int height, int background, const char* families, int fontPoints);
void page_create_control(const char* name, const char* kind, const char* container, int left, int top, int width,
                         int height, const char* caption, int background, bool visible, int typingLimit,
                         const char* accessibleName, const char* labelFor);
char* page_wanted_languages();
char* page_address_query();
void page_replace_address(const char* query);
void page_warn(const char* message);
void page_add_language(const char* code, const char* ownName);
void page_set_language(const char* code, const char* caption, const char* title, const char* fullScreen,
                       const char* leaveFullScreen, const char* chooser);
void page_set_text(const char* name, const char* caption, const char* accessibleName);
void page_set_picture_band(const char* name, const char* languageCode, int top, int width, int height);
void page_set_visible(const char* name, bool visible);
void page_focus(const char* name);
void page_select_option(int index);
void page_show_picture_of(int index, const char* description);
void page_set_drawing(bool enabled, int milliseconds);
void page_show_failure(const char* message, int colour);
char* page_bound_text(int field);
bool page_bound_being_edited();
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

// A text that the page gives, which the caller frees.
std::string takenText(char* text)
{
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned.get();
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

// The presets of the page's address; each bad one is left out with a line on the console.
Presets addressPresets(const Language& language)
{
    std::vector<std::string> complaints;
    Presets presets = readPresets(queryPairs(takenText(page_address_query())), language, complaints);
    for (const std::string& complaint : complaints) {
        page_warn(language.filled(kDefaultStands, {complaint}).c_str());
    }
    return presets;
}

}  // namespace

PageWindow::PageWindow()
    : language_(&preferredLanguage(takenText(page_wanted_languages()))), handlers_(*this, addressPresets(*language_))
{
    const WindowDescription& window = mainFormDescription();
    std::string families;
    for (const std::string_view family : window.fontFamilies) {
        families += (families.empty() ? "" : ",") + std::string(family);
    }
    page_create_window(toPixels(window.clientWidth), toPixels(window.clientHeight), packed(window.background),
                       families.c_str(), window.fontPoints);
    for (const Language& language : languages()) {
        page_add_language(terminated(language.code()).c_str(), terminated(language.ownName()).c_str());
    }
    // In the order of the description, which is the order of the tab indexes: the page's own
    // tab order follows the order of its elements.
    for (const ControlDescription& control : window.controls) {
        const PixelArea area = toPixels(control.area);
        page_create_control(terminated(control.name).c_str(), kindName(control.kind),
                            terminated(control.container).c_str(), area.left, area.top, area.width, area.height,
                            terminated(language_->translate(control.caption)).c_str(),
                            control.background ? packed(*control.background) : -1, control.visible,
                            control.typingLimit, terminated(language_->translate(control.accessibleName)).c_str(),
                            terminated(control.labelFor).c_str());
    }
    showLanguage();
    for (std::size_t row = 0; row < window.rowCount; ++row) {
        AppendRow(terminated(describedControl("List1").caption.original));
    }
    page_set_drawing(true, window.tickMilliseconds);
}

void PageWindow::show()
{
    rememberedSetUp_ = setUpQuery();  // an address that the reader did not change stays as it was
    page_focus("Text1(0)");
}

MainFormHandlers& PageWindow::handlers()
{
    return handlers_;
}

void PageWindow::setLanguage(std::string_view code)
{
    const Language* chosen = languageFor(code);
    language_ = chosen != nullptr ? chosen : &originalLanguage();
    for (const ControlDescription& control : mainFormDescription().controls) {
        if (!control.caption.context.empty() || !control.accessibleName.empty()) {
            setCaption(control.name, control.caption);
        }
    }
    showLanguage();
    handlers_.LanguageChanged();
}

// The texts outside the controls and the pictures, whose words are the language's.
void PageWindow::showLanguage()
{
    page_set_language(terminated(language_->code()).c_str(), windowCaption(kWebAddress, *language_).c_str(),
                      terminated(language_->translate(mainFormDescription().title)).c_str(),
                      terminated(language_->translate(kFullScreenButton)).c_str(),
                      terminated(language_->translate(kLeaveFullScreenButton)).c_str(),
                      terminated(language_->translate(kLanguageChooser)).c_str());
    for (int index = 0; index < 4; ++index) {
        page_set_picture_band(indexedName("Picture2", index).c_str(), terminated(language_->code()).c_str(),
                              kPictureHeight * index, kPictureWidth, kPictureHeight);
    }
}

std::string PageWindow::GetBoundText(int field) const
{
    return takenText(page_bound_text(static_cast<int>(boundFieldIndex(field))));
}

void PageWindow::SetBoundText(int field, const std::string& text)
{
    page_set_bound_text(static_cast<int>(boundFieldIndex(field)), text.c_str());
    // A tick's write-back; the presets' texts that Load writes are the start's own set-up.
    if (!rememberedSetUp_.empty()) {
        rememberSetUp();
    }
}

void PageWindow::RemoveFirstRow()
{
    if (!page_remove_first_row()) {
        // TRANSLATORS: never shown: the text of an internal error, for those who read the program's logs.
        throw RuntimeError(ErrorKind::ControlFailure, translatable("Runtime error", "Списъкът няма редове"));
    }
}

void PageWindow::AppendRow(const std::string& text)
{
    page_append_row(text.c_str());
}

DecimalMark PageWindow::decimalMark() const
{
    return language_->decimalMark();
}

bool PageWindow::boundBeingEdited() const
{
    return page_bound_being_edited();
}

// With the accessible name that the control's description gives it, in the same language.
void PageWindow::setCaption(std::string_view name, Text caption)
{
    page_set_text(terminated(name).c_str(), terminated(language_->translate(caption)).c_str(),
                  terminated(language_->translate(describedControl(name).accessibleName)).c_str());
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
    page_show_picture_of(index, terminated(language_->translate(pictureDescription(static_cast<IntervalKind>(index)))).c_str());
}

void PageWindow::setDrawing(bool enabled)
{
    drawing_ = enabled;
    page_set_drawing(enabled, mainFormDescription().tickMilliseconds);
}

std::string PageWindow::setUpQuery() const
{
    return presetsQuery(handlers_.intervalKind(), {GetBoundText(0), GetBoundText(1)}, handlers_.presets().seed,
                        !drawing_, language_->code());
}

void PageWindow::rememberSetUp()
{
    std::string query = setUpQuery();
    if (query != rememberedSetUp_) {
        page_replace_address(query.c_str());
        rememberedSetUp_ = std::move(query);
    }
}

void PageWindow::showFailure(Text message)
{
    page_show_failure(terminated(language_->translate(message)).c_str(), packed(mainFormDescription().failureColour));
}

}  // namespace vornalit
