// Prints what the page's file carries before any script runs: the window's caption, its title,
// and then, a language a line, the language's code and its messages, separated by tabs: for a
// browser without scripts, for one without WebAssembly, for a site that forbids either, and for a
// copy saved as one file.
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
                  << language.translate(kNoWebAssembly) << '\t' << language.translate(kBlockedByPolicy) << '\t'
                  << language.translate(kSavedAsOneFile) << '\n';
    }
    return std::cout.good() ? 0 : 1;
}
