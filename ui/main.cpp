#include "ui/main_form.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vornalit::MainForm form;
    form.show();
    return QApplication::exec();
}
