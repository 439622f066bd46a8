// The page's entry points: the start, which builds the window and starts it, and the events that
// the page's script passes on to the window's model.
#include "form/bound_typing.h"
#include "web/page_window.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

vornalit::PageWindow& window()
{
    static vornalit::PageWindow page;
    return page;
}

}  // namespace

extern "C" {

// The reader's doings, by the names of the controls; after each that may change the set-up the
// address follows it. A tick changes it only by writing the bounds back, which the window follows
// itself.
EMSCRIPTEN_KEEPALIVE void vornalit_option_chosen(const char* option)
{
    window().optionChosen(option);
}

EMSCRIPTEN_KEEPALIVE void vornalit_button_pressed(const char* button)
{
    window().buttonPressed(button);
}

EMSCRIPTEN_KEEPALIVE void vornalit_tick()
{
    window().model().tick();
}

EMSCRIPTEN_KEEPALIVE void vornalit_choose_language(const char* code)
{
    window().chooseLanguage(code);
}

EMSCRIPTEN_KEEPALIVE void vornalit_bound_edited(const char* field, const char* text, bool focused)
{
    window().boundEdited(field, text, focused);
}

EMSCRIPTEN_KEEPALIVE void vornalit_share()
{
    window().share();
}

EMSCRIPTEN_KEEPALIVE void vornalit_editing_ended()
{
    window().model().endEditing();
}

// What an edit puts into a bound field, cleaned; the text stays until the next call.
EMSCRIPTEN_KEEPALIVE const char* vornalit_cleaned_insert(const char* inserted)
{
    static std::string cleaned;
    cleaned = vornalit::cleanedInsert(inserted);
    return cleaned.c_str();
}
}

int main()
{
    window().start();
    return 0;
}
