#pragma once

#include "data/data/voice/interaction_sticker_records.h"
#include "constants/emoji.h"
#include "data/models/sticker.h"
#include "ui/interaction/interactive_view.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {
class TransparentPointerMaskLayer;
}

namespace zeph {

enum class PanelType { emoji, sticker };

/// Builds the composer's emoji and sticker panel for the picker. The composer installs its
/// panel; until then a plain panel of the emoji table is used.
using EmojiPanelFactory = std::function<QWidget *(const QList<PanelType> &types, std::function<void(const Emoji &)> onEmoji,
                                                  std::function<void(const Sticker &)> onSticker)>;

/// The emoji picker a view opens (at most one per presenter) to react or to insert an emoji.
class EmojiPickerPresenter final : public QObject {
    Q_OBJECT
public:
    explicit EmojiPickerPresenter(QWidget *opener);
    ~EmojiPickerPresenter() override;

    static void setPanelFactory(EmojiPanelFactory factory);
    /// 276 x 240 for one panel type, 276 x 278 for both.
    [[nodiscard]] static QSize pickerSize(const QList<PanelType> &types);

    /// `windowPos` in the opener's window coordinates.
    void showEmoji(bool closeAfterPick, std::function<void(const Emoji &)> onEmoji, QPointF windowPos,
                   QList<PanelType> types = {PanelType::emoji, PanelType::sticker},
                   std::function<void(const Sticker &)> onStickerTap = {});
    void dismissEmojiPanel();
    [[nodiscard]] bool isOpen() const { return !m_entry.isNull(); }
    [[nodiscard]] QWidget *entry() const { return m_entry; }
    /// Extra work of the owner when the picker closes (message bubbles clear their highlight).
    std::function<void()> onDismissed;

private:
    QPointer<QWidget> m_opener;
    QPointer<QWidget> m_entry;
    std::unique_ptr<ui::TransparentPointerMaskLayer> m_mask;
};

/// Throws interaction stickers at a member of a voice channel. The voice-room detail provider
/// implements it (batching throws and sending them 200 ms after the last one).
class InteractionStickerSender {
public:
    virtual ~InteractionStickerSender() = default;
    virtual void sendInteractionSticker(const QString &areaId, const QString &channelId, const QString &stickerId,
                                        const QString &targetUid) = 0;
};

/// One sticker of the grid: 40 px, growing to 50 px under the pointer; a click throws it.
class InteractionStickerItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    InteractionStickerItem(CardInteractionSticker sticker, QString targetUid, QString areaId, QString channelId,
                           InteractionStickerSender *sender, QWidget *parent = nullptr);
    [[nodiscard]] qreal imageSide() const { return m_side; }

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CardInteractionSticker m_sticker;
    QString m_target;
    QString m_area;
    QString m_channel;
    InteractionStickerSender *m_sender;
    QWidget *m_image = nullptr;
    qreal m_side = 40;
    QVariantAnimation m_grow;
};

/// The 184 x 184 sticker grid (three columns) with its 200 ms entrance scale.
class InteractionStickerCardWrapper final : public QWidget {
    Q_OBJECT
public:
    InteractionStickerCardWrapper(QString targetUid, QString areaId, QString channelId,
                                  QList<CardInteractionSticker> stickers, InteractionStickerSender *sender,
                                  QWidget *parent = nullptr);
    [[nodiscard]] qreal animationValue() const { return m_value; }
    [[nodiscard]] QList<InteractionStickerItem *> items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyScale();
    qreal m_value = 0;
    QVariantAnimation m_animation;
    QList<InteractionStickerItem *> m_items;
};

/// The interaction-sticker picker a member card opens (at most one per presenter).
class InteractionStickerPresenter final : public QObject {
    Q_OBJECT
public:
    InteractionStickerPresenter(QWidget *opener, InteractionStickerSender *sender);
    ~InteractionStickerPresenter() override;

    void showInteractionSticker(const QString &areaId, const QString &channelId,
                                const QList<CardInteractionSticker> &stickers, QPointF windowPos,
                                const QString &targetUid);
    void dismissCard();
    [[nodiscard]] bool isOpen() const { return !m_entry.isNull(); }
    [[nodiscard]] QWidget *entry() const { return m_entry; }

private:
    QPointer<QWidget> m_opener;
    InteractionStickerSender *m_sender;
    QPointer<QWidget> m_entry;
    std::unique_ptr<ui::TransparentPointerMaskLayer> m_mask;
};

} // namespace zeph
