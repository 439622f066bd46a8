#include "form/build_settings.h"
#include "form/language.h"
#include "ui/application_language.h"
#include "ui/command_line.h"
#include "ui/display_opening.h"
#include "ui/main_form.h"
#include "ui/screen_fitting.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// One line on stderr for what the command line got wrong, ended by what the program does
// instead; the program goes on without it.
void complain(const QString& line)
{
    std::fprintf(stderr, "vornalit: %s\n", qPrintable(line));
}

// The command line, read before the display is opened, so that --help and --version need none.
vornalit::CommandLine commandLineAnsweringHelpAndVersion(int argc, char** argv)
{
    int count = argc;
    const QCoreApplication reading(count, argv);
    vornalit::CommandLine commandLine = vornalit::readCommandLine(QCoreApplication::arguments(),
                                                                  QLocale::system().uiLanguages());
    if (commandLine.help || commandLine.version) {
        vornalit::useLanguage(*commandLine.language);
        if (commandLine.help) {
            vornalit::showHelp(commandLine);
        }
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        std::exit(EXIT_SUCCESS);
    }
    return commandLine;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("vornalit"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vornalit::kVersion));
    const vornalit::CommandLine commandLine = commandLineAnsweringHelpAndVersion(argc, argv);
    const vornalit::Language& language = *commandLine.language;

    const std::unique_ptr<QApplication> application = vornalit::openDisplay(argc, argv, language);
    vornalit::useLanguage(language);
    for (const QString& line : commandLine.complaints) {
        complain(line);
    }

    QGuiApplication::setDesktopFileName(QString::fromLatin1(vornalit::kDesktopEntryName));
    vornalit::MainForm form(language, commandLine.presets);
    form.setPageAddress(commandLine.pageAddress);
    form.show();
    form.activateWindow();  // where no window manager gives it the keyboard, as on a board's kiosk
    // A step that the screen has no room for opens at the largest that fits.
    for (double before = 0.0; form.fitting().zoom() < commandLine.zoom && form.fitting().zoom() != before;) {
        before = form.fitting().zoom();
        form.fitting().zoomIn();
    }
    if (commandLine.fullScreen) {
        form.fitting().toggleFullScreen();
    }
    if (commandLine.share) {
        form.share();
    }
    return QApplication::exec();
}
