#pragma once

#include "form/language.h"
#include "form/presets.h"

#include <QStringList>

#include <string>

namespace vornalit {

// What the command line asks of the program, read once: the window's language, the presets of a
// lesson, its size, the share tool, and whether to answer --help or --version instead. Qt's own options
// (-platform, -reverse, -style, ...) are Qt's, which the application takes itself.
struct CommandLine {
    const Language* language = nullptr;
    Presets presets;
    double zoom = 1.0;
    bool fullScreen = false;
    bool share = false;       // the share tool open at start
    std::string pageAddress;  // the page's web address that the share tool gives, empty for none
    bool help = false;
    bool version = false;
    // One line each for what it got wrong, in the window's language; the program goes on without it.
    QStringList complaints;
};

// The arguments as the program was given them, its own name first, read in the light of the
// system's languages, in order.
CommandLine readCommandLine(const QStringList& arguments, const QStringList& systemLanguages);

// Prints the help in the command line's language, and ends the program.
[[noreturn]] void showHelp(const CommandLine& commandLine);

}  // namespace vornalit
