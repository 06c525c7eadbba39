// The yardstick of the start benchmark: the least Qt Widgets program that shows a window of
// the login window's size. Whatever the client does before its first window is measured
// against this.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(630, 380);
    window.show();
    return app.exec();
}
