#include "form/build_settings.h"
#include "ui/main_form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(vornalit::kDesktopEntryName));
    vornalit::MainForm form;
    form.show();
    form.activateWindow();  // where no window manager gives it the keyboard, as on a board's kiosk
    return QApplication::exec();
}
