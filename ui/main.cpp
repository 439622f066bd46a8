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
#include <initializer_list>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

// The presets that an option gives, by the same names as the page's address; --lower is another
// name of --bound, whose values come under its first name.
constexpr std::array<const char*, 4> kPresetOptions = {"kind", "bound", "upper", "seed"};

// The texts of the command line come in the window's language, from the same catalogues. The
// names of the options and of their values (CODE, KIND) stay as they are in every language.
QString filled(const vornalit::Language& language, vornalit::Text pattern, std::initializer_list<std::string_view> values = {})
{
    return QString::fromStdString(language.filled(pattern, values));
}

void describeOptions(QCommandLineParser& parser, const vornalit::Language& language)
{
    using vornalit::translatable;
    // TRANSLATORS: the first line of --help, under "Usage:": what the program is.
    const vornalit::Text description = translatable("Command line", "Числови интервали, показани с псевдослучайни числа.");
    // TRANSLATORS: --help on the option --language=CODE; %1 lists the codes of the languages there are. CODE stays as it is.
    const vornalit::Text languageHelp = translatable("Command line", "Показва прозореца на езика CODE (%1) вместо на този на системата.");
    // TRANSLATORS: --help on the option --kind=KIND. KIND, below, above, between and outside stay as they are.
    const vornalit::Text kindHelp = translatable("Command line", "Започва с вида интервал KIND: below, above, between или outside.");
    // TRANSLATORS: --help on the option --bound=TEXT: %1 is the number of characters that the field takes, %2 its text at the start. TEXT stays as it is.
    const vornalit::Text boundHelp = translatable("Command line", "Започва с TEXT в първото поле за граница (най-много %1 знака) вместо с %2.");
    // TRANSLATORS: --help on the option --upper=TEXT: %1 is the number of characters that the field takes, %2 its text at the start. TEXT stays as it is.
    const vornalit::Text upperHelp = translatable("Command line", "Започва с TEXT във второто поле за граница (най-много %1 знака) вместо с %2.");
    // TRANSLATORS: --help on the option --seed=N. N stays as it is.
    const vornalit::Text seedHelp = translatable("Command line", "Тегли числата от N (цяло число) вместо от часовника, така че всички устройства, настроени еднакво, теглят едни и същи числа.");
    // TRANSLATORS: --help on the option --paused: %1 is the caption of the button that starts the numbers, as the window shows it.
    const vornalit::Text pausedHelp = translatable("Command line", "Започва на пауза: числата тръгват, щом бъде натиснат бутонът „%1“.");
    // TRANSLATORS: --help on the option --zoom=PERCENT: %1 lists the zoom steps. PERCENT stays as it is.
    const vornalit::Text zoomHelp = translatable("Command line", "Отваря прозореца с PERCENT от размера му (%1), доколкото екранът има място.");
    // TRANSLATORS: --help on the option --full-screen.
    const vornalit::Text fullScreenHelp = translatable("Command line", "Отваря прозореца на цял екран.");

    const auto boundField = [&language](const char* name, vornalit::Text help) {
        const vornalit::ControlDescription& field = vornalit::describedControl(name);
        return filled(language, help, {std::to_string(field.typingLimit), language.translate(field.caption)});
    };
    std::string steps;
    for (const double step : vornalit::kZoomSteps) {
        steps += (steps.empty() ? "" : ", ") + std::to_string(std::lround(step * 100));
    }
    parser.setApplicationDescription(filled(language, description));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("language"), filled(language, languageHelp, {vornalit::listedCodes()}), QStringLiteral("CODE")});
    parser.addOption({QStringLiteral("kind"), filled(language, kindHelp), QStringLiteral("KIND")});
    parser.addOption({{QStringLiteral("bound"), QStringLiteral("lower")}, boundField("Text2(0)", boundHelp), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("upper"), boundField("Text2(1)", upperHelp), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("seed"), filled(language, seedHelp), QStringLiteral("N")});
    parser.addOption({QStringLiteral("paused"),
                      filled(language, pausedHelp, {language.translate(vornalit::describedControl("Command1(0)").caption)})});
    parser.addOption({QStringLiteral("zoom"), filled(language, zoomHelp, {steps}), QStringLiteral("PERCENT")});
    parser.addOption({QStringLiteral("full-screen"), filled(language, fullScreenHelp)});
}

// One line on stderr for what the command line got wrong, ended by what the program does
// instead; the program goes on without it.
void complain(const QString& line)
{
    std::fprintf(stderr, "vornalit: %s\n", qPrintable(line));
}

// TRANSLATORS: ends a line on stderr about an option that the program does not take: %1 says what is wrong with it.
constexpr vornalit::Text kLeftOut = vornalit::translatable("Command line", "%1; пропуска се");

vornalit::Presets presetsOf(const QCommandLineParser& parser, const vornalit::Language& language)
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
    vornalit::Presets presets = vornalit::readPresets(given, language, complaints);
    for (const std::string& complaint : complaints) {
        complain(filled(language, vornalit::kDefaultStands, {complaint}));
    }
    return presets;
}

// The zoom step that --zoom names, the normal size where it names none of them.
double zoomOf(const QCommandLineParser& parser, const vornalit::Language& language)
{
    const QStringList values = parser.values(QStringLiteral("zoom"));
    if (values.isEmpty()) {
        return 1.0;
    }
    bool whole = false;
    const int percent = values.constFirst().toInt(&whole);
    const auto* step = std::find(vornalit::kZoomSteps.begin(), vornalit::kZoomSteps.end(), percent / 100.0);
    if (values.size() > 1 || !whole || step == vornalit::kZoomSteps.end()) {
        // TRANSLATORS: a line on stderr about the option --zoom=PERCENT: %1 is the value given, in quotes.
        const vornalit::Text wrong = vornalit::translatable("Command line", "--zoom приема една от стъпките на мащаба, а не %1");
        complain(filled(language, vornalit::kDefaultStands,
                        {language.filled(wrong, {vornalit::quoted(values.join(QLatin1Char(' ')).toStdString())})}));
        return 1.0;
    }
    return *step;
}

// The window's language, from --language or the system's, in which --help and --version are
// answered before the display is opened, so that they need none. The options of Qt's own
// (-platform and the like) are read once the application has taken them.
const vornalit::Language& languageAnsweringHelpAndVersion(int argc, char** argv)
{
    int count = argc;
    const QCoreApplication reading(count, argv);
    QCommandLineParser parser;
    describeOptions(parser, vornalit::originalLanguage());
    parser.parse(QCoreApplication::arguments());
    const QString asked = parser.isSet(QStringLiteral("language")) ? parser.value(QStringLiteral("language")) : QString();
    const vornalit::Language& language = vornalit::chosenLanguage(asked, QLocale::system().uiLanguages());
    vornalit::useLanguage(language);
    QCommandLineParser answering;
    describeOptions(answering, language);
    answering.parse(QCoreApplication::arguments());
    if (answering.isSet(QStringLiteral("help"))) {
        answering.showHelp();
    }
    if (answering.isSet(QStringLiteral("version"))) {
        answering.showVersion();
    }
    return language;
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
    complain(filled(*languageOfFailure(), cannotOpen, {reason.toStdString()}));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("vornalit"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vornalit::kVersion));
    const vornalit::Language& language = languageAnsweringHelpAndVersion(argc, argv);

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
    QCommandLineParser parser;
    describeOptions(parser, language);
    if (!parser.parse(QCoreApplication::arguments())) {
        for (const QString& unknown : parser.unknownOptionNames()) {
            // TRANSLATORS: a line on stderr: %1 is an option given that the program does not have, in quotes.
            const vornalit::Text noOption = vornalit::translatable("Command line", "няма опция %1");
            complain(filled(language, kLeftOut, {language.filled(noOption, {vornalit::quoted(unknown.toStdString())})}));
        }
        if (parser.unknownOptionNames().isEmpty()) {
            complain(filled(language, kLeftOut, {parser.errorText().toStdString()}));  // a value missing after an option's name
        }
    }

    QGuiApplication::setDesktopFileName(QString::fromLatin1(vornalit::kDesktopEntryName));
    vornalit::MainForm form(language, presetsOf(parser, language));
    form.show();
    form.activateWindow();  // where no window manager gives it the keyboard, as on a board's kiosk
    // A step that the screen has no room for opens at the largest that fits.
    const double zoom = zoomOf(parser, language);
    for (double before = 0.0; form.fitting().zoom() < zoom && form.fitting().zoom() != before;) {
        before = form.fitting().zoom();
        form.fitting().zoomIn();
    }
    if (parser.isSet(QStringLiteral("full-screen"))) {
        form.fitting().toggleFullScreen();
    }
    return QApplication::exec();
}
