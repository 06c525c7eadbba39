#pragma once

#include "ui/widgets/user/interaction_sticker_sender.h"
#include "ui/widgets/user/interaction_sticker_item.h"
#include "data/data/voice/interaction_sticker_records.h"

#include <QVariantAnimation>
#include <QWidget>

namespace zeph {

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

} // namespace zeph
