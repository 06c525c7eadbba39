#include "app_main.h"

#include "app_api/app_urls.h"
#include "app_start.h"
#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "service/platform/platform.h"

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
    runApplication();    // started, not awaited: it finishes on the event loop
    return 0;
}

} // namespace zeph
