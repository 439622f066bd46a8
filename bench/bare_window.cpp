// The floor of the window's start-up: a Qt program of its own, as an empty window of the same
// size, with one label, is started and painted.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(481, 424);
    new QLabel(QStringLiteral("Ворналит"), &window);
    window.show();
    return QApplication::exec();
}
