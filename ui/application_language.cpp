#include "ui/application_language.h"

#include "form/presets.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace vornalit {

QString codeOf(const Language& language)
{
    return QString::fromUtf8(language.code().data(), static_cast<qsizetype>(language.code().size()));
}

std::string listedCodes()
{
    std::string codes;
    for (const Language& language : languages()) {
        codes += (codes.empty() ? "" : ", ") + std::string(language.code());
    }
    return codes;
}

const Language& chosenLanguage(const QString& asked, const QStringList& systemLanguages)
{
    const Language* named = asked.isNull() ? nullptr : languageFor(asked.toStdString());
    if (named != nullptr) {
        return *named;
    }
    const Language& system = preferredLanguage(systemLanguages.join(QLatin1Char(',')).toStdString());
    if (!asked.isNull()) {
        // TRANSLATORS: a line on stderr about --language=CODE: %1 is the code given, in quotes, %2 lists the codes of the languages there are.
        const Text unknown = translatable("Command line", "няма каталог за езика %1; познатите са %2");
        std::fprintf(stderr, "vornalit: %s\n", system.filled(unknown, {quoted(asked.toStdString()), listedCodes()}).c_str());
    }
    return system;
}

void useLanguage(const Language& language)
{
    const QLocale locale(codeOf(language));
    QLocale::setDefault(locale);
    // One translator for Qt's texts, the one of the language last used.
    for (auto* previous : QCoreApplication::instance()->findChildren<QTranslator*>(QStringLiteral("qtbase"))) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    qtTexts->setObjectName(QStringLiteral("qtbase"));
    if (qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
    } else {
        delete qtTexts;
    }
}

}  // namespace vornalit
