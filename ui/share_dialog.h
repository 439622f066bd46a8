#pragma once

#include "form/language.h"

#include <QDialog>

#include <string>

namespace vornalit {

// The tool that shares the window's set-up with the class, over the window: a code as tall as the
// window that a phone's camera opens, the same address as text, and a button that copies it. Where
// no web address is set, one sentence says so instead. Escape, the tool's key again, the close
// button or a click outside closes it.
class ShareDialog : public QDialog {
    Q_OBJECT

public:
    ShareDialog(const Language& language, const std::string& address, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vornalit
