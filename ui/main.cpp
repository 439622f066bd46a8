#include "form/build_settings.h"
#include "form/language.h"
#include "ui/application_language.h"
#include "ui/command_line.h"
#include "ui/main_form.h"
#include "ui/screen_fitting.h"

#include <QApplication>
#include <QLocale>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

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

// While the display is opened, Qt's messages are held back: where it cannot be opened Qt ends in
// an abort with advice for developers, and the program says in one line what failed instead.
QStringList& heldMessages()
{
    static QStringList messages;
    return messages;
}

// The language in which a display that cannot be opened is named.
const vornalit::Language*& languageOfFailure()
{
    static const vornalit::Language* language = nullptr;
    return language;
}

// The libraries under Qt write to stderr themselves while the display is opened (libwayland names
// a missing XDG_RUNTIME_DIR before Qt fails), so stderr is held in a file meanwhile.
struct HeldStderr {
    std::FILE* file = nullptr;
    int original = -1;
};

HeldStderr& heldStderr()
{
    static HeldStderr held;
    return held;
}

void holdStderr()
{
    HeldStderr& held = heldStderr();
    std::fflush(stderr);
    held.file = std::tmpfile();
    held.original = held.file != nullptr ? dup(STDERR_FILENO) : -1;
    if (held.original < 0 || dup2(fileno(held.file), STDERR_FILENO) < 0) {
        held.original = -1;
    }
}

// stderr as it was, with what was written to it meanwhile where that is passed on.
void releaseStderr(bool passOn)
{
    HeldStderr& held = heldStderr();
    if (held.original < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(held.original, STDERR_FILENO);
    close(held.original);
    held.original = -1;
    std::rewind(held.file);
    std::array<char, 4096> chunk{};
    for (std::size_t read = 0; passOn && (read = std::fread(chunk.data(), 1, chunk.size(), held.file)) > 0;) {
        std::fwrite(chunk.data(), 1, read, stderr);
    }
    std::fclose(held.file);
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages() << message;
        return;
    }
    releaseStderr(false);
    const QString reason = heldMessages().isEmpty() ? message : heldMessages().constFirst();
    // TRANSLATORS: the one line on stderr where the program finds no display: %1 is Qt's reason, in English.
    const vornalit::Text cannotOpen = vornalit::translatable("Command line", "дисплеят не може да бъде отворен: %1");
    complain(QString::fromStdString(languageOfFailure()->filled(cannotOpen, {reason.toStdString()})));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("vornalit"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vornalit::kVersion));
    const vornalit::CommandLine commandLine = commandLineAnsweringHelpAndVersion(argc, argv);
    const vornalit::Language& language = *commandLine.language;

    languageOfFailure() = &language;
    const QtMessageHandler usual = qInstallMessageHandler(holdWhileOpening);
    holdStderr();
    QApplication application(argc, argv);
    releaseStderr(true);
    qInstallMessageHandler(usual);
    for (const QString& message : std::as_const(heldMessages())) {
        qWarning("%s", qPrintable(message));
    }
    vornalit::useLanguage(language);
    for (const QString& line : commandLine.complaints) {
        complain(line);
    }

    QGuiApplication::setDesktopFileName(QString::fromLatin1(vornalit::kDesktopEntryName));
    vornalit::MainForm form(language, commandLine.presets);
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
    return QApplication::exec();
}
