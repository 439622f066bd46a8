#include "form/build_settings.h"
#include "form/presets.h"
#include "form/window_description.h"
#include "form/zoom.h"
#include "ui/application_language.h"
#include "ui/main_form.h"
#include "ui/screen_fitting.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

// The presets that an option gives, by the same names as the page's address; --lower is another
// name of --bound, whose values come under its first name.
constexpr std::array<const char*, 4> kPresetOptions = {"kind", "bound", "upper", "seed"};

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Numeric intervals shown with pseudo-random numbers."));
    parser.addHelpOption();
    parser.addVersionOption();
    QStringList known;
    for (const vornalit::Language& language : vornalit::languages()) {
        known << vornalit::codeOf(language);
    }
    parser.addOption({QStringLiteral("language"),
                      QStringLiteral("Shows the window in the language of CODE (%1) instead of the system's.")
                          .arg(known.join(QLatin1String(", "))),
                      QStringLiteral("CODE")});
    parser.addOption({QStringLiteral("kind"),
                      QStringLiteral("Starts with the kind of interval KIND: below, above, between or outside."),
                      QStringLiteral("KIND")});
    const auto boundField = [](const char* name) {
        const vornalit::ControlDescription& field = vornalit::describedControl(name);
        return QStringLiteral("(at most %1 characters) instead of %2")
            .arg(field.typingLimit)
            .arg(QString::fromUtf8(field.caption.original.data(), static_cast<qsizetype>(field.caption.original.size())));
    };
    parser.addOption({{QStringLiteral("bound"), QStringLiteral("lower")},
                      QStringLiteral("Starts with TEXT in the first bound field %1.").arg(boundField("Text2(0)")),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("upper"),
                      QStringLiteral("Starts with TEXT in the second bound field %1.").arg(boundField("Text2(1)")),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("seed"),
                      QStringLiteral("Draws from the seed N (a whole number) instead of the clock, so that every "
                                     "device set up alike draws the same numbers."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("paused"), QStringLiteral("Starts paused: the numbers roll once the start button is pressed.")});
    QStringList steps;
    for (const double step : vornalit::kZoomSteps) {
        steps << QString::number(std::lround(step * 100));
    }
    parser.addOption({QStringLiteral("zoom"),
                      QStringLiteral("Opens the window at PERCENT of its size: %1, as far as the screen has room.")
                          .arg(steps.join(QLatin1String(", "))),
                      QStringLiteral("PERCENT")});
    parser.addOption({QStringLiteral("full-screen"), QStringLiteral("Opens the window full screen.")});
}

// One line on stderr for what the command line got wrong; the program goes on without it.
void complain(const QString& what, const char* consequence = "its default stands")
{
    std::fprintf(stderr, "vornalit: %s; %s\n", qPrintable(what), consequence);
}

vornalit::Presets presetsOf(const QCommandLineParser& parser)
{
    std::vector<vornalit::GivenPreset> given;
    for (const char* name : kPresetOptions) {
        for (const QString& value : parser.values(QString::fromLatin1(name))) {
            given.emplace_back(name, value.toStdString());
        }
    }
    if (parser.isSet(QStringLiteral("paused"))) {
        given.emplace_back("paused", "1");
    }
    std::vector<std::string> complaints;
    vornalit::Presets presets = vornalit::readPresets(given, complaints);
    for (const std::string& complaint : complaints) {
        complain(QString::fromStdString(complaint));
    }
    return presets;
}

// The zoom step that --zoom names, the normal size where it names none of them.
double zoomOf(const QCommandLineParser& parser)
{
    const QStringList values = parser.values(QStringLiteral("zoom"));
    if (values.isEmpty()) {
        return 1.0;
    }
    bool whole = false;
    const int percent = values.constFirst().toInt(&whole);
    const auto* step = std::find(vornalit::kZoomSteps.begin(), vornalit::kZoomSteps.end(), percent / 100.0);
    if (values.size() > 1 || !whole || step == vornalit::kZoomSteps.end()) {
        complain(QStringLiteral("--zoom takes one of the zoom steps, not %1")
                     .arg(QString::fromStdString(vornalit::quoted(values.join(QLatin1Char(' ')).toStdString()))));
        return 1.0;
    }
    return *step;
}

// --help and --version are answered before the display is opened, so that they need none. The
// options of Qt's own (-platform and the like) are read once the application has taken them.
void answerHelpAndVersion(int argc, char** argv)
{
    int count = argc;
    const QCoreApplication reading(count, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp();
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
}

// While the display is opened, Qt's messages are held back: where it cannot be opened Qt ends in
// an abort with advice for developers, and the program says in one line what failed instead.
QStringList& heldMessages()
{
    static QStringList messages;
    return messages;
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
    std::fprintf(stderr, "vornalit: cannot open the display: %s\n", qPrintable(reason));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("vornalit"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vornalit::kVersion));
    answerHelpAndVersion(argc, argv);

    const QtMessageHandler usual = qInstallMessageHandler(holdWhileOpening);
    holdStderr();
    QApplication application(argc, argv);
    releaseStderr(true);
    qInstallMessageHandler(usual);
    for (const QString& message : std::as_const(heldMessages())) {
        qWarning("%s", qPrintable(message));
    }
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        for (const QString& unknown : parser.unknownOptionNames()) {
            complain(QStringLiteral("there is no option %1").arg(QString::fromStdString(vornalit::quoted(unknown.toStdString()))),
                     "it is left out");
        }
        if (parser.unknownOptionNames().isEmpty()) {
            complain(parser.errorText(), "it is left out");  // a value missing after an option's name
        }
    }

    QGuiApplication::setDesktopFileName(QString::fromLatin1(vornalit::kDesktopEntryName));
    const QString asked = parser.isSet(QStringLiteral("language")) ? parser.value(QStringLiteral("language")) : QString();
    const vornalit::Language& language = vornalit::chosenLanguage(asked, QLocale::system().uiLanguages());
    vornalit::useLanguage(language);
    vornalit::MainForm form(language, presetsOf(parser));
    form.show();
    form.activateWindow();  // where no window manager gives it the keyboard, as on a board's kiosk
    // A step that the screen has no room for opens at the largest that fits.
    const double zoom = zoomOf(parser);
    for (double before = 0.0; form.fitting().zoom() < zoom && form.fitting().zoom() != before;) {
        before = form.fitting().zoom();
        form.fitting().zoomIn();
    }
    if (parser.isSet(QStringLiteral("full-screen"))) {
        form.fitting().toggleFullScreen();
    }
    return QApplication::exec();
}
