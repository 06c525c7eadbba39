#include "installer_runner/installer_job.h"
#include "runner/host_setup.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

// `installer`: the host of the installer application. It updates the client folder named by
// ZEPH_UPDATE_DIR from the client files beside it, shows progress and errors in its window,
// then starts the launcher. "--no-wait" ends it with the result instead of leaving an error on
// screen (for scripted use).
int main(int argc, char **argv)
{
    runner::choosePlatform();
    QApplication application(argc, argv);
    // Its own name and class, so a client started meanwhile never takes it for a running client.
    QApplication::setApplicationName(QStringLiteral("wendro_installer"));
    QApplication::setDesktopFileName(QString::fromLatin1(runner::kInstallerWindowClass));
    const bool noWait = QApplication::arguments().contains(QStringLiteral("--no-wait"));
    // The network repair of other platforms: there is none here.
    QTextStream(stderr) << "installer: network repair not available" << Qt::endl;

    QWidget window;
    window.setObjectName(QString::fromLatin1(runner::kInstallerWindowClass));
    window.setWindowTitle(QStringLiteral("wendro_installer"));
    window.setGeometry(10, 10, 630, 380);
    window.setStyleSheet(QStringLiteral("QWidget { background: #121212; color: #DCDCDC; font-size: 14px; }"));
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(40, 40, 40, 40);
    auto *headline = new QLabel(QStringLiteral("正在安装更新..."), &window);
    headline->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: #EEEEEE;"));
    auto *detail = new QLabel(&window);
    detail->setWordWrap(true);
    auto *bar = new QProgressBar(&window);
    bar->setTextVisible(false);
    column->addStretch();
    column->addWidget(headline);
    column->addWidget(detail);
    column->addWidget(bar);
    column->addStretch();
    window.show();

    const QString program = QApplication::applicationFilePath();
    installer::InstallerJob job(QApplication::applicationDirPath(), installer::InstallerJob::updateDirFor(program));
    int result = 0;
    QTimer::singleShot(0, &application, [&] {
        const bool done = job.run([&](int index, int total, const QString &file) {
            bar->setRange(0, std::max(total, 1));
            bar->setValue(index);
            detail->setText(file);
            QApplication::processEvents();
        });
        if (done) {
            qint64 pid = 0;
            if (QProcess::startDetached(job.launcher(), {}, QString(), &pid) && pid > 0) {
                headline->setText(QStringLiteral("更新完成"));
                QApplication::exit(0);
                return;
            }
            result = 2;
            headline->setText(QStringLiteral("更新完成，但无法启动 Wendro"));
            detail->setText(job.launcher());
        } else {
            result = 1;
            headline->setText(QStringLiteral("更新失败"));
            detail->setText(job.error());
        }
        QTextStream(stderr) << "installer: " << headline->text() << ": " << detail->text() << Qt::endl;
        if (noWait) {
            QApplication::exit(result);
        }
    });
    const int code = QApplication::exec();
    return code != 0 ? code : result;
}
