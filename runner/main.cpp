#include "runner/app_library.h"

#include <QApplication>
#include <QTextStream>

// The host program: creates the Qt application, loads the application library from its
// data/ folder and hands it control before running the event loop.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wendro"));
    QApplication::setApplicationVersion(QStringLiteral(WENDRO_VERSION));

    // QLibrary never unloads on destruction, so the application's code stays mapped.
    const runner::AppLibrary app(runner::AppLibrary::pathIn(QApplication::applicationDirPath()));
    if (app.entry() == nullptr) {
        QTextStream(stderr) << "wendro: " << app.errorString() << Qt::endl;
        return 1;
    }
    const int started = app.entry()(argc, argv);
    if (started != 0) {
        return started;
    }
    return QApplication::exec();
}
