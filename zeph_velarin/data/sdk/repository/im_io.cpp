#include "data/sdk/repository/im_io.h"

#include "app_api/app_urls.h"
#include "service/account/auth_data_provider.h"
#include "data/sdk/im/engine_event_parsers.h"
#include "data/sdk/im/message_parser.h"
#include "data/sdk/im/sdk_init.h"
#include "data/sdk/repository/completion_signal.h"
#include "data/sdk/websocket/websocket_package_ext.h"
#include "data/sdk/websocket/websocket_service.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/log/log_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "service/path/path_service.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace zeph {

using env_service::EnvService;
using namespace std::chrono_literals;

namespace {

constexpr auto kEngineInitLimit = 1000ms;
constexpr auto kConnectionLimit = 3000ms;
constexpr auto kReopenBackoffStart = 100ms;
constexpr auto kReopenBackoffMax = 5000ms;

QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

bool imToastOn()
{
    return EnvService::getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_IM_TOAST"));
}

QString describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

void reportDetachedFailure(std::exception_ptr error, const QString &what)
{
    ErrorService::error(error, what);
}

IM &IM::instance()
{
    // A failed construction leaves nothing behind, so the next call opens the library again.
    // Never destroyed: the engine may still post to its ports while the process exits.
    static IM *instance = nullptr;
    if (instance == nullptr) {
        instance = new IM();
    }
    return *instance;
}

IM::IM()
    : m_sdk(initSDK())
    , m_websocketService(&WebsocketService::instance())
{
    logging::Logger(QStringLiteral("service.log")).warning(QStringLiteral("initBaseEventStreams"));
    // Acknowledge packets that reached us through the engine's own connection. Connected once:
    // a second start-up must not acknowledge every packet twice.
    connect(this, &ImEventStreams::ackEvent, this, [this](const QString &ackId) {
        if (!EnvService::enabledWebSocket() && !ackId.isEmpty()) {
            startDetached(m_sdk->sendAck(ackId, true), QStringLiteral("send_ack"));
        }
    });
}

void IM::log(const QString &text) const
{
    if (imToastOn() || EnvService::enabledSdkLog()) {
        logging::Logger(QStringLiteral("sdk.im")).info(nowText() + QLatin1Char(' ') + text);
    }
}

template <class E>
void IM::openEngineStream(const char *name, EngineStream<E> (CorvaneImpl::*create)(), void (IM::*handler)(const E &),
                          bool traced)
{
    if (traced) {
        log(QStringLiteral("init stream"));
    }
    const QString key = QString::fromLatin1(name);
    const quint64 generation = m_generation;
    EngineStream<E> stream = (m_sdk.get()->*create)();
    addSubscription(stream.listen(
        this,
        [this, handler, key](const E &event) {
            if (!m_streamFailures.isEmpty()) {
                m_streamFailures.remove(key);
            }
            (this->*handler)(event);
        },
        [this, name, create, handler, key, generation](std::exception_ptr error) {
            // A broken stream would otherwise go silent for the rest of the session: report
            // the first failure of a run of failures and open it again, backing off while it
            // keeps failing without delivering anything.
            const int failures = ++m_streamFailures[key];
            if (failures == 1) {
                ErrorService::error(error, QStringLiteral("engine stream %1 ended: %2").arg(key, describe(error)));
            }
            const auto delay = failures == 1
                ? 0ms
                : std::min<std::chrono::milliseconds>(kReopenBackoffStart * (1 << std::min(failures - 2, 10)),
                                                      kReopenBackoffMax);
            QTimer::singleShot(timing::scaled(delay), this, [this, name, create, handler, generation] {
                if (generation == m_generation) {
                    openEngineStream(name, create, handler, false);
                }
            });
        }));
}

QCoro::Task<> IM::init()
{
    const bool websocket = EnvService::enabledWebSocket();
    if (websocket) {
        m_websocketService->init();
    }
    m_databaseReady = false;
    try {
        cleanAllSubscriptions();
        ++m_generation;
        m_streamFailures.clear();
        openEngineStream("create_log_stream", &CorvaneImpl::createLogStream, &IM::onLog, true);
        openEngineStream("create_error_stream", &CorvaneImpl::createErrorStream, &IM::onError, false);
        openEngineStream("create_toast_stream", &CorvaneImpl::createToastStream, &IM::onToast, true);
        openEngineStream("create_data_base_status_change_stream", &CorvaneImpl::createDataBaseStatusChangeStream,
                         &IM::onDataBaseStatus, false);
        openEngineStream("create_base_stream", &CorvaneImpl::createBaseStream, &IM::onBaseEvent, true);
        if (websocket) {
            subscribeWebsocketPassthrough();
        }
        openEngineStream("create_state_change_stream", &CorvaneImpl::createStateChangeStream, &IM::onStateChange, true);
        openEngineStream("create_area_message_coming", &CorvaneImpl::createAreaMessageComing, &IM::onAreaMessageComing,
                         false);
        openEngineStream("create_message_coming", &CorvaneImpl::createMessageComing, &IM::onMessageComing, true);
        openEngineStream("create_message_status_changed", &CorvaneImpl::createMessageStatusChanged,
                         &IM::onMessageStatusChanged, true);
        openEngineStream("create_message_list_changed", &CorvaneImpl::createMessageListChanged,
                         &IM::onMessageListChanged, true);
        openEngineStream("create_attachment_status_changed", &CorvaneImpl::createAttachmentStatusChanged,
                         &IM::onAttachmentStatusChanged, true);
        openEngineStream("create_sticker_change_stream", &CorvaneImpl::createStickerChangeStream, &IM::onSticker, false);
        openEngineStream("create_session_list_changed", &CorvaneImpl::createSessionListChanged,
                         &IM::onSessionListChanged, false);
        openEngineStream("create_play_session_sound", &CorvaneImpl::createPlaySessionSound, &IM::onPlaySessionSound,
                         false);
        openEngineStream("create_session_ready", &CorvaneImpl::createSessionReady, &IM::onSessionReady, false);
        openEngineStream("create_top_message_state_changed_stream", &CorvaneImpl::createTopMessageStateChangedStream,
                         &IM::onTopMessageStateChanged, false);
        openEngineStream("create_message_track_stream", &CorvaneImpl::createMessageTrackStream, &IM::onMessageTrack,
                         true);
        openEngineStream("create_message_unread_changed_stream", &CorvaneImpl::createMessageUnreadChangedStream,
                         &IM::onMessageUnreadChanged, false);

        auto engineInit = m_sdk->init(EnvService::enabledSdkLog());
        co_await awaitAtMost(std::move(engineInit), timing::scaled(kEngineInitLimit));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        log(QStringLiteral("init error ") + describe(error));
        ErrorService::error(error, QStringLiteral("init error"));
    }
}

QCoro::Task<bool> IM::start()
{
    init(); // the engine's start-up runs on; it reports its own failures
    co_return true;
}

QCoro::Task<bool> IM::login(QString deviceId, QString signature, QString uid)
{
    const QString sandbox = PathService().userSandboxDirPath(uid);
    log(sandbox);
    auto loginInfo = m_sdk->setLoginInfo(deviceId, uid, signature);
    co_await std::move(loginInfo);
    auto addresses = m_sdk->setServerAddress(app_api::AppUrls::apiHttpUrl(), app_api::AppUrls::goSocketAddress());
    co_await std::move(addresses);
    // Without a known sandbox the engine keeps its own temporary folder.
    if (!sandbox.isEmpty()) {
        auto sandboxPath = m_sdk->setSandboxPath(sandbox);
        co_await std::move(sandboxPath);
    }
    m_websocketService->login(deviceId, deviceId, signature, uid);
    const bool websocket = EnvService::enabledWebSocket();
    startDetached(m_sdk->startConnect(!websocket), QStringLiteral("start_connect"));
    if (websocket) {
        subscribeWebsocketSession();
    }
    co_return true;
}

QCoro::Task<bool> IM::logout()
{
    if (EnvService::enabledWebSocket()) {
        m_websocketService->logout();
    }
    auto socketLogout = m_sdk->socketLogout(!EnvService::enabledWebSocket());
    co_await std::move(socketLogout);
    co_return true;
}

QCoro::Task<bool> IM::ensureLoginSuccess()
{
    // The caller goes on either way; the result says whether the connection came up.
    auto waiting = waitForConnection(timing::scaled(kConnectionLimit));
    const ConnectionWait outcome = co_await std::move(waiting);
    co_return outcome == ConnectionWait::connected;
}

QCoro::Task<IM::ConnectionWait> IM::waitForConnection(std::chrono::milliseconds limit)
{
    QPointer<IM> self = this;
    QDeadlineTimer deadline(limit);
    while (!m_connected) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
        if (left <= 0ms) {
            co_return ConnectionWait::timedOut;
        }
        timing::SignalWithin changed(static_cast<ImEventStreams *>(this), &ImEventStreams::networkStateChanged, left);
        const bool came = co_await changed;
        if (!self) {
            co_return ConnectionWait::gone; // nothing of this object may be read any more
        }
        if (!came) {
            co_return m_connected ? ConnectionWait::connected : ConnectionWait::timedOut;
        }
    }
    co_return ConnectionWait::connected;
}

void IM::subscribeWebsocketPassthrough()
{
    addSubscription(connect(m_websocketService, &WebsocketService::passthrough, this,
                            [this](const websocket_api::WebsocketPackage &package) {
                                consumeBaseEvents(WebsocketPackageExt::parse(package));
                                if (EnvService::enabledSocketLog()) {
                                    LogService::instance().logSocket(package.event(), package.data);
                                }
                            }));
}

void IM::subscribeWebsocketSession()
{
    // The engine sees every packet, the message packets among them, which only it turns into
    // messages.
    addSubscription(connect(m_websocketService, &WebsocketService::all, this,
                            [this](const websocket_api::WebsocketPackage &package) {
                                startDetached(m_sdk->processWebsocketEvent(quint8(package.event()), package.data),
                                              QStringLiteral("process_websocket_event"));
                            }));
    addSubscription(connect(m_websocketService, &WebsocketService::network, this,
                            [this](const NetworkChangedEvent &event) {
                                m_connected = event.status;
                                Q_EMIT networkStateChanged(event);
                            }));
    addSubscription(connect(m_websocketService, &WebsocketService::reconnect, this, [this](int) {
        startDetached(m_sdk->processWebsocketReconnection(true), QStringLiteral("process_websocket_reconnection"));
    }));
}

// Engine stream handlers.

void IM::onLog(const corvane::LogEvent &event)
{
    logging::Logger(QStringLiteral("sdk.corvane")).info(event.content);
}

void IM::onError(const corvane::ErrorEvent &event)
{
    ErrorService::error(std::runtime_error(event.message.toStdString()), QStringLiteral("corvane error"));
}

void IM::onToast(const corvane::ToastEvent &event)
{
    if (event.debug) {
        ToastService::debug(event.message);
    } else {
        ToastService::info(event.message);
    }
}

void IM::onDataBaseStatus(const corvane::DataBaseStatusChanged &event)
{
    log(QStringLiteral("dataBaseStatusChanged ") + event.status);
    Q_EMIT dataBaseStatusChanged(event.status);
    m_databaseReady = event.ready;
}

void IM::onBaseEvent(const corvane::BaseEvent &event)
{
    if (EnvService::enabledWebSocket()) {
        return; // the WebSocket transport is the one source of packets
    }
    consumeBaseEvents(BaseEventExt::parse(event));
    if (EnvService::enabledSocketLog()) {
        LogService::instance().logSocket(int(event.type), event.data);
    }
}

void IM::onStateChange(const corvane::StateChangeEvent &event)
{
    if (EnvService::enabledWebSocket()) {
        return;
    }
    startDetached(handleStateChange(event), QStringLiteral("create_state_change_stream"));
}

QCoro::Task<> IM::handleStateChange(corvane::StateChangeEvent event)
{
    Q_EMIT networkStateChanged(NetworkChangedEvent{event.connected});
    m_connected = event.connected;
    auto connectedTime = m_sdk->getConnectedNetworkTime();
    const qint64 connectedAt = co_await std::move(connectedTime);
    auto connectingTime = m_sdk->getConnectingNetworkTime();
    const qint64 connectingAt = co_await std::move(connectingTime);
    if (m_connected) {
        auto reconnect = m_sdk->handleSocketReconnect();
        co_await std::move(reconnect);
    }
    log(QStringLiteral("stateChange connected:%1 state:%2 connectedTime:%3 connectingTime:%4")
            .arg(event.connected ? QStringLiteral("true") : QStringLiteral("false"), event.state)
            .arg(connectedAt)
            .arg(connectingAt));
}

void IM::onAreaMessageComing(const corvane::AreaMessageComing &event)
{
    Q_EMIT areaMessageComing(AreaMessage{event.areaId});
}

void IM::onMessageComing(const corvane::MessageComing &event)
{
    log(QStringLiteral("messageComing ") + event.message.id);
    startDetached(handleMessageComing(event.message), QStringLiteral("create_message_coming"));
}

QCoro::Task<> IM::handleMessageComing(corvane::Message engineMessage)
{
    const Message converted = ParserFromSDKMessage::toMessage(engineMessage);
    auto assembling = assembleMessage(converted);
    const Message message = co_await std::move(assembling);
    // Published once, with its reply quote: holders apply it as it is and read nothing more.
    Q_EMIT messageComing(message);
    ensureMessage(message);
    const MessageCommon &common = message.common();
    if (imToastOn() && common.state == MessageStatus::success
        && common.senderUid != AuthDataProvider::instance().uid()) {
        ToastService::receiveCountTest(common.channelId, common.id);
    }
}

QCoro::Task<> IM::assembleAndPublish(corvane::Message engineMessage, void (ImEventStreams::*signal)(const Message &))
{
    const Message converted = ParserFromSDKMessage::toMessage(engineMessage);
    auto assembling = assembleMessage(converted);
    const Message message = co_await std::move(assembling);
    Q_EMIT(this->*signal)(message);
}

void IM::onMessageStatusChanged(const corvane::MessageStatusChanged &event)
{
    log(QStringLiteral("messageStatusChanged ") + event.message.id);
    startDetached(assembleAndPublish(event.message, &ImEventStreams::messageStatusChanged),
                  QStringLiteral("create_message_status_changed"));
}

void IM::onMessageListChanged(const corvane::MessageListChanged &event)
{
    log(QStringLiteral("messageListChanged ") + event.message.id);
    startDetached(assembleAndPublish(event.message, &ImEventStreams::messagesListChanged),
                  QStringLiteral("create_message_list_changed"));
}

void IM::onAttachmentStatusChanged(const corvane::AttachmentStatusChanged &event)
{
    log(QStringLiteral("attachmentStatusChanged ") + event.message.id);
    startDetached(assembleAndPublish(event.message, &ImEventStreams::attachmentStatusChanged),
                  QStringLiteral("create_attachment_status_changed"));
}

void IM::onMessageTrack(const corvane::MessageTrackEvent &event)
{
    log(QStringLiteral("messageTrack ") + event.message.id);
    startDetached(assembleAndPublish(event.message, &ImEventStreams::messageTrackEvent),
                  QStringLiteral("create_message_track_stream"));
}

void IM::onSticker(const corvane::StickerEvent &event)
{
    Q_EMIT stickerChanged(SDKStickerExt::toSticker(event.sticker));
}

void IM::onSessionListChanged(const corvane::SessionListChanged &)
{
    Q_EMIT sessionListChanged(true);
}

void IM::onPlaySessionSound(const corvane::PlaySessionSound &)
{
    Q_EMIT playSessionSound(true);
}

void IM::onSessionReady(const corvane::SessionReady &event)
{
    Q_EMIT sessionReady(event.sessionId);
}

void IM::onTopMessageStateChanged(const corvane::TopMessageStateChangedEvent &event)
{
    Q_EMIT topMessageStateChanged(event.sessionId);
}

void IM::onMessageUnreadChanged(const corvane::MessageUnreadChangedEvent &event)
{
    Q_EMIT messageUnreadChanged(MessageUnreadChangedExt::parse(event));
}

} // namespace zeph
