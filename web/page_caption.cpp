// Prints the window's caption, which the page's file carries as its title before any script runs.
#include "form/build_settings.h"
#include "form/window_description.h"

#include <cstdio>

int main()
{
    return std::puts(vornalit::windowCaption(vornalit::kWebAddress).c_str()) < 0 ? 1 : 0;
}
