#pragma once

#include "form/language.h"

#include <QStringList>

#include <string>

namespace vornalit {

// The language of the window: the one asked for on the command line, else the one that the
// system's UI languages prefer (preferredLanguage). An unknown one asked for is named on stderr,
// and the system's stands in.
const Language& chosenLanguage(const QString& asked, const QStringList& systemLanguages);

// The language's code, for Qt: its locale, its catalogue, its picture sheet.
QString codeOf(const Language& language);

// Every language's code, as the command line lists them: "bg, de, en".
std::string listedCodes();

// Makes the language the application's: Qt's own texts (a field's context menu, the names of
// accessibility actions) come from Qt's catalogue for it, and the default locale follows it.
void useLanguage(const Language& language);

}  // namespace vornalit
