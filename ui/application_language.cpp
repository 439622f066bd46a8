/*
 * Sets the language for the whole process: first the default locale, then Qt's own texts, through
 * a translator that the application object owns and that a later call finds by its object name.
 * The application object must exist before useLanguage runs.
 */
#include "ui/application_language.h"

#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vornalit {

QString codeOf(const Language& language)
{
    return text(language.code());
}

void useLanguage(const Language& language)
{
    const QLocale locale(codeOf(language));
    QLocale::setDefault(locale);
    // One translator for Qt's texts, the one of the language last used (a test uses several).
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
        // With no translation file for the locale nothing is installed, and a later call finds no
        // translator to remove.
        delete qtTexts;
    }
}

}  // namespace vornalit
