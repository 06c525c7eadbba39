#include "ui/pages/area/voice_channel_detail/voice_card_parts.h"

#include "app_theme/app_colors.h"
#include "app_theme/voice_card_colors.h"
#include "data/data/user_voice_provider.h"
#include "env_service/env_service.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"
#include "ui/pages/mixer/speaker_icon_wrapper.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/interaction_sticker_presenter.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHash>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

// Hover lightens and press darkens the half-transparent pills over a picture.
QColor pillFill(bool hovering, bool pressed)
{
    using app_theme::VoiceCardColors;
    if (pressed) {
        return QColor::fromRgba(VoiceCardColors::pillPressed);
    }
    return QColor::fromRgba(hovering ? VoiceCardColors::pillHover : VoiceCardColors::pill);
}

/// First frames of sticker pictures, read once per file: many cards show the same few stickers.
QPixmap stillOf(const QString &path)
{
    static QHash<QString, QPixmap> cache;
    if (path.isEmpty()) {
        return {};
    }
    if (const auto it = cache.constFind(path); it != cache.constEnd()) {
        return *it;
    }
    QImageReader reader(path);
    reader.setScaledSize(QSize(RecentEmojis::kIcon * 2, RecentEmojis::kIcon * 2));
    const QPixmap still = QPixmap::fromImage(reader.read());
    if (cache.size() > 200) {
        cache.clear();
    }
    cache.insert(path, still);
    return still;
}

/// Whether the pointer rests on `widget` in a shown window (one round trip to the window
/// system: only when a card's share starts or its size changes).
bool voiceCardPointerIsOver(const QWidget *widget)
{
    const QWidget *window = widget->window();
    return window != nullptr && window->isVisible() && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace

ScreenShareButton::ScreenShareButton(std::function<void()> onTap, ScreenShareActionType kind, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_onTap(std::move(onTap))
    , m_kind(kind)
{
    setObjectName(kind == ScreenShareActionType::screenShareWatchButton ? QStringLiteral("voiceCardWatchShare")
                                                                        : QStringLiteral("voiceCardStartShare"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QString ScreenShareButton::text() const
{
    return m_kind == ScreenShareActionType::screenShareWatchButton ? QStringLiteral("观看屏幕共享")
                                                                   : QStringLiteral("屏幕共享");
}

QSize ScreenShareButton::sizeHint() const
{
    return m_kind == ScreenShareActionType::screenShareWatchButton ? QSize(128, 36) : QSize(96, 28);
}

void ScreenShareButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pillFill(isHovering(), isPressed()));
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    QFont font = app_theme::AppTextStyle::standard().withSize(m_kind == ScreenShareActionType::screenShareWatchButton ? 14 : 12).font();
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(isHovering() && !isPressed() ? app_theme::AppColors::textBright : app_theme::AppColors::textStandard));
    QRect textBox = rect();
    if (m_kind == ScreenShareActionType::screenShareActionButton) {
        // Through the icon cache: a QIcon made here would add a pixmap to Qt's pixmap cache at
        // every paint, each under its own new key.
        ui::IconPainter::paint(painter, QRectF(10, (height() - 14) / 2, 14, 14),
                               QStringLiteral("assets/vectors/screen_share/screen_share_open.svg"), ui::BoxFit::contain,
                               std::nullopt);
        textBox.setLeft(28);
        painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, text());
    } else {
        painter.drawText(textBox, Qt::AlignCenter, text());
    }
    ui::accessibility::notePaintedText(painter, text());
}

VoiceChannelCardShareLayer::VoiceChannelCardShareLayer(VoiceBandContextPtr context, bool sharing, QString uid, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_uid(std::move(uid))
    , m_sharing(sharing)
    , m_watch(new ScreenShareButton([this] { watch(); }, ScreenShareActionType::screenShareWatchButton, this))
    , m_start(new ScreenShareButton([this] { start(); }, ScreenShareActionType::screenShareActionButton, this))
    , m_stop(new ui::BoxedIcon(
          ui::BoxedIconProps{.tooltip = QStringLiteral("停止共享"),
                             .source = QStringLiteral("assets/vectors/screen_share/screen_share_card_stop.svg"),
                             .size = 20,
                             .onTap = [this] { stop(); }},
          this))
{
    m_stop->setObjectName(QStringLiteral("voiceCardStopShare"));
    setAttribute(Qt::WA_Hover);
    apply();
}

bool VoiceChannelCardShareLayer::isSelf() const
{
    const QString me = m_context->me();
    return !me.isEmpty() && me == m_uid;
}

void VoiceChannelCardShareLayer::setSharing(bool sharing)
{
    if (sharing != m_sharing) {
        m_sharing = sharing;
        // Not sharing, the layer lets the pointer through and heard no enter: a share that
        // starts under a resting pointer offers its viewer at once.
        m_hovered = sharing && voiceCardPointerIsOver(this);
        apply();
    }
}

void VoiceChannelCardShareLayer::setHovered(bool hovered)
{
    if (hovered != m_hovered) {
        m_hovered = hovered;
        apply();
    }
}

void VoiceChannelCardShareLayer::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void VoiceChannelCardShareLayer::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void VoiceChannelCardShareLayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A card rebuilt under a resting pointer (its share began) gets its first size as it shows,
    // and no enter.
    if (m_sharing && !m_hovered) {
        m_hovered = voiceCardPointerIsOver(this);
    }
    apply();
}

void VoiceChannelCardShareLayer::apply()
{
    const bool self = isSelf();
    m_watch->setVisible(m_sharing && m_hovered);
    m_start->setVisible(!m_sharing && self);
    m_stop->setVisible(m_sharing && self);
    m_watch->move((width() - m_watch->width()) / 2, (height() - m_watch->height()) / 2);
    m_start->move(width() - m_start->width() - 8, height() - m_start->height() - 8);
    m_stop->move(8, height() - m_stop->sizeHint().height() - 8);
    m_stop->resize(m_stop->sizeHint());
    // Only the parts that act take the pointer; the rest of the picture belongs to the card.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_sharing && !self);
    update();
}

void VoiceChannelCardShareLayer::paintEvent(QPaintEvent *)
{
    if (!m_sharing) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor::fromRgba(app_theme::AppColors::shade));
    shade.setColorAt(0.3, QColor::fromRgba(app_theme::VoiceCardColors::clear));
    shade.setColorAt(0.7, QColor::fromRgba(app_theme::VoiceCardColors::clear));
    shade.setColorAt(1, QColor::fromRgba(app_theme::AppColors::shade));
    painter.fillRect(rect(), shade);
    const QRectF badge(width() - 44, 8, 36, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::accent));
    painter.drawRoundedRect(badge, 4, 4);
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textBright));
    painter.setFont(app_theme::AppTextStyle::standard().withSize(11).withWeight(600).font());
    painter.drawText(badge, Qt::AlignCenter, QStringLiteral("Live"));
    ui::accessibility::notePaintedText(painter, QStringLiteral("Live"));
}

void VoiceChannelCardShareLayer::watch()
{
    if (m_context->detail) {
        m_context->detail->add(VoiceChannelDetailScreenSharePageGo{false, m_uid});
    }
}

void VoiceChannelCardShareLayer::start()
{
    if (m_context->share != nullptr) {
        m_context->share->startRequested(m_start);
    } else {
        ToastService::info(QStringLiteral("屏幕共享暂不可用"));
    }
}

void VoiceChannelCardShareLayer::stop()
{
    if (m_context->share != nullptr) {
        m_context->share->stopRequested();
    }
}

CardAvatar::CardAvatar(VoiceBandContextPtr context, QString uid, QWidget *topLeft, QWidget *bottomRight, QWidget *parent)
    : QWidget(parent)
    , m_picture(new CacheImage(CacheImageProps{}, this, context->images, context->users))
    , m_topLeft(topLeft)
    , m_bottomRight(bottomRight)
{
    setFixedHeight(voice_detail::kPictureHeight);
    if (!env_service::EnvService::disableScreenShare()) {
        m_share = new VoiceChannelCardShareLayer(context, false, std::move(uid), this);
    }
    for (QWidget *item : {topLeft, bottomRight}) {
        if (item) {
            item->setParent(this);
            item->raise();
        }
    }
    setUser(QString(), false);
}

void CardAvatar::setUser(const QString &avatar, bool isVip)
{
    if (m_picture->props().placeholder && avatar == m_avatar && isVip == m_vip) {
        return;
    }
    m_avatar = avatar;
    m_vip = isVip;
    CacheImageProps props;
    props.source = avatar;
    props.type = ImageCacheType::avatar();
    // Animated avatars play only for members.
    props.animated = isVip;
    props.fit = ui::BoxFit::cover;
    props.decodeWidth = 320;
    props.clipRadius = 12;
    props.placeholder = [] {
        auto *empty = new QWidget;
        empty->setAutoFillBackground(true);
        QPalette palette = empty->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::avatarBack));
        empty->setPalette(palette);
        return empty;
    };
    props.emptyView = props.placeholder;
    m_picture->setProps(props);
}

void CardAvatar::setSharing(bool sharing)
{
    if (m_share) {
        m_share->setSharing(sharing);
    }
}

void CardAvatar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void CardAvatar::place()
{
    m_picture->setGeometry(rect());
    if (m_share) {
        m_share->setGeometry(rect());
    }
    if (m_bottomRight) {
        const QSize size = m_bottomRight->sizeHint();
        m_bottomRight->setGeometry(width() - size.width() - 8, height() - size.height() - 8, size.width(), size.height());
    }
    if (m_topLeft) {
        m_topLeft->setGeometry(QRect(QPoint(8, 8), m_topLeft->sizeHint()));
    }
}

StickerCapsule::StickerCapsule(VoiceBandContextPtr context, QString uid, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_context(std::move(context))
    , m_uid(std::move(uid))
    , m_presenter(new InteractionStickerPresenter(this, m_context->stickers.get()))
{
    setObjectName(QStringLiteral("voiceCardStickerCapsule-") + m_uid);
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    new ui::TooltipWrapper(this, ui::TooltipWrapperProps{.text = QStringLiteral("互动")});
}

StickerCapsule::~StickerCapsule()
{
    m_presenter->dismissCard();
}

void StickerCapsule::tapped(const QPoint &position)
{
    open(mapTo(window(), QPointF(position)));
}

void StickerCapsule::open(QPointF windowPos)
{
    if (m_presenter->isOpen()) {
        return;
    }
    const MixerState &mixer = m_context->mixer.state();
    const QList<CardInteractionSticker> catalogue =
        m_context->detail ? m_context->detail->state().interactionStickerList : QList<CardInteractionSticker>{};
    m_presenter->showInteractionSticker(mixer.channelAreaId, mixer.channelId, catalogue, windowPos, m_uid);
}

void StickerCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pillFill(isHovering(), isPressed()));
    painter.drawEllipse(QRectF(rect()));
    static const QPixmap fist(ui::AssetPaths::resolve(QStringLiteral("assets/rasters/fistTexture.png")));
    painter.drawPixmap(QRect(6, 6, width() - 12, height() - 12), fist);
}

RecentEmojis::RecentEmojis(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void RecentEmojis::setIds(const QStringList &ids, const QList<CardInteractionSticker> &catalogue)
{
    const QStringList shown = voice_detail::recentShown(ids);
    QList<QPixmap> pictures;
    pictures.reserve(shown.size());
    for (const QString &id : shown) {
        QPixmap still;
        for (const CardInteractionSticker &sticker : catalogue) {
            if (sticker.id == id) {
                still = stillOf(sticker.originalImageFile.isEmpty() ? sticker.originalImage : sticker.originalImageFile);
                break;
            }
        }
        pictures.append(still);
    }
    m_ids = shown;
    m_pictures = pictures;
    setVisible(!m_ids.isEmpty());
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize RecentEmojis::sizeHint() const
{
    const int n = int(m_ids.size());
    return {n == 0 ? 0 : n * kIcon + (n - 1) * 2 + 12, kIcon + 8};
}

void RecentEmojis::paintEvent(QPaintEvent *)
{
    if (m_ids.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::avatarShade));
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    for (int i = 0; i < m_pictures.size(); ++i) {
        if (!m_pictures[i].isNull()) {
            painter.drawPixmap(QRect(6 + i * (kIcon + 2), 4, kIcon, kIcon), m_pictures[i]);
        }
    }
}

TeamUpTime::TeamUpTime(VoiceBandContextPtr context, QString uid, QWidget *parent)
    : QWidget(parent)
    , m_name(new ui::FixedText({}, this))
    , m_line(new ui::FixedText({}, this))
    , m_speaker(context->userVoices == nullptr
                    ? nullptr
                    : new SpeakerIconWrapper(uid, SpeakerIconWrapper::toArea(context->voiceArea ? context->voiceArea() : nullptr),
                                             *context->userVoices, [] {}, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);
    column->addWidget(m_name);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_line, 1);
    if (m_speaker) {
        row->addWidget(m_speaker);
    }
    column->addLayout(row);
    column->addStretch();
    setUser(QString(), false);
    setDuration(std::chrono::seconds(0));
}

void TeamUpTime::setUser(const QString &name, bool isVip)
{
    ui::FixedTextProps props;
    props.text = name;
    props.style = app_theme::AppTextStyle::standard().withSize(16).withColor(
        QColor::fromRgba(isVip ? app_theme::AppColors::memberName : app_theme::AppColors::textStandard));
    props.height = 28;
    m_name->setProps(props);
}

void TeamUpTime::setDuration(std::chrono::seconds duration)
{
    const bool byMinute = env_service::EnvService::forceShowTeamUpTimeByMinute();
    ui::FixedTextProps props;
    props.text = voice_detail::teamUpText(duration, byMinute);
    props.style = app_theme::AppTextStyle::standard().withSize(12).withColor(QColor::fromRgba(app_theme::AppColors::textSecondary));
    props.height = 24;
    m_line->setProps(props);
}

QString TeamUpTime::name() const
{
    return m_name->props().text;
}

QString TeamUpTime::line() const
{
    return m_line->props().text;
}

} // namespace zeph
