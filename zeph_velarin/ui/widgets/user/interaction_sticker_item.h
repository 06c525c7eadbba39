#pragma once

#include "ui/widgets/user/interaction_sticker_sender.h"
#include "data/data/voice/interaction_sticker_records.h"
#include "uikit/interaction/interactive_view.h"

#include <QVariantAnimation>
#include <QWidget>

namespace zeph {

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

} // namespace zeph
