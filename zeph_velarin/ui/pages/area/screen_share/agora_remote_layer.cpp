#include "ui/pages/area/screen_share/agora_remote_layer.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/share_viewer_colors.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/data/screen_share/screen_share_volume_local_cache.h"
#include "logging/logger.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "share_rtc/rtc_engine.h"
#include "ui/pages/area/screen_share/agora_layer_text.h"
#include "ui/pages/area/screen_share/share_video_view.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QDateTime>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace zeph {

namespace {

const logging::Logger &remoteLog()
{
    static const logging::Logger log(QStringLiteral("agora_remote_layer"));
    return log;
}

void logRemote(const QString &text)
{
    remoteLog().warning(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(' ') + text);
}

// Undoing one watcher's join runs after its layer is gone; the next layer's join waits for it,
// so a leave of the old one never lands after the new one's join.
int g_undoing = 0;
int g_running = 0;

// Counts a running step from its start to its end, whichever way it ends.
struct RunningStep {
    RunningStep() { ++g_running; }
    ~RunningStep() { --g_running; }
    RunningStep(const RunningStep &) = delete;
    RunningStep &operator=(const RunningStep &) = delete;
};
QTimer &undoneGate()
{
    static QTimer gate;
    gate.setSingleShot(true);
    return gate;
}

QCoro::Task<> waitForUndone()
{
    while (g_undoing > 0) {
        co_await qCoro(&undoneGate(), &QTimer::timeout);
    }
}

} // namespace

// ---- remote layer

/// What the loading step and the end steps share: the pids known, what was done on the service
/// and whether the layer is still there. Outlives the layer while an undo or a step runs.
struct AgoraRemoteLayer::Watch {
    ScreenVideoPlayerContext context;
    QString watchedUid;
    QString channelId;
    bool fullScreen = false;
    qint64 screenSharePid = -1;
    qint64 localPid = -1;
    bool loading = true;
    bool gone = false;
    bool joined = false;
    bool receiving = false;
};

namespace {

// The end steps of a watching copy: mutes the sharer again and leaves, for what was done.
QCoro::Task<> undoWatch(std::shared_ptr<AgoraRemoteLayer::Watch> watch)
{
    const RunningStep running;
    ScreenShareBloc *share = watch->context.share;
    if (share == nullptr || (!watch->receiving && !watch->joined)) {
        co_return;
    }
    ++g_undoing;
    ScreenShareService &service = share->service();
    try {
        if (watch->receiving) {
            watch->receiving = false;
            co_await service.endReceiveStreamByPid(watch->screenSharePid);
        }
        if (watch->joined) {
            watch->joined = false;
            co_await service.endScreenShareRemoteWatching();
        }
    } catch (const std::exception &error) {
        logRemote(QStringLiteral("end watching failed ") + QString::fromUtf8(error.what()));
    }
    --g_undoing;
    undoneGate().start(0);
}

} // namespace

AgoraRemoteLayer::AgoraRemoteLayer(ScreenVideoPlayerContext context, QString watchedUid, QString channelId, bool fullScreen, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_watchedUid(std::move(watchedUid))
    , m_channelId(std::move(channelId))
    , m_fullScreen(fullScreen)
    , m_watch(std::make_shared<Watch>())
{
    m_watch->context = m_context;
    m_watch->watchedUid = m_watchedUid;
    m_watch->channelId = m_channelId;
    m_watch->fullScreen = m_fullScreen;
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_loadingPage = new QWidget(this);
    auto *centre = new QVBoxLayout(m_loadingPage);
    centre->addStretch(1);
    m_loading = agora_layer_parts::centredText(QStringLiteral("loading..."), 14, 400, app_theme::ShareViewerColors::loading, m_loadingPage);
    centre->addWidget(m_loading);
    centre->addStretch(1);
    m_empty = new QWidget(this);
    m_stack->addWidget(m_loadingPage);
    m_stack->addWidget(m_empty);
    if (m_context.share) {
        connect(m_context.share, &bloc::BlocBase::stateChanged, this, &AgoraRemoteLayer::refresh);
    }
    refresh();
    auto loading = loadControllerAndJoinRoom(this, m_watch); // runs on; the shared watch tells it when the layer went
}

AgoraRemoteLayer::~AgoraRemoteLayer()
{
    m_watch->gone = true;
    // A running step undoes what it did itself when it resumes.
    if (!m_watch->loading) {
        auto ending = undoWatch(m_watch); // started, not awaited
    }
}

qint64 AgoraRemoteLayer::screenSharePid() const { return m_watch->screenSharePid; }
qint64 AgoraRemoteLayer::localPid() const { return m_watch->localPid; }
bool AgoraRemoteLayer::isLoaded() const { return !m_watch->loading; }
bool AgoraRemoteLayer::isShowingLoading() const { return m_stack->currentWidget() == m_loadingPage; }

int AgoraRemoteLayer::runningSteps()
{
    return g_running;
}

QCoro::Task<> AgoraRemoteLayer::loadControllerAndJoinRoom(QPointer<AgoraRemoteLayer> self, std::shared_ptr<Watch> watch)
{
    const RunningStep running;
    const auto finish = [&watch] { watch->loading = false; };
    const auto stopped = [&watch] { return watch->gone || !watch->context.share || watch->context.share->isClosed(); };
    const qint64 sharePid = co_await watch->context.userPid(watch->watchedUid, false);
    watch->screenSharePid = sharePid;
    if (stopped()) {
        finish();
        co_return;
    }
    const qint64 localPid = co_await watch->context.userPid(watch->context.selfUid(), true);
    watch->localPid = localPid;
    if (stopped()) {
        finish();
        co_return;
    }
    if (sharePid < 0 || localPid < 0) {
        logRemote(QStringLiteral("_screenSharePid:") + QString::number(sharePid) + QStringLiteral(" _localPid:") + QString::number(localPid));
        finish();
        if (self) {
            self->refresh();
        }
        co_return;
    }
    if (!watch->fullScreen) {
        try {
            co_await waitForUndone();
            if (stopped()) {
                finish();
                co_return;
            }
            ScreenShareService &service = watch->context.share->service();
            co_await service.startScreenShareRemoteWatching(watch->channelId, watch->watchedUid);
            watch->joined = true;
            if (!stopped()) {
                co_await service.startReceiveStreamByPid(sharePid);
                watch->receiving = true;
            }
            if (!stopped()) {
                ScreenShareVolumeLocalCache cache = watch->context.volumeStore != nullptr ? ScreenShareVolumeLocalCache(*watch->context.volumeStore)
                                                                                         : ScreenShareVolumeLocalCache();
                const bool mute = co_await cache.getMuteWithType(ScreenShareRole::audience);
                if (!stopped()) {
                    co_await service.muteVolumeForAudience(mute);
                }
            }
        } catch (const std::exception &error) {
            logRemote(QStringLiteral("watching failed ") + QString::fromUtf8(error.what()));
        }
        if (stopped()) {
            finish();
            co_await undoWatch(watch);
            co_return;
        }
    }
    finish();
    if (self) {
        self->createView();
    }
}

void AgoraRemoteLayer::createView()
{
    share_rtc::RtcEngine *engine = m_context.share ? m_context.share->service().engine() : nullptr;
    if (engine == nullptr) {
        logRemote(QStringLiteral("no engine for the remote view"));
        refresh();
        return;
    }
    m_video = new ShareVideoView(engine->createRemoteVideoView(m_watch->screenSharePid, share_rtc::RtcConnection{m_channelId, m_watch->localPid}), this);
    m_video->setObjectName(QStringLiteral("ShareRemoteVideo"));
    m_stack->addWidget(m_video);
    logRemote(QStringLiteral("onCreate"));
    refresh();
}

void AgoraRemoteLayer::refresh()
{
    QWidget *shown = m_loadingPage;
    if (m_video != nullptr) {
        const bool fullOpen = m_context.share && m_context.share->state().screenShareFullState;
        shown = (!m_fullScreen && fullOpen) ? m_empty : static_cast<QWidget *>(m_video);
    }
    if (m_stack->currentWidget() != shown) {
        m_stack->setCurrentWidget(shown);
    }
}

} // namespace zeph
