// The page's entry points: the start, which builds the window and runs its Load, and the events
// that the page's script passes on to the window's handlers.
#include "web/page_window.h"

#include <emscripten/emscripten.h>

namespace {

vornalit::PageWindow& window()
{
    static vornalit::PageWindow page;
    return page;
}

}  // namespace

extern "C" {

// After each event that may change the set-up the address follows it; a tick changes it only by
// writing the bounds back, which the window follows itself.
EMSCRIPTEN_KEEPALIVE void vornalit_option_click(int index)
{
    window().handlers().Option1Click(index);
    window().rememberSetUp();
}

EMSCRIPTEN_KEEPALIVE void vornalit_command_click(int index)
{
    window().handlers().Command1Click(index);
    window().rememberSetUp();
}

EMSCRIPTEN_KEEPALIVE void vornalit_timer_tick()
{
    window().handlers().Timer1Tick();
}

EMSCRIPTEN_KEEPALIVE void vornalit_choose_language(const char* code)
{
    window().setLanguage(code);
    window().rememberSetUp();
}

EMSCRIPTEN_KEEPALIVE void vornalit_bound_edited()
{
    window().rememberSetUp();
}

}

int main()
{
    window().handlers().Load();
    window().show();
    return 0;
}
