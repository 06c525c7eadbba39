#include "app_api/app_urls.h"

#include "env_service/env_table.h"
#include "http_api/api_base.h"

#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

#include <stdexcept>

// The hosts and error-reporting keys are deployment settings: CMake passes them in (app_api's
// CMakeLists.txt), and nothing else spells them.
#if !defined(WENDRO_API_HOST) || !defined(WENDRO_WEBSOCKET_HOST) || !defined(WENDRO_UPDATE_HOST) \
    || !defined(WENDRO_SENTRY_DSN) || !defined(WENDRO_LOCAL_SENTRY_DSN)
#error "the deployment settings come from CMake"
#endif

namespace app_api {

namespace {

constexpr int kDefaultSocketPort = 7101;

QMutex &sourceMutex()
{
    static QMutex mutex;
    return mutex;
}

AppUrls::SwitchSource &injectedSource()
{
    static AppUrls::SwitchSource source;
    return source;
}

std::optional<QString> raw(const QString &name)
{
    AppUrls::SwitchSource source;
    {
        QMutexLocker lock(&sourceMutex());
        source = injectedSource();
    }
    if (source) {
        return source(name);
    }
    return env_service::EnvTable::instance().value(name);
}

bool localEnabled()
{
    return raw(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL")) == QStringLiteral("true");
}

QString text(const char *name)
{
    const auto value = raw(QString::fromLatin1(name));
    return value ? value->trimmed() : QString();
}

QString keptApiBase()
{
    return http_api::ApiBase::apiBaseUrl();
}

} // namespace

void AppUrls::setSwitchSource(SwitchSource source)
{
    QMutexLocker lock(&sourceMutex());
    injectedSource() = std::move(source);
}

QString AppUrls::apiHttpUrl()
{
    return localEnabled() ? text("ZEPH_DEV_GO_HTTP_BASE") : QStringLiteral("https://" WENDRO_API_HOST);
}

QString AppUrls::versionHttpUrl()
{
    return localEnabled() ? text("ZEPH_DEV_VERSION_HTTP_BASE") : QStringLiteral("https://" WENDRO_UPDATE_HOST);
}

QString AppUrls::goVersionApi()
{
    const QString forced = text("ZEPH_DEV_UPDATE_CHANNEL");
    if (!forced.isEmpty()) {
        return forced;
    }
    return versionHttpUrl() + QStringLiteral("/version/v1");
}

QString AppUrls::websocketUrl()
{
    return localEnabled() ? text("ZEPH_DEV_WEBSOCKET") : QStringLiteral("wss://" WENDRO_WEBSOCKET_HOST);
}

QString AppUrls::goSocketIP()
{
    return localEnabled() ? text("ZEPH_DEV_GO_SOCKET_IP") : QStringLiteral(WENDRO_API_HOST);
}

int AppUrls::goSocketPort()
{
    if (!localEnabled()) {
        return kDefaultSocketPort;
    }
    const auto value = raw(QStringLiteral("ZEPH_DEV_GO_SOCKET_PORT"));
    if (!value) {
        return kDefaultSocketPort;
    }
    bool ok = false;
    const int port = value->trimmed().toInt(&ok, 10);
    if (!ok) {
        throw std::invalid_argument("ZEPH_DEV_GO_SOCKET_PORT is not a decimal integer");
    }
    return port;
}

QString AppUrls::goSocketAddress()
{
    return goSocketIP() + QLatin1Char(':') + QString::number(goSocketPort());
}

QString AppUrls::sentryDSN()
{
    return localEnabled() ? QStringLiteral(WENDRO_LOCAL_SENTRY_DSN) : QStringLiteral(WENDRO_SENTRY_DSN);
}

QString AppUrls::serverEndpoint()
{
    const QUrl url(apiHttpUrl());
    const QString scheme = url.scheme();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()) {
        throw std::invalid_argument("the API base has no http(s) scheme or no host");
    }
    QString origin = scheme + QStringLiteral("://") + url.host(QUrl::FullyEncoded);
    if (url.port() != -1) {
        origin += QLatin1Char(':') + QString::number(url.port());
    }
    return origin;
}

void AppUrls::keepBases()
{
    http_api::ApiBase::setApiBaseUrl(apiHttpUrl());
    http_api::ApiBase::setVersionBaseUrl(goVersionApi());
}

QString AppUrls::goHttpApi() { return keptApiBase() + QStringLiteral("/client/v1"); }
QString AppUrls::goDeviceApi() { return keptApiBase() + QStringLiteral("/device/v1"); }
QString AppUrls::goDiscoverApi() { return keptApiBase() + QStringLiteral("/v1/discovery"); }
QString AppUrls::goGeneralApi() { return keptApiBase() + QStringLiteral("/general/v1"); }
QString AppUrls::goClientPersonApi() { return keptApiBase() + QStringLiteral("/client/v1/person/v1"); }
QString AppUrls::goPersonApi() { return keptApiBase() + QStringLiteral("/person/v1"); }
QString AppUrls::goV1Api() { return keptApiBase() + QStringLiteral("/v1"); }
QString AppUrls::goInviteApi() { return keptApiBase() + QStringLiteral("/invite/v1"); }
QString AppUrls::goInvitationRewardsApi() { return keptApiBase() + QStringLiteral("/inviteActivity"); }
QString AppUrls::goWxLoginApi() { return keptApiBase() + QStringLiteral("/login/v1"); }
QString AppUrls::goUserSubscribeAreaApi() { return keptApiBase() + QStringLiteral("/userSubscribeArea/v1"); }
QString AppUrls::goOtherLoginApi() { return keptApiBase() + QStringLiteral("/v1/login"); }
QString AppUrls::goRobotApi() { return keptApiBase() + QStringLiteral("/robot/v1"); }
QString AppUrls::goRTCApi() { return keptApiBase() + QStringLiteral("/rtc/v1"); }
QString AppUrls::goScreenShareApi() { return keptApiBase() + QStringLiteral("/screenSharing/v1"); }
QString AppUrls::goScreenShareApiV2() { return keptApiBase() + QStringLiteral("/screenSharing/v2"); }

} // namespace app_api
