#include "ui/pages/area/screen_share/screen_video_player.h"

#include "app_theme/share_viewer_colors.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/data/session_context.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "timing/durations.h"
#include "timing/signal_within.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/screen_share/agora_layer_wrapper.h"
#include "ui/pages/area/screen_share/video_player_bars.h"
#include "ui/pages/area/screen_share/video_player_layout.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"
#include "ui/screens/main_window/default_main_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>

namespace zeph {

namespace {

QPointer<ui::DialogRoute> &openFullScreenLayer()
{
    static QPointer<ui::DialogRoute> route;
    return route;
}

DefaultMainWindow *mainWindowAbove(QWidget *view)
{
    for (QWidget *w = view; w != nullptr; w = w->parentWidget()) {
        if (auto *frame = qobject_cast<DefaultMainWindow *>(w)) {
            return frame;
        }
    }
    return nullptr;
}

} // namespace

// ---- ScreenVideoPlayer

ScreenVideoPlayer::ScreenVideoPlayer(ScreenVideoPlayerContext context, bool fullScreen, QWidget *parent)
    : QWidget(parent)
    , m_context(context.withDefaults())
    , m_fullScreen(fullScreen)
{
    setObjectName(fullScreen ? QStringLiteral("ScreenVideoPlayerFull") : QStringLiteral("ScreenVideoPlayer"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_holder = new QWidget(this);
    auto *inner = new QGridLayout(m_holder);
    inner->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_holder, 0, 0);
    if (m_context.detail) {
        connect(m_context.detail, &bloc::BlocBase::stateChanged, this, &ScreenVideoPlayer::onDetail);
    }
    if (m_context.share) {
        connect(m_context.share, &bloc::BlocBase::stateChanged, this, &ScreenVideoPlayer::onShareState);
        connect(&m_context.share->service().agoraBase(), &AgoraBase::screenShareChanged, this, &ScreenVideoPlayer::onCapture,
                Qt::QueuedConnection);
    }
    onDetail();
    onShareState();
}

ScreenVideoPlayer::~ScreenVideoPlayer()
{
    if (m_cover) {
        if (DefaultMainWindow *frame = mainWindowAbove(this)) {
            frame->setFullScreenCover(false);
        }
    }
}

void ScreenVideoPlayer::install(VoiceDetailSlots &places, const SessionContext &session, UserSource &users, ImageSource &images)
{
    places.screenVideoPlayer = [session, users = &users, images = &images](QWidget *parent, VoiceChannelDetailBloc *detail,
                                                                           MainBlocsProvider *tree) -> QWidget * {
        ScreenVideoPlayerContext context = ScreenVideoPlayerContext::forSession(session, *users, *images);
        context.holders = ShareScreenActionMixin::holdersOf(tree);
        context.share = context.holders.share;
        context.detail = detail;
        if (!context.share || detail == nullptr) {
            return new QWidget(parent); // no share holder in this tree: an empty place
        }
        return new ScreenVideoPlayer(std::move(context), false, parent);
    };
}

void ScreenVideoPlayer::onDetail()
{
    if (!m_context.detail) {
        return;
    }
    const VoiceChannelDetailState &state = m_context.detail->state();
    if (!m_built || state.channelId != m_channelId || state.currentEnterUid != m_watchedUid) {
        m_channelId = state.channelId;
        m_watchedUid = state.currentEnterUid;
        m_built = true;
        rebuild();
        return;
    }
    if (m_fullScreen || m_watchedUid.isEmpty() || m_context.isSelf(m_watchedUid)) {
        return;
    }
    if (state.currentWatchingScreenShareItem()) {
        m_hadCard = true;
    } else if (m_hadCard) {
        shareEnded();
    }
}

void ScreenVideoPlayer::onCapture()
{
    if (!m_context.share || m_fullScreen || !m_context.isSelf(m_watchedUid)) {
        return;
    }
    const bool capturing = m_context.share->service().isScreenSharing();
    if (m_wasCapturing && !capturing) {
        shareEnded();
        return;
    }
    m_wasCapturing = capturing;
}

void ScreenVideoPlayer::onShareState()
{
    if (m_fullScreen || !m_context.share) {
        return;
    }
    // The window's black cover follows the full-screen state while this copy is shown.
    const bool full = m_context.share->state().screenShareFullState;
    if (full != m_cover) {
        if (DefaultMainWindow *frame = mainWindowAbove(this)) {
            frame->setFullScreenCover(full);
            m_cover = full;
        }
    }
}

void ScreenVideoPlayer::shareEnded()
{
    m_hadCard = false;
    m_wasCapturing = false;
    ScreenShareFullScreen::closeOpenLayer();
    if (m_context.share && !m_context.share->isClosed() && m_context.share->state().screenShareFullState) {
        m_context.share->add(ScreenShareFullScreenEnter{false});
    }
    if (m_context.detail && !m_context.detail->isClosed()) {
        m_context.detail->add(VoiceChannelDetailScreenSharePageGo{true, QString()});
    }
}

void ScreenVideoPlayer::rebuild()
{
    // The old layers go first, so their end steps start before the new ones' loading.
    delete m_layout;
    m_layout = nullptr;
    m_layer = nullptr;
    m_tools = nullptr;
    m_hadCard = false;
    m_wasCapturing = false;
    if (m_watchedUid.isEmpty() || !m_context.share) {
        return;
    }
    if (m_context.detail && m_context.detail->state().currentWatchingScreenShareItem()) {
        m_hadCard = true;
    }
    m_wasCapturing = m_context.isSelf(m_watchedUid) && m_context.share->service().isScreenSharing();
    auto *title = new VideoPlayerTitle(m_context, m_watchedUid, m_fullScreen);
    m_tools = new VideoPlayerTools(m_context, m_watchedUid, m_fullScreen);
    m_layer = new AgoraLayerWrapper(m_context, m_watchedUid, m_channelId, m_fullScreen);
    m_layout = new VideoPlayerLayout(title, m_tools, m_layer, m_fullScreen, m_context.window, !m_context.disableBorder(), m_holder);
    auto *inner = static_cast<QGridLayout *>(m_holder->layout());
    if (m_fullScreen) {
        inner->addWidget(m_layout, 0, 0);
    } else {
        inner->addWidget(m_layout, 0, 0, Qt::AlignCenter);
    }
}

// ---- ScreenVideoPlayerKeyListener

ScreenVideoPlayerKeyListener::ScreenVideoPlayerKeyListener(ScreenVideoPlayerContext context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("ScreenVideoPlayerKeyListener"));
    setFocusPolicy(Qt::StrongFocus);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_scope = new QWidget(this);
    m_scope->setObjectName(QStringLiteral("screen_video_player_focus"));
    auto *inner = new QGridLayout(m_scope);
    inner->setContentsMargins(0, 0, 0, 0);
    m_player = new ScreenVideoPlayer(m_context, true, m_scope);
    inner->addWidget(m_player, 0, 0);
    grid->addWidget(m_scope, 0, 0);
    qApp->installEventFilter(this);
}

bool ScreenVideoPlayerKeyListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == this || isAncestorOf(widget)) {
            // After the press has reached its control, the focus comes back here.
            QTimer::singleShot(0, this, [this] { setFocus(Qt::MouseFocusReason); });
        }
    }
    return false;
}

void ScreenVideoPlayerKeyListener::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (m_context.share && !m_context.share->isClosed()) {
        m_context.share->add(ScreenShareFullScreenEnter{false});
    }
    QTimer::singleShot(timing::scaled(kCloseDelay), this, [this] {
        if (ui::DialogRoute *route = ui::DialogRoute::of(this)) {
            route->pop();
        }
    });
}

void ScreenVideoPlayerKeyListener::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_focusedOnce) {
        m_focusedOnce = true;
        setFocus(Qt::OtherFocusReason);
    }
}

// ---- ScreenShareFullScreen

QCoro::Task<> ScreenShareFullScreen::showScreenShareFullScreenDialog(ScreenVideoPlayerContext context, QPointer<QWidget> toolBar)
{
    QPointer<ScreenShareBloc> share = context.share;
    if (!share || share->isClosed()) {
        co_return;
    }
    share->add(ScreenShareFullScreenEnter{true});
    // Owned by the holder: one destroyed during the pause ends this step.
    timing::Pause opening(timing::scaled(kOpenDelay), share.data());
    const bool opened = co_await opening;
    if (!opened || !share || share->isClosed()) {
        co_return;
    }
    if (!toolBar) {
        // Nothing opens: the window must not stay in full screen with no way out.
        share->add(ScreenShareFullScreenEnter{false});
        co_return;
    }
    closeOpenLayer();
    QPointer<ui::DialogRoute> route = ui::DialogRoute::open(toolBar, [&context](ui::DialogRoute &layer) {
        layer.setObjectName(QStringLiteral("ScreenShareFullScreen"));
        layer.setBarrier(QColor::fromRgba(app_theme::ShareViewerColors::backdrop), {});
        layer.setContent(new ScreenVideoPlayerKeyListener(context), {.kind = ui::DialogRoute::Placement::Kind::fill});
    });
    openFullScreenLayer() = route;
    int notifier = share->state().closeScreenNotifier;
    QObject::connect(share, &bloc::BlocBase::stateChanged, route, [share, route, toolBar, notifier]() mutable {
        if (!share || share->state().closeScreenNotifier == notifier) {
            return;
        }
        notifier = share->state().closeScreenNotifier;
        if (route) {
            route->pop();
        }
        if (QWidget *bar = toolBar.data()) {
            QTimer::singleShot(timing::scaled(kCloseNotifierDelay), bar, [share] {
                // The holder has usually left full screen itself by then.
                if (share && !share->isClosed() && share->state().screenShareFullState) {
                    share->add(ScreenShareFullScreenEnter{false});
                }
            });
        }
    });
    co_await ui::awaitRoute(route);
}

ui::DialogRoute *ScreenShareFullScreen::openLayer()
{
    ui::DialogRoute *route = openFullScreenLayer();
    return route != nullptr && route->isOpen() ? route : nullptr;
}

void ScreenShareFullScreen::closeOpenLayer()
{
    if (ui::DialogRoute *route = openLayer()) {
        route->pop();
    }
}

} // namespace zeph
