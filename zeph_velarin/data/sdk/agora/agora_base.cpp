#include "data/sdk/agora/agora_base.h"

#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "service/app_setting/app_setting_service.h"
#include "timing/signal_within.h"

#include <QPointer>

#include <qcoro/qcorofuture.h>

namespace zeph {

using namespace share_rtc;

namespace {

const logging::Logger &baseLog()
{
    static const logging::Logger log(QStringLiteral("agora_rtc_service_base"));
    return log;
}

QString number(qint64 value)
{
    return QString::number(value);
}

// Logs a failure of init or dispose and reports it.
void logFailure(const QString &where)
{
    try {
        throw;
    } catch (const std::exception &error) {
        baseLog().warning(QString::fromUtf8(error.what()));
        ErrorService::error(error, where);
    } catch (...) {
        baseLog().warning(QStringLiteral("unknown failure"));
        ErrorService::error(std::current_exception(), where);
    }
}

} // namespace

/// One running `init`, awaited by every caller that arrives while it runs.
struct AgoraBase::InitRun final : QObject {
    Q_OBJECT

public:
    bool done = false;

Q_SIGNALS:
    void finished();
};

AgoraBase &AgoraBase::instance()
{
    static AgoraBase *base = new AgoraBase(
        AppSettingService::instance().agoraAppId(), [] { return createAgoraRtcEngine(); },
        [] { return AuthDataProvider::instance().uid(); });
    return *base;
}

AgoraBase::AgoraBase(QString appId, EngineFactory createEngine, UidSource uid, QObject *parent)
    : QObject(parent)
    , m_appId(std::move(appId))
    , m_createEngine(std::move(createEngine))
    , m_uid(std::move(uid))
{
}

AgoraBase::~AgoraBase()
{
    if (m_engine && m_handler) {
        m_engine->unregisterEventHandler(m_handler);
    }
}

void AgoraBase::resetState()
{
    m_isJoinedRoom = false;
    m_isScreenSharing = false;
    m_isInitialized = false;
}

QCoro::Task<> AgoraBase::init()
{
    if (m_isInitialized) {
        co_return;
    }
    if (const std::shared_ptr<InitRun> running = m_initialising) {
        if (!running->done) {
            timing::SignalWithin wait(running.get(), &InitRun::finished);
            co_await wait;
        }
        co_return;
    }
    QPointer<AgoraBase> self(this);
    auto run = std::make_shared<InitRun>();
    m_initialising = run;
    auto initialising = runInit();
    co_await std::move(initialising);
    run->done = true;
    if (self) {
        m_initialising.reset();
    }
    Q_EMIT run->finished();
}

QCoro::Task<> AgoraBase::runInit()
{
    QPointer<AgoraBase> self(this);
    try {
        baseLog().warning(QStringLiteral("init"));
        m_handler = makeHandler();
        m_engine = m_createEngine ? m_createEngine() : nullptr;
        if (!m_engine) {
            throw RtcError(error::kNotInitialized, QStringLiteral("no share engine"));
        }
        const std::shared_ptr<RtcEngine> engine = m_engine;
        RtcEngineContext context;
        context.appId = m_appId;
        context.channelProfile = ChannelProfileType::channelProfileLiveBroadcasting;
        context.logConfig.level = env_service::EnvService::enableAgoraInfoLog() ? LogLevel::logLevelInfo : LogLevel::logLevelError;
        QFuture<void> initializing = engine->initialize(context);
        co_await initializing;
        (void)engine->setAudioProfile(AudioProfileType::audioProfileMusicHighQualityStereo); // not awaited
        engine->registerEventHandler(m_handler);
        QFuture<void> scenario = engine->setScreenCaptureScenario(ScreenScenarioType::screenScenarioGaming);
        co_await scenario;
        QFuture<void> role = engine->setClientRole(ClientRoleType::clientRoleBroadcaster);
        co_await role;
        if (!self) {
            co_return;
        }
        m_isInitialized = true;
    } catch (...) {
        logFailure(QStringLiteral("AgoraBase.init"));
        if (!self) {
            co_return;
        }
        // The half-made engine goes; the next init starts with a new one.
        if (m_engine) {
            if (m_handler) {
                m_engine->unregisterEventHandler(m_handler);
            }
            (void)m_engine->release(); // not awaited
        }
        m_engine.reset();
        m_handler.reset();
    }
}

QCoro::Task<> AgoraBase::dispose()
{
    QPointer<AgoraBase> self(this);
    if (const std::shared_ptr<InitRun> running = m_initialising; running && !running->done) {
        timing::SignalWithin wait(running.get(), &InitRun::finished);
        co_await wait;
        if (!self) {
            co_return;
        }
    }
    if (!m_isInitialized) {
        co_return;
    }
    sourceMap.clear();
    resetState();
    const std::shared_ptr<RtcEngine> engine = std::move(m_engine);
    const std::shared_ptr<RtcEngineEventHandler> handler = std::move(m_handler);
    try {
        QFuture<void> releasing = engine->release();
        co_await releasing;
    } catch (...) {
        logFailure(QStringLiteral("AgoraBase.dispose"));
    }
    engine->unregisterEventHandler(handler);
    baseLog().warning(QStringLiteral("dispose"));
}

void AgoraBase::onLocalVideoStateChanged(VideoSourceType source, LocalVideoStreamState state, LocalVideoStreamReason reason)
{
    baseLog().warning(QStringLiteral("[onLocalVideoStateChanged] source: ") + toText(source) + QStringLiteral(", state: ")
                      + toText(state) + QStringLiteral(", error: ") + toText(reason));
    // videoSourceScreen is the same source as videoSourceScreenPrimary.
    if (source != VideoSourceType::videoSourceScreenPrimary) {
        return;
    }
    ScreenShareStatus status = ScreenShareStatus::screenShareStatusStopped;
    switch (state) {
    case LocalVideoStreamState::localVideoStreamStateStopped:
        m_isScreenSharing = false;
        status = ScreenShareStatus::screenShareStatusStopped;
        break;
    case LocalVideoStreamState::localVideoStreamStateCapturing:
    case LocalVideoStreamState::localVideoStreamStateEncoding:
        m_isScreenSharing = true;
        status = ScreenShareStatus::screenShareStatusEncoding;
        break;
    case LocalVideoStreamState::localVideoStreamStateFailed:
        m_isScreenSharing = false;
        status = ScreenShareStatus::screenShareStatusFailed;
        break;
    default:
        return;
    }
    Q_EMIT screenShareChanged(m_uid ? m_uid() : QString(), status);
}

std::shared_ptr<RtcEngineEventHandler> AgoraBase::makeHandler()
{
    auto handler = std::make_shared<RtcEngineEventHandler>();
    QPointer<AgoraBase> self(this);
    const auto uid = [self] { return self && self->m_uid ? self->m_uid() : QString(); };
    handler->onJoinChannelSuccess = [self, uid](const RtcConnection &connection, int elapsed) {
        baseLog().warning(QStringLiteral("[onJoinChannelSuccess] connection: ") + connection.toMapText()
                          + QStringLiteral(" elapsed: ") + number(elapsed));
        if (!self) {
            return;
        }
        if (connection.localUid) {
            self->updateLocalUidToConnectionCache(*connection.localUid, connection);
        }
        self->m_isJoinedRoom = true;
        Q_EMIT self->joinRoomChanged(uid(), true);
    };
    handler->onLeaveChannel = [self, uid](const RtcConnection &connection, const RtcStats &stats) {
        baseLog().warning(QStringLiteral("[onLeaveChannel] connection: ") + connection.toMapText() + QStringLiteral(" stats: ")
                          + stats.toMapText());
        if (!self) {
            return;
        }
        self->m_isJoinedRoom = false;
        Q_EMIT self->joinRoomChanged(uid(), false);
        self->cleanUidCache();
    };
    handler->onLocalVideoStateChanged = [self](VideoSourceType source, LocalVideoStreamState state, LocalVideoStreamReason reason) {
        if (self) {
            self->onLocalVideoStateChanged(source, state, reason);
        }
    };
    handler->onRemoteVideoStateChanged = [](const RtcConnection &connection, qint64 remoteUid, RemoteVideoState state,
                                            RemoteVideoStateReason reason, int elapsed) {
        baseLog().warning(QStringLiteral("[onRemoteVideoStateChanged] connection: ") + connection.toMapText()
                          + QStringLiteral(" remoteUid: ") + number(remoteUid) + QStringLiteral(" state: ") + toText(state)
                          + QStringLiteral(" reason: ") + toText(reason) + QStringLiteral(" elapsed: ") + number(elapsed));
    };
    handler->onRemoteAudioStateChanged = [](const RtcConnection &connection, qint64 remoteUid, RemoteAudioState state,
                                            RemoteAudioStateReason reason, int elapsed) {
        baseLog().warning(QStringLiteral("[onRemoteAudioStateChanged] connection: ") + connection.toMapText()
                          + QStringLiteral(" remoteUid: ") + number(remoteUid) + QStringLiteral(" state: ") + toText(state)
                          + QStringLiteral(" reason: ") + toText(reason) + QStringLiteral(" elapsed: ") + number(elapsed));
    };
    handler->onUserJoined = [](const RtcConnection &connection, qint64 remoteUid, int elapsed) {
        baseLog().warning(QStringLiteral("[onUserJoined] connection: ") + connection.toMapText() + QStringLiteral(" remoteUid: ")
                          + number(remoteUid) + QStringLiteral(" elapsed: ") + number(elapsed));
    };
    handler->onUserOffline = [](const RtcConnection &connection, qint64 remoteUid, UserOfflineReasonType reason) {
        baseLog().warning(QStringLiteral("[onUserOffline] connection: ") + connection.toMapText() + QStringLiteral("  rUid: ")
                          + number(remoteUid) + QStringLiteral(" reason: ") + toText(reason));
    };
    handler->onError = [](ErrorCodeType err, const QString &msg) {
        baseLog().warning(QStringLiteral("[onError] err: ") + toText(err) + QStringLiteral(", msg: ") + msg);
    };
    handler->onSnapshotTaken = [](const RtcConnection &, qint64 snapshotUid, const QString &filePath, int, int, int errCode) {
        baseLog().warning(QStringLiteral("uid:") + number(snapshotUid) + QStringLiteral(",filePath:") + filePath
                          + QStringLiteral(",errorCode:") + number(errCode));
    };
    handler->onLocalUserRegistered = [self](qint64 registeredUid, const QString &userAccount) {
        if (self) {
            self->updateUidCache(userAccount, registeredUid);
        }
    };
    handler->onUserInfoUpdated = [self](qint64, const UserInfo &info) {
        if (self) {
            self->updateUidCache(info.userAccount, info.uid);
        }
    };
    return handler;
}

} // namespace zeph

#include "agora_base.moc"
