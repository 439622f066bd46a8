#include "ui/application_language.h"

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
        QStringList known;
        for (const Language& language : languages()) {
            known << codeOf(language);
        }
        std::fprintf(stderr, "vornalit: no catalogue for the language \"%s\"; the known ones are %s\n",
                     qPrintable(asked), qPrintable(known.join(QLatin1String(", "))));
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
