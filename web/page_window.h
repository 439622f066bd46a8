#pragma once

#include "form/window_model.h"
#include "form/window_view.h"

#include <string>
#include <string_view>

namespace vornalit {

// The window as a web page. Its controls are elements of the page, made and changed through the
// functions of its JavaScript libraries (page_elements.js), which pass what the reader does on to
// the window's model; this draws what the model says changed.
class PageWindow final : public WindowView {
public:
    // Builds the page's window from the window description, in the reader's language, set up as
    // the presets in its address say.
    PageWindow();

    // Starts the window; once it has loaded, the focus goes to the task statement.
    void start();

    WindowModel& model();

    // Every text of the page in the language of the code given, the original for an unknown one;
    // the kind, the bounds, the rows and the drawing stay as they are. These and the reader's
    // doings below bring the address up to date.
    void chooseLanguage(std::string_view code);

    // What the reader did, by the name of the control.
    void optionChosen(std::string_view option);
    void buttonPressed(std::string_view button);
    void boundEdited(std::string_view field, std::string text, bool focused);
    // The share tool over the window: the window starts its sequence again, paused, from the seed
    // that the page's address, shared as a code, carries.
    void share();

    void showKind() override;
    void showBoundText(int field) override;
    void showRolledRow(const std::string& row) override;
    void showDrawing() override;
    void showFailure() override;
    void showLanguage() override;

private:
    explicit PageWindow(const std::string& wantedLanguages);
    PageWindow(const Presets& presets, const std::string& wantedLanguages);
    void showPageTexts();
    // The address names the window's set-up once it differs from the set-up at the start, so that
    // a copy of the address or a reload sets up the same window; called after every event that may
    // change it.
    void rememberSetUp();

    WindowModel model_;
    std::string rememberedSetUp_;  // empty until the window shows
};

}  // namespace vornalit
