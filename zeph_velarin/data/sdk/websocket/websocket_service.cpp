#include "data/sdk/websocket/websocket_service.h"

#include "app_api/app_urls.h"
#include "env_service/env_service.h"
#include "etc/network/network_service.h"
#include "logging/logger.h"
#include "timing/durations.h"

#include <QUrl>

namespace zeph {

using namespace std::chrono_literals;
using websocket_api::ConnectState;

namespace {
constexpr auto kReconnectAnnouncementDelay = 3000ms;
}

WebsocketService &WebsocketService::instance()
{
    static WebsocketService service;
    return service;
}

WebsocketService::WebsocketService(QObject *parent)
    : QObject(parent)
    , m_enabled([] { return env_service::EnvService::enabledWebSocket(); })
    , m_url([] { return app_api::AppUrls::websocketUrl(); })
    , m_networkSource([](QObject *context, std::function<void(bool)> onResult) {
        return connect(&NetworkService::instance(), &NetworkService::status, context,
                       [onResult = std::move(onResult)](const NetworkResult &result) { onResult(result.lost); });
    })
{
    connect(&m_worker, &websocket_api::WebsocketWorker::all, this, &WebsocketService::all);
    connect(&m_worker, &websocket_api::WebsocketWorker::passthrough, this, &WebsocketService::passthrough);
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        log(QStringLiteral("triggerReconnect ") + QString::number(m_loginSuccessCount));
        Q_EMIT reconnect(m_loginSuccessCount);
    });
}

WebsocketService::~WebsocketService()
{
    cancelSubscriptions();
}

void WebsocketService::init()
{
    m_worker.setUrl(QUrl(m_url()));
}

void WebsocketService::login(const QString &deviceId, const QString &deviceName, const QString &signature,
                             const QString &person)
{
    if (!m_enabled()) {
        return;
    }
    // A second login without logout would otherwise count and publish every state twice.
    cancelSubscriptions();
    m_loginSuccessCount = 0;
    m_worker.login(deviceId, deviceName, signature, person);
    if (m_networkSource) {
        m_subscriptions.push_back(m_networkSource(this, [this](bool lost) {
            if (lost) {
                suspend();
            } else {
                resume();
            }
        }));
    }
    m_subscriptions.push_back(
        connect(&m_worker, &websocket_api::WebsocketWorker::connectState, this, &WebsocketService::onConnectState));
}

void WebsocketService::logout()
{
    m_worker.logout();
    cancelSubscriptions();
    m_reconnectTimer.stop();
}

void WebsocketService::triggerReconnect()
{
    m_reconnectTimer.start(timing::scaled(kReconnectAnnouncementDelay));
}

void WebsocketService::onConnectState(ConnectState state)
{
    if (state == ConnectState::loginSuccess) {
        ++m_loginSuccessCount;
        if (m_loginSuccessCount > 1) {
            triggerReconnect();
        }
    }
    Q_EMIT network(NetworkChangedEvent{state == ConnectState::loginSuccess});
}

void WebsocketService::cancelSubscriptions()
{
    for (const QMetaObject::Connection &subscription : m_subscriptions) {
        disconnect(subscription);
    }
    m_subscriptions.clear();
}

void WebsocketService::log(const QString &message) const
{
    logging::Logger(QStringLiteral("service.websocket")).warning(message);
}

} // namespace zeph
