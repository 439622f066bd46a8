// Prints what the page's file carries before any script runs, for tools/make_page.py: the window's
// caption, the codes of the languages and, on the next line, the same as BCP 47 writes them (the
// lang attributes' "pt-BR" for pt_BR), and then, one a line, the context and the original of each
// message for a browser that cannot run the page, separated by tabs. The messages are translated
// from the catalogues as the page is made, since the program itself never shows them.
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
        std::cout << language.code() << (&language == &languages().back() ? '\n' : '\t');
    }
    for (const Language& language : languages()) {
        std::cout << languageTag(language) << (&language == &languages().back() ? '\n' : '\t');
    }
    for (const Text message : {kScriptsOff, kNoWebAssembly, kBlockedByPolicy, kSavedAsOneFile}) {
        std::cout << message.context << '\t' << message.original << '\n';
    }
    return std::cout.good() ? 0 : 1;
}
