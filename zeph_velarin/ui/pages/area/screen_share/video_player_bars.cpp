#include "ui/pages/area/screen_share/video_player_bars.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/bloc/screen_share/screen_share_volume_source.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "timing/durations.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/screen_share/screen_share_icon_listener.h"
#include "ui/pages/area/screen_share/screen_video_player.h"
#include "ui/pages/area/screen_share/video_player_icon.h"
#include "ui/pages/chat/messages/small_views/video_player_title_pill.h"
#include "ui/pages/mixer/mixer_icon_share_screen_wrapper.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_data_stream_builder.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

namespace {

constexpr auto kStopIcon = "assets/vectors/screen_share/screen_share_close.svg";
constexpr auto kSettingsIcon = "assets/vectors/screen_share/screen_share_tools_setting.svg";
constexpr auto kMaxIcon = "assets/vectors/screen_share/screen_share_tools_max.svg";
constexpr auto kMinIcon = "assets/vectors/screen_share/screen_share_tools_min.svg";

ui::FixedText *smallText(QWidget *parent)
{
    ui::FixedTextProps props;
    props.style = app_theme::AppTextStyle::of(10, 400, app_theme::AppColors::textSecondary);
    props.ellipsis = false;
    return new ui::FixedText(props, parent);
}

void setText(ui::FixedText *label, const QString &text)
{
    ui::FixedTextProps props = label->props();
    if (props.text == text) {
        return;
    }
    props.text = text;
    label->setProps(props);
    label->updateGeometry();
}

} // namespace

// ---- title

VideoPlayerTitle::VideoPlayerTitle(ScreenVideoPlayerContext context, QString watchedUid, bool fullScreen, QWidget *parent)
    : QWidget(parent)
    , m_context(context.withDefaults())
    , m_fullScreen(fullScreen)
{
    auto *row = new QHBoxLayout(this);
    const int margin = fullScreen ? 24 : 12;
    row->setContentsMargins(margin, margin, margin, 0);
    m_pill = new VideoPlayerTitlePill(nullptr, [this] { tap(); }, this, *m_context.users, *m_context.images);
    m_pill->setObjectName(QStringLiteral("VideoPlayerTitle"));
    row->addWidget(m_pill, 0, Qt::AlignLeft | Qt::AlignTop);
    row->addStretch(1);
    m_binder = new UserDataStreamBuilder(
        UserId::fromUid(watchedUid), [this](const UserPtr &user) {
            if (m_pill != nullptr) {
                m_pill->setUser(user);
            }
        },
        this, *m_context.users);
}

void VideoPlayerTitle::tap()
{
    if (m_fullScreen) {
        QPointer<ScreenShareBloc> share = m_context.share;
        if (ui::DialogRoute *route = ui::DialogRoute::of(this)) {
            route->pop();
        }
        if (share && !share->isClosed()) {
            share->add(ScreenShareFullScreenEnter{false});
        }
        return;
    }
    if (m_context.detail && !m_context.detail->isClosed()) {
        m_context.detail->add(VoiceChannelDetailScreenSharePageGo{true, QString()});
    }
}

// ---- tools

VideoPlayerTools::VideoPlayerTools(ScreenVideoPlayerContext context, QString watchedUid, bool fullScreen, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_watchedUid(std::move(watchedUid))
    , m_fullScreen(fullScreen)
    , m_selfSharing(m_context.isSelf(m_watchedUid))
{
    setObjectName(QStringLiteral("VideoPlayerTools"));
    auto *row = new QHBoxLayout(this);
    const int margin = fullScreen ? 24 : 12;
    row->setContentsMargins(margin, 0, margin, fullScreen ? 16 : 6);
    row->setSpacing(4);
    const Qt::Alignment bottom = Qt::AlignBottom;
    QPointer<ScreenShareBloc> share = m_context.share;
    if (m_selfSharing) {
        m_stop = new VideoPlayerIcon(QString::fromLatin1(kStopIcon), [share] {
            if (share && !share->isClosed()) {
                share->add(ScreenShareBroadcasterStop{});
            }
        }, QStringLiteral("停止共享"), this);
        m_stop->setObjectName(QStringLiteral("停止共享"));
        row->addWidget(m_stop, 0, bottom);
    }
    auto *texts = new QWidget(this);
    texts->setFixedHeight(VideoPlayerIcon::kBox);
    auto *textRow = new QHBoxLayout(texts);
    textRow->setContentsMargins(4, 0, 0, 0);
    textRow->setSpacing(8);
    m_dimensions = smallText(texts);
    m_framerate = smallText(texts);
    textRow->addWidget(m_dimensions, 0, Qt::AlignVCenter);
    textRow->addWidget(m_framerate, 0, Qt::AlignVCenter);
    row->addWidget(texts, 0, bottom);
    row->addStretch(1);
    if (m_selfSharing && !fullScreen) {
        m_settings = new VideoPlayerIcon(QString::fromLatin1(kSettingsIcon), [share] {
            if (share && !share->isClosed()) {
                share->add(ScreenShareButtonPressed{});
            }
        }, QStringLiteral("屏幕共享设置"));
        m_settings->setObjectName(QStringLiteral("屏幕共享设置"));
        // The listener nests the purchase dialogs' anchors around the icon when it has the
        // purchase holder, so the press leads to the same dialogs as from the member card.
        m_listener = new ScreenShareIconListener(m_context.holders, m_settings, this);
        row->addWidget(m_listener, 0, bottom);
    }
    if (share) {
        m_volumeSource = std::make_unique<ScreenShareVolumeSource>(*share);
        m_volume = new MixerIconShareScreenWrapper(*m_volumeSource, this);
        row->addWidget(m_volume, 0, bottom);
    }
    m_full = new VideoPlayerIcon(QString::fromLatin1(fullScreen ? kMinIcon : kMaxIcon), [this] { toggleFullScreen(); },
                                 fullScreen ? QStringLiteral("退出全屏") : QStringLiteral("全屏"), this);
    m_full->setObjectName(fullScreen ? QStringLiteral("退出全屏") : QStringLiteral("全屏"));
    row->addWidget(m_full, 0, bottom);

    if (m_context.detail) {
        connect(m_context.detail, &bloc::BlocBase::stateChanged, this, &VideoPlayerTools::onDetail);
    }
    onDetail();
}

VideoPlayerTools::~VideoPlayerTools()
{
    // The volume control reads its source until it goes: it goes first.
    delete m_volume;
}

QString VideoPlayerTools::dimensionsText() const { return m_dimensions->props().text; }
QString VideoPlayerTools::framerateText() const { return m_framerate->props().text; }

void VideoPlayerTools::onDetail()
{
    if (!m_context.detail) {
        return;
    }
    const VoiceChannelDetailState &state = m_context.detail->state();
    const QString cards = state.personAndLevelString() + QLatin1Char('|') + state.currentEnterUid;
    if (cards == m_cards) {
        return;
    }
    m_cards = cards;
    const std::optional<VoiceChannelCardItem> item = state.currentWatchingScreenShareItem();
    setText(m_dimensions, item ? item->dimensions : QString());
    setText(m_framerate, item ? item->framerate : QString());
}

void VideoPlayerTools::toggleFullScreen()
{
    if (!m_fullScreen) {
        auto opening = ScreenShareFullScreen::showScreenShareFullScreenDialog(m_context, this); // runs until the viewer closes
        return;
    }
    if (m_context.share && !m_context.share->isClosed()) {
        m_context.share->add(ScreenShareFullScreenEnter{false});
    }
    QTimer::singleShot(timing::scaled(kCloseDelay), this, [this] {
        if (ui::DialogRoute *route = ui::DialogRoute::of(this)) {
            route->pop();
        }
    });
}

} // namespace zeph
