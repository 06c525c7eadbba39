#include "ui/widgets/user/interaction_sticker_item.h"

#include "ui/widgets/user/interaction_sticker_sender.h"

#include "timing/durations.h"
#include "uikit/overlay/build_context_ext.h"
#include "uikit/overlay/overlay_host.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"
#include "ui_user/image_file.h"
#include "ui_user/popup_placement.h"

#include <QEasingCurve>

namespace zeph {

InteractionStickerItem::InteractionStickerItem(CardInteractionSticker sticker, QString targetUid, QString areaId,
                                               QString channelId, InteractionStickerSender *sender, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_sticker(std::move(sticker))
    , m_target(std::move(targetUid))
    , m_area(std::move(areaId))
    , m_channel(std::move(channelId))
    , m_sender(sender)
{
    setObjectName(QStringLiteral("sticker_") + m_sticker.id);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(50, 50);
    if (!m_sticker.originalImageFile.isEmpty()) {
        m_image = new ui_user::ImageFile(ui_user::ImageFileProps{.path = m_sticker.originalImageFile, .width = 40.0,
                                                                  .height = 40.0, .cacheWidth = 100, .cacheHeight = 100},
                                         this);
        m_image->move(5, 5);
    }
    new ui::TooltipWrapper(this, ui::TooltipWrapperProps{.text = m_sticker.content, .offset = QPointF(0, -10)});
    m_grow.setEasingCurve(QEasingCurve::Linear);
    connect(&m_grow, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_side = value.toReal();
        if (m_image) {
            const int side = int(std::round(m_side));
            m_image->setFixedSize(side, side);
            m_image->move((width() - side) / 2, (height() - side) / 2);
        }
    });
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] {
        const qreal target = isHovering() ? 50 : 40;
        m_grow.stop();
        m_grow.setDuration(std::max(1, int(timing::scaled(std::chrono::milliseconds(300)).count())));
        m_grow.setStartValue(m_side);
        m_grow.setEndValue(target);
        m_grow.start();
    });
}

void InteractionStickerItem::tapped(const QPoint &)
{
    if (m_sender != nullptr) {
        m_sender->sendInteractionSticker(m_area, m_channel, m_sticker.id, m_target);
    }
}

void InteractionStickerItem::paintEvent(QPaintEvent *) {}

} // namespace zeph
