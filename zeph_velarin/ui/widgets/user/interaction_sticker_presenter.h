#pragma once

#include "ui/widgets/user/interaction_sticker_sender.h"
#include "data/data/voice/interaction_sticker_records.h"
#include "uikit/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace ui {
class TransparentPointerMaskLayer;
}

namespace zeph {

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
