// The stand-in web-view runner: the real runner program is not on this platform. It speaks the
// runner's side of the channel and draws its pages natively (see standin_runner.h).
#include "standin_runner.h"
#include "standin_script.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <cstring>

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        // Started only to fix the main window's text input: nothing to show.
        if (std::strcmp(argv[i], "--overlay") == 0) {
            return 0;
        }
    }
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    const auto environment = QProcessEnvironment::systemEnvironment();
    standin::StandinRunner runner(environment,
                                  standin::StandinScript::parse(environment.value(QStringLiteral("WR_STANDIN_SCRIPT"))));
    if (!runner.start()) {
        return 2;
    }
    return application.exec();
}
