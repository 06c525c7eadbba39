#include "dispatcher/dispatcher.h"
#include "downloader/downloader.h"
#include "support/async_test.h"
#include "http_api/app_http_client.h"
#include "timing/process_stop.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// Every test executable gets an offscreen QApplication, so widget and network tests run on
// a machine without a display.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Tests never reach the session bus of the person running them, and so never their keyring:
    // a test that needs a bus starts its own.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Tests read the stand-in engines' call logs; a running client keeps none.
    qputenv("CORVANE_CALL_LOG", "1");
    qputenv("RTC_STANDIN_CALL_LOG", "1");
    qputenv("SHARE_RTC_CALL_LOG", "1");
    QApplication application(argc, argv);
    // Whatever a test writes by a relative path lands in a folder of its own, never in the
    // checkout or the build tree, and is gone when the run ends.
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        qFatal("cannot work in a temporary folder: %s", qPrintable(workDir.errorString()));
    }
    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Requests a test left running end now, while the objects their callers touch are still
    // there, and the callers wind up; otherwise they wait forever and their state leaks.
    http_api::AppHttpClient::endSharedClient();
    downloader::Downloader::instance().endTransfers();
    // Waits still pending (a provider's set-up pause, a process a test left running) end too.
    timing::ProcessStop::stop();
    // The worker ends its exchanges and stops; the callers it wakes unwind in the rounds below.
    dispatcher::Dispatcher::resetForTest();
    for (int round = 0; round < 3; ++round) {
        test_support::processEventsFor(std::chrono::milliseconds(30));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
