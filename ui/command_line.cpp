#include "ui/command_line.h"

#include "form/build_settings.h"
#include "form/share_texts.h"
#include "form/window_description.h"
#include "form/zoom.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornalit {

namespace {

// The options that Qt takes itself, with one dash or two, and whether a value follows them.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array kQtOptions = {
    QtOption{"platform", true},      QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true}, QtOption{"plugin", true},
    QtOption{"qmljsdebugger", true}, QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},   QtOption{"qwindowtitle", true},
    QtOption{"session", true},       QtOption{"display", true},
    QtOption{"geometry", true},      QtOption{"style", true},
    QtOption{"stylesheet", true},    QtOption{"reverse", false},
    QtOption{"widgetcount", false},  QtOption{"nograb", false},
    QtOption{"dograb", false},       QtOption{"sync", false},
};

// The Qt option that the argument is, if any: "-style", "--style=fusion".
const QtOption* qtOptionOf(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-'))) {
        return nullptr;
    }
    const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
    const auto* found = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                     [&word](const QtOption& option) { return word == QLatin1String(option.name); });
    return found != kQtOptions.end() ? found : nullptr;
}

// A word after one dash that is none of Qt's options is no option of the program's either: read as
// one-letter options, "-kind=above" would ask for the version (its "v").
bool isSingleDashWord(const QString& argument)
{
    return argument.size() > 2 && argument.startsWith(QLatin1Char('-')) && argument[1] != QLatin1Char('-');
}

// The texts of the command line come in the window's language, from the same catalogues. The
// names of the options and of their values (CODE, KIND) stay as they are in every language.
QString filled(const Language& language, Text pattern, std::initializer_list<std::string_view> values = {})
{
    return QString::fromStdString(language.filled(pattern, values));
}

// The presets that an option gives, by the same names as the page's address; --lower is another
// name of --bound.
constexpr std::array<std::string_view, 6> kPresetOptions = {"language", "kind", "bound", "lower", "upper", "seed"};

void describeOptions(QCommandLineParser& parser, const Language& language)
{
    // Each text stays on the line of its comment, which xgettext gives its translators.
    // clang-format off
    // TRANSLATORS: the first line of --help, under "Usage:": what the program is.
    const Text description = translatable("Command line", "Числови интервали, показани с псевдослучайни числа.");
    // TRANSLATORS: --help on the option --language=CODE; %1 lists the codes of the languages there are. CODE stays as it is.
    const Text languageHelp = translatable("Command line", "Показва прозореца на езика CODE (%1) вместо на този на системата.");
    // TRANSLATORS: --help on the option --kind=KIND. KIND, below, above, between and outside stay as they are.
    const Text kindHelp = translatable("Command line", "Започва с вида интервал KIND: below, above, between или outside.");
    // TRANSLATORS: --help on the option --bound=TEXT: %1 is the number of characters that the field takes, %2 its text at the start. TEXT stays as it is.
    const Text boundHelp = translatable("Command line", "Започва с TEXT в първото поле за граница (най-много %1 знака) вместо с %2.");
    // TRANSLATORS: --help on the option --upper=TEXT: %1 is the number of characters that the field takes, %2 its text at the start. TEXT stays as it is.
    const Text upperHelp = translatable("Command line", "Започва с TEXT във второто поле за граница (най-много %1 знака) вместо с %2.");
    // TRANSLATORS: --help on the option --seed=N. N stays as it is.
    const Text seedHelp = translatable("Command line", "Тегли числата от N (цяло число) вместо от часовника, така че всички устройства, настроени еднакво, теглят едни и същи числа.");
    // TRANSLATORS: --help on the option --paused: %1 is the caption of the button that starts the numbers, as the window shows it.
    const Text pausedHelp = translatable("Command line", "Започва на пауза: числата тръгват, щом бъде натиснат бутонът „%1“.");
    // TRANSLATORS: --help on the option --zoom=PERCENT: %1 lists the zoom steps. PERCENT stays as it is.
    const Text zoomHelp = translatable("Command line", "Отваря прозореца с PERCENT от размера му (%1), доколкото екранът има място.");
    // TRANSLATORS: --help on the option --full-screen.
    const Text fullScreenHelp = translatable("Command line", "Отваря прозореца на цял екран.");
    // TRANSLATORS: --help on the option --share (also Ctrl+L in the window): %1 is the tool's title, as the window shows it.
    const Text shareHelp = translatable("Command line", "Отваря „%1“: кода, който телефоните сканират, за да отворят урока.");
    // TRANSLATORS: --help on the option --page-address=URL: %1 is the address set when the program was built. URL stays as it is.
    const Text pageAddressHelp = translatable("Command line", "Споделя уеб страницата на URL (http: или https:) вместо на %1.");
    // clang-format on

    const auto boundField = [&language](const char* name, Text help) {
        const ControlDescription& field = describedControl(name);
        return filled(language, help, {std::to_string(field.typingLimit), language.translate(field.caption)});
    };
    std::string steps;
    for (const double step : kZoomSteps) {
        steps += (steps.empty() ? "" : ", ") + std::to_string(std::lround(step * 100));
    }
    parser.setApplicationDescription(filled(language, description));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {QStringLiteral("language"), filled(language, languageHelp, {languageCodes()}), QStringLiteral("CODE")});
    parser.addOption({QStringLiteral("kind"), filled(language, kindHelp), QStringLiteral("KIND")});
    parser.addOption({{QStringLiteral("bound"), QStringLiteral("lower")},
                      boundField("LowerBound", boundHelp),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("upper"), boundField("UpperBound", upperHelp), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("seed"), filled(language, seedHelp), QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("paused"),
         filled(language, pausedHelp, {language.translate(describedControl("ShowNumbersButton").caption)})});
    parser.addOption({QStringLiteral("zoom"), filled(language, zoomHelp, {steps}), QStringLiteral("PERCENT")});
    parser.addOption({QStringLiteral("full-screen"), filled(language, fullScreenHelp)});
    parser.addOption({QStringLiteral("share"), filled(language, shareHelp, {language.translate(kShareTool)})});
    parser.addOption(
        {QStringLiteral("page-address"), filled(language, pageAddressHelp, {kPageAddress}), QStringLiteral("URL")});
}

// The page's web address that the share tool gives: --page-address, else the one set at build time;
// empty where the one given is no web address, which is named.
std::string pageAddressOf(const QCommandLineParser& parser, const Language& language, QStringList& complaints)
{
    const QStringList values = parser.values(QStringLiteral("page-address"));
    if (values.isEmpty()) {
        return kPageAddress;
    }
    std::string given = values.last().toStdString();
    if (isWebAddress(given)) {
        return given;
    }
    // TRANSLATORS: a line on stderr about the option --page-address=URL: %1 is the value given, in quotes.
    const Text notWeb = translatable("Command line", "--page-address приема уеб адрес (http: или https:), а не %1");
    complaints << filled(language, notWeb, {quoted(given)});
    return {};
}

// TRANSLATORS: ends a line on stderr about an option that the program does not take: %1 says what is wrong with it.
constexpr Text kLeftOut = translatable("Command line", "%1; пропуска се");

// The zoom step that --zoom names, the normal size where it names none of them.
double zoomOf(const QCommandLineParser& parser, const Language& language, QStringList& complaints)
{
    const QStringList values = parser.values(QStringLiteral("zoom"));
    if (values.isEmpty()) {
        return 1.0;
    }
    bool whole = false;
    const int percent = values.constFirst().toInt(&whole);
    const auto* step = std::find(kZoomSteps.begin(), kZoomSteps.end(), percent / 100.0);
    if (values.size() > 1 || !whole || step == kZoomSteps.end()) {
        // TRANSLATORS: a line on stderr about the option --zoom=PERCENT: %1 is the value given, in quotes.
        const Text wrong = translatable("Command line", "--zoom приема една от стъпките на мащаба, а не %1");
        complaints << filled(language, kDefaultStands,
                             {language.filled(wrong, {quoted(values.join(QLatin1Char(' ')).toStdString())})});
        return 1.0;
    }
    return *step;
}

// What the arguments give wrongly, which the program names in the language once it is known and
// leaves out: no option of its own (a word after one dash), a value for an option that takes none
// ("--paused=1"), an option that takes a value given none at the end. Qt's parser would take the
// latter two, or word them in its own way.
struct Misgiven {
    QStringList unknown;
    QStringList withValue;
    QStringList withoutValue;
};

// The options that take a value, and those that take none, by all their names.
constexpr std::array<std::string_view, 8> kValueOptions = {"language", "kind", "bound", "lower",
                                                           "upper",    "seed", "zoom",  "page-address"};
constexpr std::array<std::string_view, 6> kFlagOptions = {"paused", "full-screen", "share",
                                                          "help",   "help-all",    "version"};

bool isIn(std::span<const std::string_view> names, const QString& name)
{
    return std::any_of(names.begin(), names.end(), [&name](std::string_view known) {
        return name == QLatin1String(known.data(), static_cast<qsizetype>(known.size()));
    });
}

// The program's own arguments, for Qt's parser: without Qt's options and their values, and
// without what is misgiven.
QStringList ownArguments(const QStringList& arguments, Misgiven& misgiven)
{
    QStringList kept;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (argument == QLatin1String("--")) {
            kept << arguments.mid(at);
            break;
        }
        const QtOption* qtOption = at > 0 ? qtOptionOf(argument) : nullptr;
        const QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(2).section(QLatin1Char('='), 0, 0)
                                                                      : QString();
        const bool withValue = argument.contains(QLatin1Char('='));
        if (qtOption != nullptr) {
            at += qtOption->takesValue && !withValue ? 1 : 0;
        } else if (at > 0 && isSingleDashWord(argument)) {
            misgiven.unknown << argument;
        } else if (at > 0 && isIn(kFlagOptions, name) && withValue) {
            misgiven.withValue << argument.section(QLatin1Char('='), 0, 0);
        } else if (at > 0 && isIn(kValueOptions, name) && !withValue && at + 1 == arguments.size()) {
            misgiven.withoutValue << argument;
        } else {
            kept << argument;
        }
    }
    return kept;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, const QStringList& systemLanguages)
{
    QCommandLineParser parser;
    describeOptions(parser, originalLanguage());
    Misgiven misgiven;
    const bool parsed = parser.parse(ownArguments(arguments, misgiven));
    misgiven.unknown << parser.unknownOptionNames();

    // The presets by the names that they were given under, in their order: --bound and --lower are
    // one option to the parser, whose values come in the order given.
    std::vector<GivenPreset> given;
    std::map<QString, qsizetype> taken;
    for (const QString& name : parser.optionNames()) {
        if (isIn(kPresetOptions, name)) {
            const QStringList values = parser.values(name);
            qsizetype& next = taken[name == QLatin1String("lower") ? QStringLiteral("bound") : name];
            if (next < values.size()) {
                given.emplace_back(name.toStdString(), values[next++].toStdString());
            }
        }
    }
    if (parser.isSet(QStringLiteral("paused"))) {
        given.emplace_back("paused", "1");
    }
    CommandLine commandLine;
    std::vector<std::string> complaints;
    const std::string wanted = systemLanguages.join(QLatin1Char(',')).toStdString();
    commandLine.presets = readPresets(given, wanted, complaints);
    const Language& language = windowLanguage(commandLine.presets, wanted);
    commandLine.language = &language;
    for (const QString& option : std::as_const(misgiven.unknown)) {
        // TRANSLATORS: a line on stderr: %1 is an option given that the program does not have, in quotes.
        const Text noOption = translatable("Command line", "няма опция %1");
        commandLine.complaints << filled(language, kLeftOut,
                                         {language.filled(noOption, {quoted(option.toStdString())})});
    }
    for (const QString& option : std::as_const(misgiven.withValue)) {
        // TRANSLATORS: a line on stderr: %1 is an option given with a value that it does not take, as given (--paused).
        const Text noValue = translatable("Command line", "опцията %1 не приема стойност");
        commandLine.complaints << filled(language, kLeftOut,
                                         {language.filled(noValue, {quoted(option.toStdString())})});
    }
    for (const QString& option : std::as_const(misgiven.withoutValue)) {
        // TRANSLATORS: a line on stderr: %1 is an option given without the value that it takes, as given (--kind).
        const Text needsValue = translatable("Command line", "опцията %1 иска стойност");
        commandLine.complaints << filled(language, kLeftOut,
                                         {language.filled(needsValue, {quoted(option.toStdString())})});
    }
    for (const QString& stray : parser.positionalArguments()) {
        // TRANSLATORS: a line on stderr: %1 is an argument given that is no option, in quotes.
        const Text strayArgument = translatable("Command line", "%1 не е опция");
        commandLine.complaints << filled(language, kLeftOut,
                                         {language.filled(strayArgument, {quoted(stray.toStdString())})});
    }
    if (!parsed && parser.unknownOptionNames().isEmpty()) {
        // What else the parser refuses, in Qt's words.
        commandLine.complaints << filled(language, kLeftOut, {parser.errorText().toStdString()});
    }
    for (const std::string& complaint : complaints) {
        commandLine.complaints << filled(language, kDefaultStands, {complaint});
    }
    commandLine.zoom = zoomOf(parser, language, commandLine.complaints);
    commandLine.fullScreen = parser.isSet(QStringLiteral("full-screen"));
    commandLine.share = parser.isSet(QStringLiteral("share"));
    commandLine.pageAddress = pageAddressOf(parser, language, commandLine.complaints);
    commandLine.help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    commandLine.version = parser.isSet(QStringLiteral("version"));
    return commandLine;
}

void showHelp(const CommandLine& commandLine)
{
    QCommandLineParser parser;
    describeOptions(parser, *commandLine.language);
    parser.showHelp();
}

}  // namespace vornalit
