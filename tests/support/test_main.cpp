#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// Every test executable gets an offscreen QApplication, so widget and network tests run on
// a machine without a display.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    // Whatever a test writes by a relative path lands in a folder of its own, never in the
    // checkout or the build tree, and is gone when the run ends.
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        qFatal("cannot work in a temporary folder: %s", qPrintable(workDir.errorString()));
    }
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
