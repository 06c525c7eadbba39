#include "ui/pages/area/voice_channel_detail/voice_channel_detail_page.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/voice_card_colors.h"
#include "bloc/observe.h"
#include "data/data/voice/voice_channel_detail_provider.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/area/menus/area_menus.h"
#include "ui/pages/area/voice_channel_detail/interaction_stickers.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_content.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_header.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/overlay/escape_closer.h"
#include "ui/pages/mixer/mixer_install.h"
#include "ui/screens/main_window/floating_window_switcher.h"
#include "ui/widgets/fade/fade_in_out.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/voice_channel_detail_holder.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

namespace zeph {

namespace vd = voice_detail;

namespace {

/// Stands in for the share player until one is installed: says so, and a click or Escape goes back
/// to the cards.
class SharePlayerPlaceholder final : public QWidget {
public:
    static inline const QString kText = QStringLiteral("暂时无法观看屏幕共享，点击或按 Esc 返回");
    SharePlayerPlaceholder(std::function<void()> back, QWidget *parent)
        : QWidget(parent)
        , m_back(std::move(back))
    {
        setObjectName(QStringLiteral("screenVideoPlayerPlaceholder"));
        setCursor(Qt::PointingHandCursor);
        new ui::EscapeCloser(this, [this] { m_back(); }, this);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        m_back();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgba(app_theme::VoiceCardColors::playerGround));
        painter.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
        painter.setFont(app_theme::AppTextStyle::standard().font());
        painter.drawText(rect(), Qt::AlignCenter, kText);
        ui::accessibility::notePaintedText(painter, kText);
    }

private:
    std::function<void()> m_back;
};

} // namespace

VoiceDetailCardPage::VoiceDetailCardPage(VoiceBandContextPtr context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_overlay(new VoiceStickerOverlay(this))
    , m_header(new VoiceChannelDetailHeader(m_context, this))
    , m_content(new VoiceChannelDetailContent(m_context, m_overlay, this))
{
    setObjectName(QStringLiteral("voiceDetailCardPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(16, 4, 0, 0);
    headerRow->addWidget(m_header);
    column->addLayout(headerRow);
    column->addWidget(m_content);
    column->addStretch();
    m_overlay->raise();
    if (VoiceChannelDetailBloc *detail = m_context->detail.data()) {
        bloc::observeSelect(
            *detail, this, [](const VoiceChannelDetailState &s) { return std::pair(s.personAndLevel, s.channelId); },
            [this](const std::pair<QList<VoiceChannelCardItem>, QString> &cards) {
                m_content->setCards(cards.first, cards.second);
            });
    }
}

void VoiceDetailCardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_overlay->setGeometry(0, 0, width(), vd::kStickerOverlayHeight);
    m_overlay->raise();
}

VoiceChannelDetailPage::VoiceChannelDetailPage(VoiceBandContextPtr context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_cards(new VoiceDetailCardPage(m_context))
    , m_cardsFade(new FadeInOut(m_cards, true,
                                FadeInOut::Durations{std::chrono::milliseconds(kCrossFadeMs), std::chrono::milliseconds(kCrossFadeMs)},
                                this))
    , m_playerBox(new QWidget)
    , m_playerFade(new FadeInOut(m_playerBox, false,
                                 FadeInOut::Durations{std::chrono::milliseconds(kCrossFadeMs), std::chrono::milliseconds(kCrossFadeMs)},
                                 this))
{
    setObjectName(QStringLiteral("voiceChannelDetailPage"));
    setFixedHeight(vd::kBandHeight);
    // The band lies over the area page: it draws its own ground.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::window));
    setPalette(ground);
    auto *box = new QVBoxLayout(m_playerBox);
    box->setContentsMargins(12, 0, 12, 0);
    if (VoiceChannelDetailBloc *detail = m_context->detail.data()) {
        bloc::observeSelect(*detail, this, [](const VoiceChannelDetailState &s) { return s.isVoiceDetailPage; },
                            [this](bool cards) { showPage(cards); });
        // A new channel starts with no shares seen.
        bloc::observeSelect(*detail, this, [](const VoiceChannelDetailState &s) { return s.channelId; },
                            [this](const QString &) { m_shared.clear(); });
        bloc::observeSelect(*detail, this, [](const VoiceChannelDetailState &s) { return s.screenShareItemList().size(); },
                            [this](qsizetype) {
                                if (m_context->detail) {
                                    screenShareUidChanged(m_context->detail->state().screenShareItemList());
                                }
                            });
    }
}

void VoiceChannelDetailPage::showPage(bool cards)
{
    if (!cards && !m_player) {
        if (m_context->places.screenVideoPlayer) {
            m_player = m_context->places.screenVideoPlayer(m_playerBox, m_context->detail.data(), m_context->tree.data());
        }
        if (!m_player) {
            m_player = new SharePlayerPlaceholder(
                [detail = m_context->detail] {
                    if (detail) {
                        detail->add(VoiceChannelDetailScreenSharePageGo{true, QString()});
                    }
                },
                m_playerBox);
        }
        m_playerBox->layout()->addWidget(m_player);
    }
    m_cardsFade->setShown(cards);
    m_playerFade->setShown(!cards);
}

void VoiceChannelDetailPage::screenShareUidChanged(const QList<VoiceChannelCardItem> &shared)
{
    const QList<VoiceChannelCardItem> old = m_shared;
    m_shared = shared;
    VoiceCardShareEvents *share = m_context->share;
    vd::ShareSituation now;
    now.myUid = m_context->me();
    now.iAmSharing = share != nullptr && share->isScreenSharing();
    now.watchedUid = share != nullptr ? share->watchedUid()
                                      : (m_context->detail ? m_context->detail->state().currentEnterUid : QString());
    now.fullScreen = share != nullptr && share->isFullScreen();
    VoiceChannelDetailBloc *detail = m_context->detail.data();
    if (!detail) {
        return;
    }
    switch (vd::screenShareChange(old, shared, now)) {
    case vd::ShareChange::none:
        return;
    case vd::ShareChange::showMine:
        detail->add(VoiceChannelDetailScreenSharePageGo{false, now.myUid});
        return;
    case vd::ShareChange::leaveFullScreenAndShowCards:
        share->leaveFullScreen();
        [[fallthrough]];
    case vd::ShareChange::showCards:
        detail->add(VoiceChannelDetailScreenSharePageGo{true, QString()});
        return;
    }
}

void VoiceChannelDetailPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_cardsFade->setGeometry(rect());
    m_playerFade->setGeometry(rect());
}

VoiceChannelDetailBand::VoiceChannelDetailBand(VoiceBandContextPtr context, MainWindowNav *nav, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_switcher(new FloatingWindowSwitcher([ctx = m_context]() -> QWidget * { return new VoiceChannelDetailPage(ctx); }, nav))
{
    setObjectName(QStringLiteral("voiceChannelDetailBand"));
    MixerBloc *mixer = m_context->mixer.mixer.data();
    const bool shown = mixer != nullptr && mixer->state().voiceChannelDetailShow();
    m_fade = new FadeInOut(m_switcher, shown, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_fade->setFixedHeight(vd::kBandHeight);
    column->addWidget(m_fade);
    column->addStretch();
    if (mixer) {
        bloc::observeSelect(*mixer, this, [](const MixerState &s) { return s.voiceChannelDetailShow(); },
                            [this](bool show) { follow(show); });
    }
    applyPointer();
}

VoiceChannelDetailPage *VoiceChannelDetailBand::page() const
{
    return qobject_cast<VoiceChannelDetailPage *>(static_cast<FloatingWindowSwitcher *>(m_switcher)->content());
}

void VoiceChannelDetailBand::follow(bool shown)
{
    m_fade->setShown(shown);
    applyPointer();
}

bool VoiceChannelDetailBand::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        applyPointer();
    }
    return QWidget::event(event);
}

void VoiceChannelDetailBand::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyPointer();
}

void VoiceChannelDetailBand::applyPointer()
{
    // The box the main window gives the band covers the whole page beneath; only the band's own
    // strip may take the pointer, and nothing of it while it is hidden.
    const bool shown = m_fade->isShown();
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    if (QWidget *box = parentWidget()) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
        box->setMask(QRegion(0, 0, std::max(1, box->width()), kPointerHeight));
    }
}

VoiceBandContextPtr voiceBandContextOf(MainBlocsProvider &provider, const VoiceBandParts &parts, UserSource &users, ImageSource &images)
{
    auto context = std::make_shared<VoiceBandContext>(users, images);
    context->tree = &provider;
    context->detail = voiceChannelDetailBlocOf(provider.holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail));
    context->mixer = mixerContextOf(provider);
    context->mixerHolder = provider.holderAs<MixerHolder>(MainHolderRow::mixer);
    context->myUid = [identity = &provider.session().identity()] { return identity->uid(); };
    context->shownArea = [] { return dynamic_cast<AreaBloc *>(AreaBlocCache::instance().mainAreaBloc().get()); };
    context->voiceArea = [mixer = context->mixer.mixer]() -> AreaBloc * {
        if (!mixer) {
            return nullptr;
        }
        return dynamic_cast<AreaBloc *>(AreaBlocCache::instance().find(mixer->state().channelAreaId).get());
    };
    QPointer<MainBlocsProvider> tree(&provider);
    context->avatarMenu = [tree, voiceArea = context->voiceArea, shownArea = context->shownArea](
                              QWidget *host, QPoint at, const User &member, int level) {
        AreaBloc *area = voiceArea();
        if (area == nullptr) {
            area = shownArea();
        }
        if (area != nullptr) {
            QCoro::connect(AreaMenus::of(host, area, tree.data())
                               ->showAvatarMenu(at, member, level > 0 ? std::optional(level) : std::nullopt, true),
                           host, [] {});
        }
    };
    context->windowWidth = [tree]() -> int {
        QWidget *window = tree ? tree->window() : nullptr;
        return window ? window->width() : 0;
    };
    context->userVoices = &provider.session().userVoices();
    context->notifications = parts.notifications;
    context->stickers = parts.stickers;
    if (parts.shareEvents) {
        context->share = parts.shareEvents(provider);
    }
    context->places = parts.places;
    return context;
}

QWidget *buildVoiceChannelDetail(MainBlocsProvider &provider, MainWindowNav *nav, const VoiceBandParts &parts, UserSource &users,
                                 ImageSource &images)
{
    if (voiceChannelDetailBlocOf(provider.holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail)) == nullptr) {
        return nullptr;
    }
    return new VoiceChannelDetailBand(voiceBandContextOf(provider, parts, users, images), nav);
}

} // namespace zeph
