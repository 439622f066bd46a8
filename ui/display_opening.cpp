#include "ui/display_opening.h"

#include <QStringList>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace vornalit {

namespace {

// While the display is opened, Qt's messages are held back: where it cannot be opened Qt ends in
// an abort with advice for developers, and the program says in one line what failed instead.
QStringList& heldMessages()
{
    static QStringList messages;
    return messages;
}

// The language in which a display that cannot be opened is named.
const Language*& languageOfFailure()
{
    static const Language* language = nullptr;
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

// Qt's notice that it takes its own default runtime folder, where the session sets none (under su,
// ssh or cron), names no fault of the start.
bool isRuntimeFolderNotice(const QString& message)
{
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type != QtFatalMsg) {
        if (!isRuntimeFolderNotice(message)) {
            heldMessages() << message;
        }
        return;
    }
    releaseStderr(false);
    const QString reason = heldMessages().isEmpty() ? message : heldMessages().constFirst();
    // TRANSLATORS: the one line on stderr where the program finds no display: %1 is Qt's reason, in English.
    const Text cannotOpen = translatable("Command line", "дисплеят не може да бъде отворен: %1");
    std::fprintf(stderr, "vornalit: %s\n", languageOfFailure()->filled(cannotOpen, {reason.toStdString()}).c_str());
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const Language& language)
{
    languageOfFailure() = &language;
    const QtMessageHandler usual = qInstallMessageHandler(holdWhileOpening);
    holdStderr();
    auto application = std::make_unique<QApplication>(argc, argv);
    releaseStderr(true);
    qInstallMessageHandler(usual);
    for (const QString& message : std::as_const(heldMessages())) {
        qWarning("%s", qPrintable(message));
    }
    return application;
}

}  // namespace vornalit
