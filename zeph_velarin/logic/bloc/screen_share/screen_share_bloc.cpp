#include "logic/bloc/screen_share/screen_share_bloc.h"

#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/data/screen_share/screen_share_volume_local_cache.h"
#include "data/data/session_context.h"
#include "data/models/channel.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "data/socket/st_voice_channel_payloads.h"
#include "etc/memory/wakelock_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "logic/bloc/nav/nav_service.h"
#include "service/account/auth_data_provider.h"
#include "logic/app_window/app_window_service.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QDateTime>
#include <QPointer>

namespace zeph {

namespace {

const logging::Logger &blocLog()
{
    static const logging::Logger log(QStringLiteral("screen_share_bloc"));
    return log;
}

void warn(const QString &text) { blocLog().log(logging::Level::warning, text); }

// True when the whole (scaled) time passed; false when `owner` went or the process ended first,
// so the waiting coroutine ends instead of staying suspended on a timer that never fires.
QCoro::Task<bool> pauseFor(std::chrono::milliseconds duration, QObject *owner = nullptr)
{
    timing::Pause pause(timing::scaled(duration), owner);
    co_return co_await pause;
}

const QString kStartFailedToast = QStringLiteral("屏幕共享启动失败，请稍后再试");

QString typeText(std::optional<ScreenSourceType> type)
{
    if (!type) {
        return QStringLiteral("null");
    }
    switch (*type) {
    case ScreenSourceType::screenShare480p:
        return QStringLiteral("ScreenSourceType.screenShare480p");
    case ScreenSourceType::screenShare720p:
        return QStringLiteral("ScreenSourceType.screenShare720p");
    case ScreenSourceType::screenShare1080p:
        return QStringLiteral("ScreenSourceType.screenShare1080p");
    }
    return QStringLiteral("null");
}

// Reports CLOSE until the server accepts, with two more tries after the first; the capture has
// ended already, so nothing waits for this.
QCoro::Task<> reportClosed(ScreenShareDataProvider &server, QString areaId, QString channelId)
{
    for (int attempt = 0; attempt <= ScreenShareBloc::kCloseRetries; ++attempt) {
        if (attempt > 0) {
            auto pause = pauseFor(ScreenShareBloc::kCloseRetryDelay);
            if (!co_await std::move(pause)) {
                co_return; // the process ends: no retry outlives it
            }
        }
        auto reporting = server.updateScreenShareStateToServer(areaId, channelId, false);
        if (co_await std::move(reporting)) {
            co_return;
        }
    }
    warn(QStringLiteral("update screen close state to server failed areaId:") + areaId + QStringLiteral(" channelId:") + channelId);
}

ScreenShareVolumeLocalCache volumeCache(Store *store)
{
    return store != nullptr ? ScreenShareVolumeLocalCache(*store) : ScreenShareVolumeLocalCache();
}

} // namespace

ScreenShareBloc::Parts ScreenShareBloc::partsOf(const SessionContext &session, ScreenShareService &share, ScreenShareDataProvider &server)
{
    Parts parts;
    parts.share = &share;
    parts.server = &server;
    parts.repository = &session.repository();
    parts.channels = &session.channels();
    parts.voiceMembers = &session.voiceMembers();
    parts.uid = [identity = &session.identity()] { return identity->uid(); };
    return parts;
}

ScreenShareBloc::ScreenShareBloc(Parts parts, QObject *parent)
    : ScreenShareBloc(std::move(parts), ScreenShareState{}, parent)
{
}

ScreenShareBloc::ScreenShareBloc(Parts parts, ScreenShareState initial, QObject *parent)
    : Bloc(std::move(initial), parent)
    , m_parts(std::move(parts))
{
    Q_ASSERT(m_parts.share && m_parts.server && m_parts.repository && m_parts.channels && m_parts.voiceMembers && m_parts.uid);
    if (!m_parts.nowAreaId) {
        m_parts.nowAreaId = [] { return NavService::instance().nowAreaId(); };
    }
    if (!m_parts.nowMs) {
        m_parts.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
    if (!m_parts.setFullScreen) {
        m_parts.setFullScreen = [](bool on) { AppWindowService::instance().setFullScreen(on); };
    }
    if (!m_parts.keepAwake) {
        m_parts.keepAwake = [](bool on) { WakelockService::instance().toggle(on); };
    }
    if (!m_parts.toast) {
        m_parts.toast = [](const QString &text) { ToastService::error(text); };
    }
    registerHandlers();
}

ScreenShareBloc::~ScreenShareBloc()
{
    unregisterEvents();
}

void ScreenShareBloc::registerHandlers()
{
    on<ScreenShareUpdateCurrentSourceInfo>(&ScreenShareBloc::onUpdateCurrentSourceInfo);
    on<ScreenShareSourceListUpdate>(&ScreenShareBloc::onSourceListUpdate);
    on<ScreenShareConfigUpdate>(&ScreenShareBloc::onConfigUpdate);
    on<ScreenShareBroadcasterBegin>(&ScreenShareBloc::onBroadcasterBegin);
    on<ScreenShareBroadcasterStop>(&ScreenShareBloc::onBroadcasterStop);
    on<ScreenShareButtonPressed>(&ScreenShareBloc::onButtonPressed);
    on<ScreenShareCurrentSelectedUpdate>(&ScreenShareBloc::onCurrentSelectedUpdate);
    on<ScreenShareFullScreenEnter>(&ScreenShareBloc::onFullScreenEnter);
    on<ScreenShareOnClose>(&ScreenShareBloc::onClose);
    on<ScreenShareInit>(&ScreenShareBloc::onInit);
    on<ScreenShareVolumeStateUpdate>(&ScreenShareBloc::onVolumeStateUpdate);
    on<ScreenShareMuteStateUpdate>(&ScreenShareBloc::onMuteStateUpdate);
    on<ScreenShareAllAudioInScreenModeStateUpdate>(&ScreenShareBloc::onAllAudioUpdate);
    on<ScreenShareFeedbackHiddenState>(&ScreenShareBloc::onFeedbackHidden);
    on<ScreenShareLocalValueLoad>(&ScreenShareBloc::onLocalValueLoad);
    on<ScreenShareAreaOrChannelChanged>(&ScreenShareBloc::onAreaOrChannelChanged);
    on<ScreenShareSourceIndexChange>(&ScreenShareBloc::onSourceIndexChange);
}

void ScreenShareBloc::update(const Emitter &out, const std::function<void(ScreenShareState &)> &change)
{
    if (out.isDone()) {
        return;
    }
    ScreenShareState next = state();
    change(next);
    next.revision = ++m_revision;
    out(std::move(next));
}

void ScreenShareBloc::cancelRunning()
{
    Bloc::cancelRunning();
}

void ScreenShareBloc::closeHolder()
{
    if (isClosed()) {
        return;
    }
    auto disposing = m_parts.share->dispose(); // started, not awaited
    unregisterEvents();
    leaveFullScreenIfOn(nullptr);
    close();
}

void ScreenShareBloc::leaveFullScreenIfOn(const Emitter *out)
{
    if (!state().screenShareFullState) {
        return;
    }
    m_parts.setFullScreen(false);
    m_parts.keepAwake(false);
    if (out != nullptr) {
        update(*out, [](ScreenShareState &s) { s.screenShareFullState = false; });
    }
}

// ---- streams

void ScreenShareBloc::registerEvents()
{
    if (m_subscribed) {
        return;
    }
    m_subscribed = true;
    addSubscription(m_parts.repository->areaEvent(this, [this](const SocketPayload &payload) {
        if (const auto *share = dynamic_cast<const StAreaChannelScreenShareReceivedState *>(payload.get())) {
            onAreaEvent(share->area, share->channel);
        }
    }));
    addSubscription(m_parts.repository->accountEvent(this, [this](const SocketPayload &payload) {
        if (dynamic_cast<const StX *>(payload.get()) != nullptr && !isClosed()) {
            add(ScreenShareAreaOrChannelChanged{QString(), QString(), true});
        }
    }));
    addSubscription(connect(m_parts.channels, &ChannelDataProvider::joinChannelStream, this, [this](const AreaChannelJoined &joined) {
        if (!joined.areaId.isEmpty() && !joined.channelId.isEmpty() && !isClosed()) {
            auto following = onVoiceJoined(joined); // started, not awaited
        }
    }));
    addSubscription(connect(m_parts.channels, &ChannelDataProvider::onExitVoiceChannelStream, this,
                            [this](const Channel &channel, const QString &reason) {
                                const QString areaId = channel.areaId.value_or(QString());
                                warn(QStringLiteral("exit  room  areaId:") + areaId + QStringLiteral("  channelId:") + channel.id
                                     + QStringLiteral("  reason is  ") + reason);
                                if (!isClosed()) {
                                    add(ScreenShareAreaOrChannelChanged{channel.id, areaId, true});
                                }
                            }));
    AgoraBase &base = m_parts.share->agoraBase();
    addSubscription(connect(
        &base, &AgoraBase::joinRoomChanged, this,
        [this](const QString &uid, bool joined) {
            if (joined && uid == m_parts.uid() && !isClosed()) {
                auto setting = m_parts.share->setVolume(currentRealVolume()); // started, not awaited
            }
        },
        Qt::QueuedConnection));
    addSubscription(connect(
        &base, &AgoraBase::screenShareChanged, this,
        [this](const QString &uid, ScreenShareStatus status) {
            if (uid != m_parts.uid() || isClosed()) {
                return;
            }
            // Listeners read the engine's sharing flag from the holder: tell them it moved.
            ScreenShareState next = state();
            next.revision = ++m_revision;
            emitState(std::move(next));
            if (status == ScreenShareStatus::screenShareStatusFailed) {
                warn(QStringLiteral("screen capture failed, stopping the share"));
                // The capture is gone: end the share as a stop does (the server hears CLOSE, so
                // no one keeps seeing a dead share) and close what shows it.
                add(ScreenShareBroadcasterStop{});
                add(ScreenShareOnClose{});
            }
        },
        Qt::QueuedConnection));
}

void ScreenShareBloc::onAreaEvent(const QString &areaId, const QString &channelId)
{
    if (!areaId.isEmpty() && areaId == m_parts.nowAreaId()) {
        m_parts.voiceMembers->updateChannelMemberWaitForEventCycle(areaId, channelId);
    }
}

QCoro::Task<> ScreenShareBloc::onVoiceJoined(AreaChannelJoined joined)
{
    QPointer<ScreenShareBloc> self(this);
    ScreenShareService &share = *m_parts.share;
    ScreenShareDataProvider &server = *m_parts.server;
    warn(QStringLiteral("enter voice channel areaId: ") + joined.areaId + QStringLiteral(" channelId: ") + joined.channelId);
    add(ScreenShareLocalValueLoad{});
    const QString oldArea = state().areaId;
    const QString oldChannel = state().channelId;
    if (!oldArea.isEmpty() && !oldChannel.isEmpty() && share.isScreenSharing()) {
        auto closingOld = server.updateScreenShareStateToServer(oldArea, oldChannel, false);
        co_await std::move(closingOld);
        if (!self || self->isClosed()) {
            co_return;
        }
    }
    if (share.isScreenSharing()) {
        auto closingNew = server.updateScreenShareStateToServer(joined.areaId, joined.channelId, false);
        co_await std::move(closingNew);
        if (!self || self->isClosed()) {
            co_return;
        }
    }
    self->add(ScreenShareAreaOrChannelChanged{joined.channelId, joined.areaId, false});
}

// ---- handlers

void ScreenShareBloc::onUpdateCurrentSourceInfo(ScreenShareUpdateCurrentSourceInfo event, Emitter out)
{
    update(out, [&](ScreenShareState &s) { s.currentScreenShareSourceId = event.sourceId; });
}

QCoro::Task<> ScreenShareBloc::onSourceListUpdate(ScreenShareSourceListUpdate, Emitter out)
{
    update(out, [](ScreenShareState &s) { s.sourcesState = ScreenSourcesState::screenSourcesLoading; });
    auto listing = m_parts.share->getCaptureSourceInfos();
    const QList<qint64> ids = co_await std::move(listing);
    if (out.isDone()) {
        co_return;
    }
    if (ids.isEmpty()) {
        update(out, [](ScreenShareState &s) { s.sourcesState = ScreenSourcesState::screenSourcesFailed; });
        co_return;
    }
    update(out, [&](ScreenShareState &s) {
        s.sourceIdList = ids;
        ++s.sourceListing;
    });
    const QList<qint64> windows = windowSourceIdList();
    if (!windows.isEmpty()) {
        update(out, [&](ScreenShareState &s) { s.currentScreenShareSourceId = windows.first(); });
    }
    update(out, [](ScreenShareState &s) { s.sourcesState = ScreenSourcesState::screenSourcesCompleted; });
}

QCoro::Task<> ScreenShareBloc::onConfigUpdate(ScreenShareConfigUpdate, Emitter out)
{
    ScreenShareDataProvider &server = *m_parts.server;
    auto fetchingParams = server.getScreenShareParamMap();
    const ScreenShareDataProvider::ParamMap params = co_await std::move(fetchingParams);
    if (out.isDone()) {
        co_return;
    }
    auto fetchingStatus = server.getScreenShareProStatus();
    const std::optional<ScreenShareDate> status = co_await std::move(fetchingStatus);
    if (out.isDone()) {
        co_return;
    }
    update(out, [&](ScreenShareState &s) {
        if (status) {
            bool ok = false;
            const qint64 seconds = status->vipEndTime.toLongLong(&ok);
            warn(QStringLiteral("vipEndTime ") + QString::number(ok ? seconds : -1));
            s.proEndTime = ok ? seconds * 1000 : -1;
        }
        const QString free = QStringLiteral("FREE");
        const QString pro = QStringLiteral("PRO");
        if (params.contains(free) && params.contains(pro)) {
            s.freeParamsList = params.value(free);
            s.proParamsList = params.value(pro);
        }
        const qint64 now = nowMs();
        const std::optional<ScreenShareParam> dimension = s.defaultDimensionsParams(now);
        const std::optional<ScreenShareParam> frameRate = s.defaultFrameRateParams(now);
        if (dimension && frameRate) {
            s.currentDimensionParam = *dimension;
            s.currentFrameRateParam = *frameRate;
        }
    });
}

void ScreenShareBloc::onInit(ScreenShareInit, Emitter)
{
    add(ScreenShareConfigUpdate{});
    add(ScreenShareLocalValueLoad{});
    registerEvents();
}

QCoro::Task<> ScreenShareBloc::onLocalValueLoad(ScreenShareLocalValueLoad, Emitter out)
{
    ScreenShareVolumeLocalCache cache = volumeCache(m_parts.volumeStore);
    auto readingBroadcaster = cache.getVolumeWithType(ScreenShareRole::broadcaster);
    const double broadcasterVolume = co_await std::move(readingBroadcaster);
    auto readingAudience = cache.getVolumeWithType(ScreenShareRole::audience);
    const double audienceVolume = co_await std::move(readingAudience);
    auto readingBroadcasterMute = cache.getMuteWithType(ScreenShareRole::broadcaster);
    const bool broadcasterMute = co_await std::move(readingBroadcasterMute);
    auto readingAudienceMute = cache.getMuteWithType(ScreenShareRole::audience);
    const bool audienceMute = co_await std::move(readingAudienceMute);
    update(out, [&](ScreenShareState &s) {
        s.broadcasterVolume = broadcasterVolume;
        s.audienceVolume = audienceVolume;
        s.broadcasterMute = broadcasterMute;
        s.audienceMute = audienceMute;
    });
}

QCoro::Task<> ScreenShareBloc::onButtonPressed(ScreenShareButtonPressed, Emitter out)
{
    const std::shared_ptr<bool> busy = m_pressBusy;
    if (*busy) {
        co_return;
    }
    *busy = true;
    struct Clear {
        std::shared_ptr<bool> flag;
        ~Clear() { *flag = false; }
    } clear{busy};

    QPointer<ScreenShareBloc> self(this);
    ScreenShareDataProvider &server = *m_parts.server;
    auto asking = server.getScreenShareProReceiveStatus();
    const std::pair<bool, qint64> received = co_await std::move(asking);
    if (out.isDone()) {
        co_return;
    }
    warn(QStringLiteral("getScreenShareProReceiveStatusResult (") + (received.first ? QStringLiteral("true") : QStringLiteral("false"))
         + QStringLiteral(", ") + QString::number(received.second) + QLatin1Char(')'));
    update(out, [&](ScreenShareState &s) { s.betaVipDays = int(received.second); });
    if (!received.first) {
        auto claiming = server.claimScreenSharePro();
        const bool claimed = co_await std::move(claiming);
        if (out.isDone()) {
            co_return;
        }
        add(ScreenShareConfigUpdate{});
        auto pause = pauseFor(kClaimDialogDelay, this);
        const bool waited = co_await std::move(pause);
        if (!waited || !self || out.isDone()) {
            co_return;
        }
        warn(QStringLiteral("claimScreenShareProResult ") + (claimed ? QStringLiteral("true") : QStringLiteral("false")));
        update(out, [](ScreenShareState &s) {
            ++s.dialogOperationOpenTimes;
            s.screenShareClaimProDialogShow = true;
            s.screenShareConfigDialogShow = false;
        });
    } else {
        update(out, [](ScreenShareState &s) {
            ++s.dialogOperationOpenTimes;
            s.screenShareClaimProDialogShow = false;
            s.screenShareConfigDialogShow = true;
        });
    }
}

void ScreenShareBloc::onSourceIndexChange(ScreenShareSourceIndexChange event, Emitter out)
{
    const QList<qint64> ids = event.isWindow ? windowSourceIdList() : screenSourceIdList();
    update(out, [&](ScreenShareState &s) {
        s.isWindowSourcePage = event.isWindow;
        if (!ids.isEmpty()) {
            s.currentScreenShareSourceId = ids.first();
        }
    });
}

void ScreenShareBloc::onCurrentSelectedUpdate(ScreenShareCurrentSelectedUpdate event, Emitter out)
{
    update(out, [&](ScreenShareState &s) {
        if (event.isFrameRate) {
            s.currentFrameRateParam = event.param;
        } else {
            s.currentDimensionParam = event.param;
        }
    });
}

void ScreenShareBloc::onAllAudioUpdate(ScreenShareAllAudioInScreenModeStateUpdate event, Emitter out)
{
    update(out, [&](ScreenShareState &s) {
        s.needShareAllAudioInScreenMode = event.needShareAllAudio.value_or(!s.needShareAllAudioInScreenMode);
    });
}

void ScreenShareBloc::onFeedbackHidden(ScreenShareFeedbackHiddenState event, Emitter out)
{
    update(out, [&](ScreenShareState &s) { s.feedbackHiddenState = event.hidden; });
}

void ScreenShareBloc::onClose(ScreenShareOnClose, Emitter out)
{
    leaveFullScreenIfOn(&out);
    update(out, [](ScreenShareState &s) { ++s.closeScreenNotifier; });
}

void ScreenShareBloc::onFullScreenEnter(ScreenShareFullScreenEnter event, Emitter out)
{
    update(out, [&](ScreenShareState &s) { s.screenShareFullState = event.fullScreen; });
    m_parts.setFullScreen(event.fullScreen);
    m_parts.keepAwake(event.fullScreen);
}

QCoro::Task<> ScreenShareBloc::onBroadcasterBegin(ScreenShareBroadcasterBegin, Emitter out)
{
    const ScreenShareState begun = state();
    if (begun.areaId.isEmpty() || begun.channelId.isEmpty()) {
        warn(QStringLiteral("areaId or channelId is empty areaId:") + begun.areaId + QStringLiteral(" channelId:") + begun.channelId);
        co_return;
    }
    const int frameRate = begun.currentFrameRateParam.frameRate();
    const std::optional<ScreenSourceType> type = begun.currentDimensionParam.screenSourceType();
    if (frameRate == -1 || !type) {
        warn(QStringLiteral("frameRate or  screenType error:") + typeText(type) + QStringLiteral(" frameRate ") + QString::number(frameRate));
        co_return;
    }
    warn(QStringLiteral("current screenType success:") + typeText(type) + QStringLiteral(" frameRate ") + QString::number(frameRate));

    ScreenShareService &share = *m_parts.share;
    ScreenShareDataProvider &server = *m_parts.server;
    const std::function<void(const QString &)> toast = m_parts.toast;
    Store *store = m_parts.volumeStore;
    auto opening = server.reportScreenShareState(begun.areaId, begun.channelId, true, begun.currentDimensionParam.paramName,
                                                 begun.currentFrameRateParam.paramName);
    const ScreenShareDataProvider::StateReport opened = co_await std::move(opening);
    if (out.isDone()) {
        co_return;
    }
    if (!opened.accepted) {
        warn(QStringLiteral("update screen state to server failed"));
        toast(opened.message.isEmpty() ? kStartFailedToast : opened.message);
        co_return;
    }
    auto starting = share.startScreenShare(begun.channelId, frameRate, begun.needShareAllAudioInScreenMode,
                                           begun.currentScreenShareSourceId, *type);
    const bool result = co_await std::move(starting);
    if (!result) {
        // The server was told OPEN: take it back, or the channel shows a share that never came.
        toast(kStartFailedToast);
        auto withdrawing = reportClosed(server, begun.areaId, begun.channelId); // started, not awaited
    }
    if (out.isDone()) {
        co_return;
    }
    update(out, [&](ScreenShareState &s) {
        ++s.broadcasterStartTimes;
        s.broadcasterResult = result;
    });
    warn((result ? QStringLiteral("audience enter success ") : QStringLiteral("audience enter failed ")) + begun.areaId
         + QLatin1Char(' ') + begun.channelId);
    if (!result) {
        co_return;
    }
    ScreenShareVolumeLocalCache cache = volumeCache(store);
    auto storing = cache.updateMuteWithType(ScreenShareRole::broadcaster, false);
    co_await std::move(storing);
    update(out, [](ScreenShareState &s) { s.broadcasterMute = false; });
}

void ScreenShareBloc::onBroadcasterStop(ScreenShareBroadcasterStop, Emitter out)
{
    const ScreenShareState now = state();
    const QString area = now.areaId.isEmpty() ? m_parts.channels->currentVoiceChannelAreaId() : now.areaId;
    const QString channel = now.areaId.isEmpty() ? m_parts.channels->currentVoiceChannelId() : now.channelId;
    if (area.isEmpty() || channel.isEmpty()) {
        warn(QStringLiteral("areaId or channelId is empty areaId:") + area + QStringLiteral(" channelId:") + channel);
        return;
    }
    // The capture ends now, whatever the server says; the report follows on its own.
    auto ending = m_parts.share->endScreenShare(); // started, not awaited
    update(out, [&](ScreenShareState &s) { s.broadcasterEndTimes = nowMs(); });
    auto reporting = reportClosed(*m_parts.server, area, channel); // started, not awaited
}

void ScreenShareBloc::onVolumeStateUpdate(ScreenShareVolumeStateUpdate event, Emitter out)
{
    const bool broadcaster = isBroadcasterSide();
    const ScreenShareRole role = broadcaster ? ScreenShareRole::broadcaster : ScreenShareRole::audience;
    update(out, [&](ScreenShareState &s) { (broadcaster ? s.broadcasterVolume : s.audienceVolume) = event.volume; });
    auto storing = [](Store *store, ScreenShareRole r, double v) -> QCoro::Task<> {
        ScreenShareVolumeLocalCache cache = volumeCache(store);
        auto writing = cache.updateVolumeWithType(r, v);
        co_await std::move(writing);
    }(m_parts.volumeStore, role, event.volume); // started, not awaited
    auto setting = m_parts.share->setVolume(event.volume * (broadcaster ? 100 : 200)); // started, not awaited
}

void ScreenShareBloc::onMuteStateUpdate(ScreenShareMuteStateUpdate event, Emitter out)
{
    ScreenShareService &share = *m_parts.share;
    std::optional<ScreenShareRole> role;
    if (share.isLocalWatching()) {
        role = ScreenShareRole::broadcaster;
        update(out, [&](ScreenShareState &s) { s.broadcasterMute = event.mute; });
    } else if (share.isRemoteWatching()) {
        role = ScreenShareRole::audience;
        update(out, [&](ScreenShareState &s) { s.audienceMute = event.mute; });
    }
    if (role) {
        auto storing = [](Store *store, ScreenShareRole r, bool m) -> QCoro::Task<> {
            ScreenShareVolumeLocalCache cache = volumeCache(store);
            auto writing = cache.updateMuteWithType(r, m);
            co_await std::move(writing);
        }(m_parts.volumeStore, *role, event.mute); // started, not awaited
    }
    auto muting = share.setMute(mute()); // started, not awaited
}

QCoro::Task<> ScreenShareBloc::onAreaOrChannelChanged(ScreenShareAreaOrChannelChanged event, Emitter out)
{
    ScreenShareService &share = *m_parts.share;
    if (event.isExit) {
        add(ScreenShareOnClose{});
        const ScreenShareState left = state();
        auto disposing = share.dispose(left.areaId, left.channelId);
        co_await std::move(disposing);
        update(out, [](ScreenShareState &s) {
            s.areaId.clear();
            s.channelId.clear();
        });
        co_return;
    }
    auto initialising = share.init();
    co_await std::move(initialising);
    update(out, [&](ScreenShareState &s) {
        s.areaId = event.areaId;
        s.channelId = event.channelId;
    });
}

// ---- derived

QList<qint64> ScreenShareBloc::screenSourceIdList() const
{
    QList<qint64> ids;
    for (const qint64 id : state().sourceIdList) {
        const auto source = m_parts.share->getSourceObjectFromSourceId(id);
        if (source && source->type == share_rtc::ScreenCaptureSourceType::screencapturesourcetypeScreen) {
            ids.append(id);
        }
    }
    return ids;
}

QList<qint64> ScreenShareBloc::windowSourceIdList() const
{
    QList<qint64> ids;
    for (const qint64 id : state().sourceIdList) {
        const auto source = m_parts.share->getSourceObjectFromSourceId(id);
        if (source && source->type == share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow) {
            ids.append(id);
        }
    }
    return ids;
}

std::optional<ScreenCaptureSourceInfoExtend> ScreenShareBloc::getSourceFromSourceId(qint64 id) const
{
    if (!state().sourceIdList.contains(id)) {
        return std::nullopt;
    }
    return m_parts.share->getSourceObjectFromSourceId(id);
}

bool ScreenShareBloc::isScreenSharing() const
{
    return m_parts.share->isScreenSharing();
}

bool ScreenShareBloc::isBroadcasterSide() const
{
    return m_parts.share->isLocalWatching();
}

bool ScreenShareBloc::mute() const
{
    return isBroadcasterSide() ? state().broadcasterMute : state().audienceMute;
}

double ScreenShareBloc::volume() const
{
    return isBroadcasterSide() ? state().broadcasterVolume : state().audienceVolume;
}

} // namespace zeph
