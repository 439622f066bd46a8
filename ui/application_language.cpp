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

const Language& chosenLanguage(const QString& asked, const QStringList& systemLanguages)
{
    if (!asked.isNull()) {
        if (const Language* language = languageFor(asked.toStdString())) {
            return *language;
        }
        std::string known;
        for (const Language& language : languages()) {
            known += (known.empty() ? "" : ", ") + std::string(language.code());
        }
        const Language& instead = preferredLanguage(systemLanguages.join(QLatin1Char(',')).toStdString());
        // TRANSLATORS: a line on stderr about --language=CODE: %1 is the code given, in quotes, %2 lists the codes of the languages there are.
        const Text unknown = translatable("Command line", "няма каталог за езика %1; познатите са %2");
        std::fprintf(stderr, "vornalit: %s\n", instead.filled(unknown, {quoted(asked.toStdString()), known}).c_str());
        return instead;
    }
    return preferredLanguage(systemLanguages.join(QLatin1Char(',')).toStdString());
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
