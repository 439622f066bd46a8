#pragma once

#include "form/language.h"
#include "form/main_form_handlers.h"

#include <string>
#include <string_view>

namespace vornalit {

// The window as a web page. Its controls are elements of the page, made and changed through the
// functions of page_library.js; the window's handlers and every tick run here, in C++, and work
// on the page's own fields and list (the page is the TickHost, as the desktop window is).
class PageWindow final : public FormControls {
public:
    // Builds the page's window from the window description, in the reader's language, set up as
    // the presets in its address say.
    PageWindow();

    // Once the window has loaded: the focus goes to the task statement.
    void show();

    MainFormHandlers& handlers();

    // Every text of the page in the language of the code given, the original for an unknown one;
    // the kind, the bounds, the rows and the drawing stay as they are.
    void setLanguage(std::string_view code);

    // The address names the window's set-up once it differs from the set-up at the start, so that
    // a copy of the address or a reload sets up the same window; called after every event that may
    // change it.
    void rememberSetUp();

    std::string GetBoundText(int field) const override;
    void SetBoundText(int field, const std::string& text) override;
    void RemoveFirstRow() override;
    void AppendRow(const std::string& text) override;

    DecimalMark decimalMark() const override;
    bool boundBeingEdited() const override;
    void setCaption(std::string_view name, Text caption) override;
    void setControlVisible(std::string_view name, bool visible) override;
    void selectOption(int index) override;
    void showPictureOf(int index) override;
    void setDrawing(bool enabled) override;
    void showFailure(Text message) override;

private:
    void showLanguage();
    std::string setUpQuery() const;

    const Language* language_;
    MainFormHandlers handlers_;
    bool drawing_ = true;
    std::string rememberedSetUp_;  // empty until the window shows
};

}  // namespace vornalit
