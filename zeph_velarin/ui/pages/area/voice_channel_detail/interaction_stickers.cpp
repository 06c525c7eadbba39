#include "ui/pages/area/voice_channel_detail/interaction_stickers.h"

#include "data/data/account/notification_data_provider.h"
#include "etc/audio/audio_service.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"

#include <QBuffer>
#include <QFile>
#include <QMovie>
#include <QPainter>

#include <qcoro/qcorotask.h>

namespace zeph {

namespace {

QString keyOf(const ShowCardInteractionSticker &sticker)
{
    return QString::number(sticker.x, 'g', 17) + QLatin1Char(',') + QString::number(sticker.y, 'g', 17)
        + QLatin1Char(',') + sticker.sticker.id + QLatin1Char(',') + sticker.sender;
}

} // namespace

InteractionAnimation::InteractionAnimation(ShowCardInteractionSticker sticker, QString myUid,
                                           NotificationDataProvider *notifications, QWidget *parent)
    : QWidget(parent)
    , m_sticker(std::move(sticker))
    , m_me(std::move(myUid))
    , m_notifications(notifications)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(voice_detail::kStickerWidth, voice_detail::kStickerHeight);
    // Assistive tools hear which sticker flies over the card.
    setAccessibleName(m_sticker.sticker.content);
    setUintList();
}

InteractionAnimation::~InteractionAnimation() = default;

bool InteractionAnimation::soundsFor(const QString &me, const QString &sender, const QString &receiver)
{
    return !me.isEmpty() && (me == sender || me == receiver);
}

void InteractionAnimation::setUintList()
{
    const QString path = m_sticker.sticker.dynamicImage;
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return; // an unreadable picture shows nothing and plays nothing
    }
    m_bytes = file.readAll();
    if (m_bytes.isEmpty()) {
        return;
    }
    m_buffer = new QBuffer(&m_bytes, this);
    m_buffer->open(QIODevice::ReadOnly);
    m_movie = new QMovie(m_buffer, QByteArray(), this);
    m_movie->setScaledSize(size());
    connect(m_movie, &QMovie::frameChanged, this, [this] { update(); });
    m_movie->start();
    if (m_notifications != nullptr && m_notifications->isOn(UpdateSettingType::interactionBeep) && !m_sticker.sticker.audio.isEmpty()
        && soundsFor(m_me, m_sticker.sender, m_sticker.receiver)) {
        m_sound = true;
        QCoro::connect(AudioService::instance().startInteractionStickerTone(m_sticker.sticker.audio,
                                                                            m_notifications->notificationVolume()),
                       this, [] {});
    }
}

void InteractionAnimation::paintEvent(QPaintEvent *)
{
    if (!m_movie) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_movie->currentPixmap());
}

VoiceStickerOverlay::VoiceStickerOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("voiceStickerOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

AnimatedInteractionStickers::AnimatedInteractionStickers(QWidget *card, QString receiver,
                                                         QPointer<VoiceStickerOverlay> overlay, QString myUid,
                                                         NotificationDataProvider *notifications)
    : QObject(card)
    , m_card(card)
    , m_receiver(std::move(receiver))
    , m_overlay(std::move(overlay))
    , m_me(std::move(myUid))
    , m_notifications(notifications)
{
}

AnimatedInteractionStickers::~AnimatedInteractionStickers()
{
    for (const QPointer<InteractionAnimation> &view : std::as_const(m_views)) {
        delete view.data();
    }
}

void AnimatedInteractionStickers::setStickers(const QList<ShowCardInteractionSticker> &stickers)
{
    if (!m_overlay) {
        return; // no overlay in reach: nothing is drawn for this card
    }
    QHash<QString, QPointer<InteractionAnimation>> next;
    for (const ShowCardInteractionSticker &sticker : stickers) {
        const QString key = keyOf(sticker);
        if (next.contains(key)) {
            continue;
        }
        QPointer<InteractionAnimation> view = m_views.take(key);
        if (!view) {
            view = new InteractionAnimation(sticker, m_me, m_notifications, m_overlay);
        }
        next.insert(key, view);
    }
    for (const QPointer<InteractionAnimation> &gone : std::as_const(m_views)) {
        delete gone.data();
    }
    m_views = std::move(next);
    place();
}

void AnimatedInteractionStickers::setCardWidth(qreal width)
{
    if (width != m_width) {
        m_width = width;
        place();
    }
}

QList<InteractionAnimation *> AnimatedInteractionStickers::views() const
{
    QList<InteractionAnimation *> list;
    for (const QPointer<InteractionAnimation> &view : m_views) {
        if (view) {
            list.append(view);
        }
    }
    return list;
}

QPoint AnimatedInteractionStickers::positionOf(const ShowCardInteractionSticker &sticker) const
{
    if (!m_card || !m_overlay) {
        return {};
    }
    const QPointF offset = voice_detail::stickerOffset(sticker.x, sticker.y, m_width > 0 ? m_width : m_card->width());
    return m_card->mapTo(m_overlay->window(), QPoint(0, 0)) - m_overlay->mapTo(m_overlay->window(), QPoint(0, 0))
        + offset.toPoint();
}

bool AnimatedInteractionStickers::cardOnScreen() const
{
    return m_card && m_card->isVisible() && !m_card->visibleRegion().isEmpty();
}

void AnimatedInteractionStickers::place()
{
    const bool shown = cardOnScreen();
    for (const QPointer<InteractionAnimation> &view : std::as_const(m_views)) {
        if (!view) {
            continue;
        }
        view->move(positionOf(view->sticker()));
        view->setVisible(shown);
        if (shown) {
            view->raise();
        }
    }
}

} // namespace zeph
