#include "app_main.h"

#include "app_api/app_urls.h"
#include "app_start.h"
#include "downloader/downloader.h"
#include "http_api/app_http_client.h"
#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "service/platform/platform.h"
#include "timing/process_stop.h"

#include <QCoreApplication>
#include <QUrl>

namespace zeph {

namespace {

ErrorServiceConfig errorConfig()
{
    ErrorServiceConfig config;
    config.dsn = app_api::AppUrls::sentryDSN();
    const QUrl api(app_api::AppUrls::apiHttpUrl());
    config.serverName = api.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    config.deviceId = [] { return Platform::deviceId(); };
    return config;
}

// Start-up runs inside the error-reporting client; a start-up that cannot go on (no state
// store) ends the process with a failure code instead of leaving a windowless process behind.
QCoro::Task<> runApplication()
{
    try {
        auto started = ErrorService::init(errorConfig(), [] { return initApp(); });
        co_await std::move(started);
    } catch (...) {
        logging::Logger(QStringLiteral("init")).severe(QStringLiteral("start-up failed; exiting"));
        QCoreApplication::exit(1);
    }
}

} // namespace

int appMain(const QStringList &arguments)
{
    Q_UNUSED(arguments); // the application reads no arguments
    // Requests still running when the event loop ends fail then, while the objects their
    // callers touch are still there; left waiting they would resume into a torn-down client.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        http_api::AppHttpClient::endSharedClient();
        downloader::Downloader::instance().endTransfers();
        // Pauses and waits still pending (a start-up ping, a bot's set-up delay) end now too:
        // no loop turns any more to let them run out.
        timing::ProcessStop::stop();
    });
    runApplication();    // started, not awaited: it finishes on the event loop
    return 0;
}

} // namespace zeph
