#include "runner/app_library.h"
#include "runner/host_setup.h"
#include "start_marks/start_marks.h"

#include <QApplication>
#include <QTextStream>

#include <vector>

// The host program: creates the Qt application, loads the application library from its
// data/ folder and hands it control (with its arguments in UTF-8, without its own path) before
// running the event loop.
int main(int argc, char **argv)
{
    runner::choosePlatform();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wendro"));
    QApplication::setApplicationVersion(QStringLiteral(WENDRO_VERSION));
    start_marks::mark("qt-ready");

    // QLibrary never unloads on destruction, so the application's code stays mapped.
    const runner::AppLibrary app(runner::AppLibrary::pathIn(QApplication::applicationDirPath()));
    if (app.entry() == nullptr) {
        QTextStream(stderr) << "wendro: " << app.errorString() << Qt::endl;
        return 1;
    }
    start_marks::mark("library-loaded");
    QList<QByteArray> arguments = runner::applicationArguments(argc, argv);
    std::vector<char *> pointers;
    for (QByteArray &argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    const int started = app.entry()(int(arguments.size()), pointers.data());
    if (started != 0) {
        return started;
    }
    return QApplication::exec();
}
