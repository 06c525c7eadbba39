#pragma once

#include "logic/bloc/voice_channel_detail/voice_channel_detail_state.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QBuffer;
class QMovie;

namespace zeph {

class NotificationDataProvider;

/// One flying sticker: reads its animated picture once, shows it at 176 by 164 and plays its
/// sound when I throw or receive it and the interaction sound is on. It never removes itself:
/// the detail holder's tick drops it.
class InteractionAnimation final : public QWidget {
    Q_OBJECT
public:
    InteractionAnimation(ShowCardInteractionSticker sticker, QString myUid, NotificationDataProvider *notifications,
                         QWidget *parent = nullptr);
    ~InteractionAnimation() override;
    [[nodiscard]] const ShowCardInteractionSticker &sticker() const { return m_sticker; }
    [[nodiscard]] bool hasPicture() const { return !m_bytes.isEmpty(); }
    [[nodiscard]] bool playedSound() const { return m_sound; }

    /// Whether a sticker between `sender` and `receiver` sounds for `me`.
    [[nodiscard]] static bool soundsFor(const QString &me, const QString &sender, const QString &receiver);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setUintList();
    ShowCardInteractionSticker m_sticker;
    QString m_me;
    NotificationDataProvider *m_notifications;
    QByteArray m_bytes;
    QBuffer *m_buffer = nullptr;
    QMovie *m_movie = nullptr;
    bool m_sound = false;
};

/// The layer the band's stickers fly in: over the cards, as wide as the band, 324 px high,
/// clipping what leaves it and letting every click through.
class VoiceStickerOverlay final : public QWidget {
public:
    explicit VoiceStickerOverlay(QWidget *parent = nullptr);
};

/// The stickers flying over one card, drawn in the band's overlay at the card's corner and only
/// while the card is on screen; they go with the card.
class AnimatedInteractionStickers final : public QObject {
public:
    AnimatedInteractionStickers(QWidget *card, QString receiver, QPointer<VoiceStickerOverlay> overlay, QString myUid,
                                NotificationDataProvider *notifications);
    ~AnimatedInteractionStickers() override;

    /// The receiver's flying stickers now (newest first); unchanged ones keep their view.
    void setStickers(const QList<ShowCardInteractionSticker> &stickers);
    void setCardWidth(qreal width);
    /// Moves every view to the card's place; hides them while the card is off screen.
    void place();
    [[nodiscard]] int count() const { return int(m_views.size()); }
    [[nodiscard]] QList<InteractionAnimation *> views() const;
    /// A sticker's place relative to the overlay's corner.
    [[nodiscard]] QPoint positionOf(const ShowCardInteractionSticker &sticker) const;

private:
    [[nodiscard]] bool cardOnScreen() const;
    QPointer<QWidget> m_card;
    QString m_receiver;
    QPointer<VoiceStickerOverlay> m_overlay;
    QString m_me;
    NotificationDataProvider *m_notifications;
    qreal m_width = 0;
    /// Keyed by the sticker's place, as a flying sticker is known by where it flies.
    QHash<QString, QPointer<InteractionAnimation>> m_views;
};

} // namespace zeph
