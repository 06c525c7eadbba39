#include "launcher/launcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTextStream>

#include <memory>

namespace {

// A dialog needs a display; without one the message goes to standard error.
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform == "offscreen" || platform == "minimal") {
        return false;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

// `wendro-runner`: starts the client beside it and ends.
int main(int argc, char **argv)
{
    auto core = std::make_unique<QCoreApplication>(argc, argv);
    // The folder of the launcher's own file, whatever the working folder is.
    const QString ownFolder = QCoreApplication::applicationDirPath();

    launcher::Launcher::Hooks hooks;
    hooks.start = [](const QString &program) {
        qint64 pid = 0;
        return QProcess::startDetached(program, {}, QString(), &pid) && pid > 0;
    };
    hooks.log = [](const QString &line) { QTextStream(stderr) << "wendro-runner: " << line << Qt::endl; };
    hooks.tell = [&core, argc, argv](const QString &title, const QString &text) mutable {
        QTextStream(stderr) << "wendro-runner: " << text << Qt::endl;
        if (!hasDisplay()) {
            return;
        }
        core.reset();
        int count = argc;
        QApplication gui(count, argv);
        QMessageBox::warning(nullptr, title, text);
    };
    launcher::Launcher launcher(ownFolder, std::move(hooks));
    return launcher.run();
}
