#include "form/build_settings.h"
#include "ui/application_language.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace {

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Numeric intervals shown with pseudo-random numbers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("language"),
                      QStringLiteral("Shows the window in the language of CODE (bg, en) instead of the system's."),
                      QStringLiteral("CODE")});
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

void holdWhileOpening(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages() << message;
        return;
    }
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
    QApplication application(argc, argv);
    qInstallMessageHandler(usual);
    for (const QString& message : std::as_const(heldMessages())) {
        qWarning("%s", qPrintable(message));
    }
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application);

    QGuiApplication::setDesktopFileName(QString::fromLatin1(vornalit::kDesktopEntryName));
    const QString asked = parser.isSet(QStringLiteral("language")) ? parser.value(QStringLiteral("language")) : QString();
    const vornalit::Language& language = vornalit::chosenLanguage(asked, QLocale::system().uiLanguages());
    vornalit::useLanguage(language);
    vornalit::MainForm form(language);
    form.show();
    form.activateWindow();  // where no window manager gives it the keyboard, as on a board's kiosk
    return QApplication::exec();
}
