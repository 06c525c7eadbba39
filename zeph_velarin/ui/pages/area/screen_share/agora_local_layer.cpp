#include "ui/pages/area/screen_share/agora_local_layer.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/share_viewer_colors.h"
#include "data/data/screen_share/screen_share_service.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/app_window/app_window_service.h"
#include "share_rtc/rtc_engine.h"
#include "ui/pages/area/screen_share/agora_layer_text.h"
#include "ui/pages/area/screen_share/share_video_view.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace zeph {

// ---- local layer

AgoraLocalLayer::AgoraLocalLayer(ScreenVideoPlayerContext context, bool fullScreen, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_fullScreen(fullScreen)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_empty = new QWidget(this);
    m_notice = new QWidget(this);
    m_notice->setObjectName(QStringLiteral("SharePausedNotice"));
    m_notice->setAutoFillBackground(true);
    QPalette palette = m_notice->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::panel));
    m_notice->setPalette(palette);
    auto *lines = new QVBoxLayout(m_notice);
    lines->addStretch(1);
    lines->addWidget(agora_layer_parts::centredText(QStringLiteral("共享中，观众视角画面正常播放"), 18, 500, app_theme::ShareViewerColors::notice, m_notice));
    lines->addSpacing(4);
    lines->addWidget(agora_layer_parts::centredText(QStringLiteral("为节省性能损耗，发起端已暂停画面"), 14, 400, app_theme::ShareViewerColors::noticeHint, m_notice));
    lines->addStretch(1);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_notice);

    ScreenShareBloc *share = m_context.share;
    if (share == nullptr) {
        return;
    }
    connect(m_context.window, &AppWindowService::focusChanged, this, &AgoraLocalLayer::onWindowFocus);
    if (!m_fullScreen) {
        share->service().startScreenShareLocalWatching();
    }
    if (share_rtc::RtcEngine *engine = share->service().engine()) {
        m_video = new ShareVideoView(engine->createLocalVideoView(share_rtc::VideoSourceType::videoSourceScreenPrimary), this);
        m_video->setObjectName(QStringLiteral("ShareLocalVideo"));
        m_stack->addWidget(m_video);
    }
    m_hidden = share->state().feedbackHiddenState;
    connect(share, &bloc::BlocBase::stateChanged, this, &AgoraLocalLayer::onShareState);
    connect(&share->service().agoraBase(), &AgoraBase::screenShareChanged, this, &AgoraLocalLayer::refresh, Qt::QueuedConnection);
    // A pause left over from a blur while no preview was shown ends once the window is focused.
    if (m_hidden && m_context.window->isFocused() && !m_fullScreen) {
        share->add(ScreenShareFeedbackHiddenState{false});
    }
    refresh();
}

AgoraLocalLayer::~AgoraLocalLayer()
{
    if (!m_fullScreen && m_context.share) {
        m_context.share->service().endScreenShareLocalWatching();
    }
}

void AgoraLocalLayer::onWindowFocus(bool focused)
{
    if (!isVisible() || !m_context.share || m_context.share->isClosed() || m_context.disableSavePerformance()) {
        return;
    }
    m_context.share->add(ScreenShareFeedbackHiddenState{!focused});
}

void AgoraLocalLayer::onShareState()
{
    ScreenShareBloc *share = m_context.share;
    const bool hidden = share->state().feedbackHiddenState;
    if (hidden != m_hidden) {
        m_hidden = hidden;
        auto previewing = hidden ? share->service().stopPreview() : share->service().startPreview(); // started, not awaited
    }
    refresh();
}

void AgoraLocalLayer::refresh()
{
    ScreenShareBloc *share = m_context.share;
    Shown next = Shown::nothing;
    if (share != nullptr && m_video != nullptr && share->service().isScreenSharing()) {
        const ScreenShareState &state = share->state();
        if (m_fullScreen) {
            next = Shown::video;
        } else if (state.feedbackHiddenState) {
            next = Shown::pausedNotice;
        } else if (!state.screenShareFullState) {
            next = Shown::video;
        }
    }
    m_shown = next;
    QWidget *page = next == Shown::video ? static_cast<QWidget *>(m_video) : next == Shown::pausedNotice ? m_notice : m_empty;
    if (m_stack->currentWidget() != page) {
        m_stack->setCurrentWidget(page);
    }
}

} // namespace zeph
