#include "etc/network/network_detecter.h"

#include "etc/error/error_service.h"
#include "etc/network/network_records.h"
#include "logging/logger.h"

namespace zeph {

namespace {

const logging::Logger kNetworkDetecterLog(QStringLiteral("platform.network"));

struct DetecterState {
    QUrl apiBase;
    QUrl publicSite = NetworkDetecter::kDefaultPublicSite;
    std::shared_ptr<NetworkTools> tools = std::make_shared<SystemNetworkTools>();
};

DetecterState &detecter()
{
    static DetecterState state;
    return state;
}

} // namespace

void NetworkDetecter::configure(QUrl apiBaseUrl, QUrl publicSite, std::shared_ptr<NetworkTools> tools)
{
    detecter().apiBase = std::move(apiBaseUrl);
    detecter().publicSite = std::move(publicSite);
    if (tools) {
        detecter().tools = std::move(tools);
    }
}

QUrl NetworkDetecter::apiBaseUrl() { return detecter().apiBase; }
QUrl NetworkDetecter::publicSite() { return detecter().publicSite; }

QCoro::Task<bool> NetworkDetecter::ping(QUrl url, int count)
{
    const std::shared_ptr<NetworkTools> tools = detecter().tools;
    const auto run = co_await tools->ping(url.host(), count);
    bool ok = run.has_value();
    QString report;
    if (run) {
        for (const PingReply &reply : run->replies) {
            if (reply.error.isEmpty()) {
                report += reply.response;
            } else {
                ok = false;
                report += QStringLiteral("PingError(response:") + reply.response + QStringLiteral(", error:") + reply.error
                    + QLatin1Char(')');
            }
        }
        report += run->summary;
    } else {
        report = QStringLiteral("no ping");
    }
    kNetworkDetecterLog.warning(url.toString() + QStringLiteral(" ping ") + (ok ? QStringLiteral("true") : QStringLiteral("false"))
                 + QStringLiteral(" result:") + report);
    co_return ok;
}

QCoro::Task<> NetworkDetecter::checkNetworkToServer()
{
    const QUrl api = detecter().apiBase;
    const std::shared_ptr<NetworkTools> tools = detecter().tools;
    if (co_await ping(api, 5)) {
        co_return;
    }
    if (!co_await ping(detecter().publicSite, 5)) {
        co_return; // offline: nothing to report
    }
    QString failure;
    try {
        const QString output = co_await tools->traceRoute(api.host());
        ErrorService::error(TracertError(), QStringLiteral("tracert result ") + output);
        co_return;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    ErrorService::error(std::runtime_error(failure.toStdString()), QStringLiteral("tracert result ") + failure);
}

void NetworkDetecter::resetForTest()
{
    detecter() = DetecterState{};
}

} // namespace zeph
