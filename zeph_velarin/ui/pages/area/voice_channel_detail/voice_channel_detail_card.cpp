#include "ui/pages/area/voice_channel_detail/voice_channel_detail_card.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "uikit/accessibility/painted_text.h"
#include "ui/pages/area/voice_channel_detail/interaction_stickers.h"
#include "ui/pages/area/voice_channel_detail/speaker_reminder.h"
#include "ui/pages/area/voice_channel_detail/voice_card_parts.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"
#include "ui/pages/mixer/headset_icon_wrapper.h"
#include "ui/pages/mixer/microphone_icon_wrapper.h"
#include "ui/pages/mixer/mixer_call_exit_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/user_data_stream_builder.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

ui::FixedTextProps nameProps(const QString &name, bool isVip)
{
    ui::FixedTextProps props;
    props.text = name;
    props.style = app_theme::AppTextStyle::standard().withSize(16).withColor(
        QColor::fromRgba(isVip ? app_theme::AppColors::memberName : app_theme::AppColors::textStandard));
    props.height = 28;
    return props;
}

} // namespace

VoiceChannelDetailCardLayout::VoiceChannelDetailCardLayout(QWidget *top, QWidget *bottom, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(top);
    bottom->setFixedHeight(voice_detail::kStripHeight);
    column->addWidget(bottom);
}

void VoiceChannelDetailCardLayout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath strip;
    strip.addRoundedRect(QRectF(0, 0, width(), height()), 12, 12);
    painter.fillPath(strip, QColor::fromRgba(app_theme::AppColors::panel));
}

CardMixerModeText::CardMixerModeText(MixerContext context, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("voiceCardSpeechMode"));
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(20);
    setFixedHeight(24);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CardMixerModeText::setText(const QString &text)
{
    if (text != m_text) {
        m_text = text;
        setToolTip(text);
        setAccessibleName(text);
        update();
    }
}

void CardMixerModeText::press()
{
    m_context.send(MixerSpeechModeChanged{!m_context.state().isFreeSpeech});
}

void CardMixerModeText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(app_theme::AppTextStyle::standard().withSize(14).font());
    painter.setPen(QColor::fromRgba(isHovering() ? app_theme::AppColors::textBright : app_theme::AppColors::textSecondary));
    const QString shown = painter.fontMetrics().elidedText(m_text, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, shown);
    ui::accessibility::notePaintedText(painter, m_text);
}

CardMixer::CardMixer(VoiceBandContextPtr context, QWidget *parent)
    : QWidget(parent)
    , m_name(new ui::FixedText({}, this))
{
    const auto none = [] {}; // a right click on the icons opens no member menu
    m_microphone = new MicrophoneIconWrapper(context->mixer, none, this);
    m_mode = new CardMixerModeText(context->mixer, this);
    m_headset = new HeadsetIconWrapper(context->mixer, none, this);
    m_exit = new MixerCallExitIcon(context->mixer, QPointF(0, 7), MixerCallExitIcon::kTooltip, none, this);
    m_exit->setObjectName(QStringLiteral("voiceCardExit"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 6);
    column->setSpacing(2);
    auto *first = new QHBoxLayout;
    first->setContentsMargins(0, 0, 0, 0);
    first->addWidget(m_name, 1);
    if (context->places.accompanimentButton && !env_service::EnvService::disabledLocalAccompaniment()) {
        m_accompaniment = context->places.accompanimentButton(this, context->detail.data(), context->tree.data());
        if (m_accompaniment) {
            first->addWidget(m_accompaniment);
        }
    }
    first->addSpacing(16);
    column->addLayout(first);
    auto *second = new QHBoxLayout;
    second->setContentsMargins(0, 0, 0, 0);
    second->setSpacing(6);
    second->addWidget(m_microphone);
    second->addWidget(m_mode, 1);
    second->addWidget(m_headset);
    second->addWidget(m_exit);
    column->addLayout(second);
    setUser(QString(), false);

    if (MixerBloc *mixer = context->mixer.mixer.data()) {
        bloc::observeSelect(
            *mixer, this, [](const MixerState &s) { return std::pair(s.isFreeSpeech, s.speechHotkeyName()); },
            [this](const std::pair<bool, QString> &mode) { m_mode->setText(textShow(mode.first, mode.second)); });
    } else {
        m_mode->setText(textShow(true, QString()));
    }
}

void CardMixer::setUser(const QString &name, bool isVip)
{
    m_name->setProps(nameProps(name, isVip));
}

QString CardMixer::textShow(bool isFreeSpeech, const QString &hotkeyNames)
{
    return voice_detail::speechModeText(isFreeSpeech, hotkeyNames);
}

QString CardMixer::name() const
{
    return m_name->props().text;
}

VoiceChannelDetailCard::VoiceChannelDetailCard(VoiceBandContextPtr context, VoiceChannelCardItem card, qreal width,
                                               QPointer<VoiceStickerOverlay> overlay, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_card(std::move(card))
    , m_width(width)
    , m_ring(nullptr)
    , m_stickers(nullptr)
{
    setObjectName(QStringLiteral("voiceCard-") + m_card.person);
    setAccessibleName(m_card.person);
    // The ring and the stickers are created first so the binder's first answer finds them.
    m_ring = new SpeakerReminderWrapper(m_context->detail.data(), m_card.person, SpeakerReminderWrapperType::defaultType, this);
    m_stickers = new AnimatedInteractionStickers(this, m_card.person, std::move(overlay), m_context->me(),
                                                 m_context->notifications);
    m_stickers->setCardWidth(width);
    m_binder = new UserDataStreamBuilder(
        UserId::fromUid(m_card.person), [this](const UserPtr &user) { showUser(user); }, this, m_context->users);
}

VoiceChannelDetailCard::~VoiceChannelDetailCard() = default;

bool VoiceChannelDetailCard::isSelf() const
{
    const QString me = m_context->me();
    return !me.isEmpty() && me == m_card.person;
}

void VoiceChannelDetailCard::showUser(const UserPtr &user)
{
    if (!user) {
        return;
    }
    m_user = user;
    if (!m_layout || m_builtShared != m_card.isScreenShared) {
        build();
    }
    m_avatar->setUser(user->avatar, user->isVip());
    if (m_mixer) {
        m_mixer->setUser(user->name, user->isVip());
    }
    if (m_teamUp) {
        m_teamUp->setUser(user->name, user->isVip());
    }
}

void VoiceChannelDetailCard::build()
{
    delete m_layout;
    m_layout = nullptr;
    m_mixer = nullptr;
    m_teamUp = nullptr;
    m_recent = nullptr;
    m_capsule = nullptr;
    m_builtShared = m_card.isScreenShared;
    if (!showLeftTopItem()) {
        m_recent = new RecentEmojis;
        m_recent->setIds(m_recentIds, m_context->detail ? m_context->detail->state().interactionStickerList
                                                         : QList<CardInteractionSticker>{});
    }
    if (!showRightBottomItem()) {
        m_capsule = new StickerCapsule(m_context, m_card.person);
    }
    m_avatar = new CardAvatar(m_context, m_card.person, m_recent, m_capsule);
    m_avatar->setSharing(m_card.isScreenShared);
    QWidget *bottom = nullptr;
    if (isSelf()) {
        bottom = m_mixer = new CardMixer(m_context);
    } else {
        m_teamUp = new TeamUpTime(m_context, m_card.person);
        m_teamUp->setDuration(m_card.secondsDuration);
        bottom = m_teamUp;
    }
    m_layout = new VoiceChannelDetailCardLayout(m_avatar, bottom, this);
    m_layout->setGeometry(rect());
    m_layout->show();
    m_layout->lower();
    if (m_user) {
        m_avatar->setUser(m_user->avatar, m_user->isVip());
        if (m_mixer) {
            m_mixer->setUser(m_user->name, m_user->isVip());
        }
        if (m_teamUp) {
            m_teamUp->setUser(m_user->name, m_user->isVip());
        }
    }
}

void VoiceChannelDetailCard::setCard(const VoiceChannelCardItem &card)
{
    if (card == m_card) {
        return;
    }
    const bool sharedChanged = card.isScreenShared != m_card.isScreenShared;
    m_card = card;
    if (m_layout && sharedChanged) {
        build();
    }
    if (m_teamUp) {
        m_teamUp->setDuration(m_card.secondsDuration);
    }
}

void VoiceChannelDetailCard::setCardWidth(qreal width)
{
    m_width = width;
    m_stickers->setCardWidth(width);
}

void VoiceChannelDetailCard::setRecent(const QStringList &ids)
{
    if (ids == m_recentIds) {
        return;
    }
    m_recentIds = ids;
    if (m_recent) {
        m_recent->setIds(ids, m_context->detail ? m_context->detail->state().interactionStickerList
                                                : QList<CardInteractionSticker>{});
        if (m_avatar) {
            m_recent->setGeometry(QRect(QPoint(8, 8), m_recent->sizeHint()));
        }
    }
}

void VoiceChannelDetailCard::setStickers(const QList<ShowCardInteractionSticker> &stickers)
{
    m_stickers->setStickers(stickers);
}

void VoiceChannelDetailCard::placeStickers()
{
    m_stickers->place();
}

void VoiceChannelDetailCard::openMenu(QPoint globalPos)
{
    if (m_user && m_context->avatarMenu) {
        m_context->avatarMenu(this, globalPos, *m_user, m_card.level);
    }
}

void VoiceChannelDetailCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        openMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void VoiceChannelDetailCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_layout) {
        m_layout->setGeometry(rect());
    }
}

void VoiceChannelDetailCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Stickers show only while their card does; they were placed hidden if it was not yet shown.
    m_stickers->place();
}

void VoiceChannelDetailCard::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_stickers->place();
}

VoiceChannelDetailCardWrapper::VoiceChannelDetailCardWrapper(VoiceBandContextPtr context, VoiceChannelCardItem card,
                                                             qreal width, QPointer<VoiceStickerOverlay> overlay,
                                                             QWidget *parent)
    : QWidget(parent)
    , m_item(std::move(card))
{
    if (m_item.isBot) {
        if (context->places.robotCard) {
            m_robot = context->places.robotCard(this, context->detail.data(), context->tree.data());
        }
    } else {
        m_card = new VoiceChannelDetailCard(std::move(context), m_item, width, std::move(overlay), this);
    }
}

void VoiceChannelDetailCardWrapper::setCard(const VoiceChannelCardItem &card, qreal width)
{
    m_item = card;
    if (m_card) {
        m_card->setCard(card);
        m_card->setCardWidth(width);
    }
}

void VoiceChannelDetailCardWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *child : {static_cast<QWidget *>(m_card), m_robot}) {
        if (child) {
            child->setGeometry(rect());
        }
    }
}

} // namespace zeph
