#pragma once

#include "form/language.h"

#include <QString>

namespace vornalit {

// The language's code, for Qt: its locale, its catalogue, its picture sheet.
QString codeOf(const Language& language);

// Makes the language the application's: Qt's own texts (a field's context menu, the names of
// accessibility actions) come from Qt's catalogue for it, and the default locale follows it.
void useLanguage(const Language& language);

}  // namespace vornalit
