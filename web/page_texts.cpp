// Prints what the page's file carries before any script runs: the window's caption, its title,
// and then, a language a line, the language's code, the messages for a browser without scripts
// and for one without WebAssembly, separated by tabs.
#include "web/page_texts.h"
#include "form/build_settings.h"
#include "form/language.h"
#include "form/window_description.h"

#include <iostream>

int main()
{
    using namespace vornalit;
    std::cout << windowCaption(kWebAddress, originalLanguage()) << '\n';
    for (const Language& language : languages()) {
        std::cout << language.code() << '\t' << language.translate(kScriptsOff) << '\t'
                  << language.translate(kNoWebAssembly) << '\n';
    }
    return std::cout.good() ? 0 : 1;
}
