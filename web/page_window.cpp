#include "web/page_window.h"

#include "form/build_settings.h"
#include "form/presets.h"
#include "form/share_texts.h"
#include "form/window_description.h"
#include "runtime/qr_code.h"
#include "web/page_texts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the page's JavaScript libraries give the C++ side: texts pass as UTF-8, and a text that the page gives
// back is allocated with malloc for the caller to free.
extern "C" {
// The font's families come as one text, separated by commas.
void page_create_window(int width, int height, int background, const char* families, int fontPoints);
void page_create_control(const char* name, const char* kind, const char* role, const char* container,
                         const char* caption, int background, bool visible, int typingLimit, const char* accessibleName,
                         const char* labelFor);
void page_place_control(const char* name, int left, int top, int width, int height);
char* page_wanted_languages();
char* page_address_query();
char* page_address();
std::uint32_t page_fresh_seed();
void page_show_share(const char* address, const char* fromFile, const char* title, const char* codeName,
                     const char* copy, const char* close, const std::uint8_t* modules, int side, int quietZone);
void page_replace_address(const char* query);
void page_warn(const char* message);
void page_add_language(const char* code, const char* ownName);
void page_set_language(const char* code, bool rightToLeft, const char* caption, const char* title,
                       const char* fullScreen, const char* leaveFullScreen, const char* chooser, const char* share);
void page_set_text(const char* name, const char* caption, const char* accessibleName);
void page_set_picture_band(const char* name, const char* languageCode, int top, int width, int height);
void page_set_visible(const char* name, bool visible);
void page_focus(const char* name);
void page_select_option(const char* name);
void page_show_picture_of(const char* picture, const char* diagram, const char* description);
void page_set_drawing(bool enabled, int milliseconds);
void page_show_failure(const char* name, const char* message, int colour);
void page_set_bound_text(const char* field, const char* text);
void page_remove_first_row();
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

// What a control is to the page beyond its kind: its heading, the live status of the failure
// line, the image that the picture is, the statement that a printout shows whole.
const char* pageRole(std::string_view name)
{
    if (name == "Title") {
        return "heading";
    }
    if (name == "FailureLine") {
        return "status";
    }
    if (name == "Picture") {
        return "img";
    }
    return name == "TaskStatement" ? "statement" : "";
}

// The presets of the page's address; each bad one is left out with a line on the console, in the
// language that the window will speak.
Presets addressPresets(const std::string& wantedLanguages)
{
    std::vector<std::string> complaints;
    Presets presets = readPresets(queryPairs(takenText(page_address_query())), wantedLanguages, complaints);
    for (const std::string& complaint : complaints) {
        page_warn(windowLanguage(presets, wantedLanguages).filled(kDefaultStands, {complaint}).c_str());
    }
    return presets;
}

}  // namespace

PageWindow::PageWindow() : PageWindow(takenText(page_wanted_languages()))
{
}

PageWindow::PageWindow(const std::string& wantedLanguages)
    : PageWindow(addressPresets(wantedLanguages), wantedLanguages)
{
}

PageWindow::PageWindow(const Presets& presets, const std::string& wantedLanguages)
    : model_(*this, windowLanguage(presets, wantedLanguages), presets, page_fresh_seed)
{
    const WindowDescription& window = mainFormDescription();
    std::string families;
    for (const std::string_view family : window.fontFamilies) {
        families += (families.empty() ? "" : ",") + std::string(family);
    }
    page_create_window(toPixels(window.clientWidth), toPixels(window.clientHeight), packed(window.background),
                       families.c_str(), window.fontPoints);
    for (const Language& language : languages()) {
        page_add_language(languageTag(language).c_str(), terminated(language.ownName()).c_str());
    }
    // In the order of the description, which is the order of the tab indexes: the page's own
    // tab order follows the order of its elements.
    for (const ControlDescription& control : window.controls) {
        page_create_control(terminated(control.name).c_str(), kindName(control.kind), pageRole(control.name),
                            terminated(control.container).c_str(), terminated(model_.caption(control.name)).c_str(),
                            control.background ? packed(*control.background) : -1, control.visible, control.typingLimit,
                            terminated(model_.translated(control.accessibleName)).c_str(),
                            terminated(control.labelFor).c_str());
    }
    showPageTexts();
    for (const std::string& row : model_.rows().rows()) {
        page_append_row(row.c_str());
    }
    page_set_drawing(true, window.tickMilliseconds);
}

void PageWindow::start()
{
    model_.start();
    rememberedSetUp_ = model_.setUpQuery();  // an address that the reader did not change stays as it was
    page_focus("TaskStatement");
}

WindowModel& PageWindow::model()
{
    return model_;
}

void PageWindow::chooseLanguage(std::string_view code)
{
    const Language* chosen = languageFor(code);
    model_.chooseLanguage(chosen != nullptr ? *chosen : originalLanguage());
    rememberSetUp();
}

void PageWindow::showLanguage()
{
    for (const ControlDescription& control : mainFormDescription().controls) {
        if (!control.caption.context.empty() || !control.accessibleName.empty()) {
            page_set_text(terminated(control.name).c_str(), terminated(model_.caption(control.name)).c_str(),
                          terminated(model_.translated(control.accessibleName)).c_str());
        }
    }
    showPageTexts();
    showKind();
    showFailure();
}

// The controls at their places, the texts outside them and the pictures, as the language has them.
void PageWindow::showPageTexts()
{
    const Language& language = model_.language();
    // Before the texts are fitted, as they are where the language lays them out.
    for (const ControlDescription& control : mainFormDescription().controls) {
        const PixelArea area = toPixels(laidOutArea(control, language.rightToLeft()));
        page_place_control(terminated(control.name).c_str(), area.left, area.top, area.width, area.height);
    }
    page_set_language(
        languageTag(language).c_str(), language.rightToLeft(), windowCaption(kWebAddress, language).c_str(),
        terminated(model_.translated(mainFormDescription().title)).c_str(),
        terminated(model_.translated(kFullScreenButton)).c_str(),
        terminated(model_.translated(kLeaveFullScreenButton)).c_str(),
        terminated(model_.translated(kLanguageChooser)).c_str(), terminated(model_.translated(kShareTool)).c_str());
    for (int index = 0; index < 4; ++index) {
        page_set_picture_band(terminated(kDiagrams.at(static_cast<std::size_t>(index))).c_str(),
                              terminated(language.code()).c_str(), kPictureHeight * index, kPictureWidth,
                              kPictureHeight);
    }
}

void PageWindow::showKind()
{
    const auto kind = static_cast<std::size_t>(model_.kind());
    page_select_option(terminated(kKindOptions.at(kind)).c_str());
    // A caption is fitted to its room as it is set, which a hidden label does not have.
    page_set_visible("UpperBound", model_.twoBounds());
    page_set_visible("UpperBoundLabel", model_.twoBounds());
    for (const std::string_view label : kBoundLabels) {
        page_set_text(terminated(label).c_str(), terminated(model_.caption(label)).c_str(), "");
    }
    page_show_picture_of("Picture", terminated(kDiagrams.at(kind)).c_str(),
                         terminated(model_.pictureDescription()).c_str());
}

void PageWindow::showBoundText(int field)
{
    page_set_bound_text(terminated(kBoundFields.at(static_cast<std::size_t>(field))).c_str(),
                        model_.boundText(field).c_str());
    // A tick's write-back; the presets' texts that the start writes are the start's own set-up.
    if (!rememberedSetUp_.empty()) {
        rememberSetUp();
    }
}

void PageWindow::showRolledRow(const std::string& row)
{
    page_remove_first_row();
    page_append_row(row.c_str());
}

void PageWindow::showDrawing()
{
    page_set_drawing(model_.running(), mainFormDescription().tickMilliseconds);
}

void PageWindow::optionChosen(std::string_view option)
{
    const auto* chosen = std::find(kKindOptions.begin(), kKindOptions.end(), option);
    model_.chooseKind(static_cast<IntervalKind>(chosen - kKindOptions.begin()));
    rememberSetUp();
}

void PageWindow::buttonPressed(std::string_view button)
{
    if (button == "ShowNumbersButton") {
        model_.showNumbers();
    } else {
        model_.pause();
    }
    rememberSetUp();
}

void PageWindow::boundEdited(std::string_view field, std::string text, bool focused)
{
    const auto* edited = std::find(kBoundFields.begin(), kBoundFields.end(), field);
    model_.editBound(static_cast<int>(edited - kBoundFields.begin()), std::move(text), focused);
    rememberSetUp();
}

void PageWindow::share()
{
    const std::string query = model_.share();
    rememberSetUp();
    const std::string page = takenText(page_address());
    const std::string address = sharedAddress(page, query);
    // No code for a page that no phone can open.
    std::optional<QrCode> code;
    if (isWebAddress(page)) {
        code.emplace(address, kCodeCorrection);
    }
    const auto text = [this](Text shown) { return terminated(model_.translated(shown)); };
    page_show_share(address.c_str(), code ? "" : text(kShareFromFile).c_str(), text(kShareTool).c_str(),
                    text(kShareCodeName).c_str(), text(kShareCopy).c_str(), text(kShareClose).c_str(),
                    code ? code->modules().data() : nullptr, code ? code->side() : 0, kCodeQuietZone);
}

void PageWindow::rememberSetUp()
{
    std::string query = model_.setUpQuery();
    if (query != rememberedSetUp_) {
        page_replace_address(withSetUp(takenText(page_address_query()), query).c_str());
        rememberedSetUp_ = std::move(query);
    }
}

void PageWindow::showFailure()
{
    page_show_failure("FailureLine", terminated(model_.failure()).c_str(), packed(mainFormDescription().failureColour));
}

}  // namespace vornalit
