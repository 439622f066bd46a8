#pragma once

#include "form/language.h"

#include <QApplication>

#include <memory>

namespace vornalit {

// The application of the window, on the display that the session names. Where none can be opened,
// the program says so in one line on stderr, in the language, and ends with status 1: Qt would end
// in an abort with advice for developers. What Qt and the libraries under it write meanwhile is
// held back, and passed on once the display is open.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const Language& language);

}  // namespace vornalit
