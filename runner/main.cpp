#include "runner/app_library.h"
#include "runner/host_setup.h"
#include "soak_probe/soak_probe.h"
#include "start_marks/start_marks.h"

#include <QApplication>
#include <QTextStream>

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The host program: creates the Qt application, loads the application library from its
// data/ folder and hands it control (with its arguments in UTF-8, without its own path) before
// running the event loop.
int main(int argc, char **argv)
{
#if defined(__GLIBC__)
    // Each of the client's twenty-odd threads (network, engine, X events, workers) would get an
    // allocator arena of its own, each keeping freed memory resident; two arenas hold the same
    // data in less. Set before any thread starts; an explicit MALLOC_ARENA_MAX still wins.
    if (std::getenv("MALLOC_ARENA_MAX") == nullptr) {
        mallopt(M_ARENA_MAX, 2);
    }
#endif
    runner::choosePlatform();
    soak_probe::countObjectsIfAsked();
    QApplication application(argc, argv);
    soak_probe::startIfAsked();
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
