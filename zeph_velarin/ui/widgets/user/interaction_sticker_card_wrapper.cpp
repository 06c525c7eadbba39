#include "ui/widgets/user/interaction_sticker_card_wrapper.h"

#include "ui/widgets/user/interaction_sticker_sender.h"
#include "ui/widgets/user/interaction_sticker_item.h"

#include "timing/durations.h"
#include "uikit/overlay/build_context_ext.h"
#include "app_theme/app_colors.h"

#include <QEasingCurve>
#include <QPainter>

using app_theme::AppColors;

namespace zeph {

InteractionStickerCardWrapper::InteractionStickerCardWrapper(QString targetUid, QString areaId, QString channelId,
                                                             QList<CardInteractionSticker> stickers,
                                                             InteractionStickerSender *sender, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("stickerPicker"));
    setFixedSize(184, 184);
    constexpr qreal cell = 184.0 / 3;
    for (int i = 0; i < stickers.size(); ++i) {
        auto *item = new InteractionStickerItem(stickers[i], targetUid, areaId, channelId, sender, this);
        item->move(int((i % 3) * cell + (cell - 50) / 2), int((i / 3) * cell + (cell - 50) / 2));
        m_items.append(item);
    }
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.18, 1.0), QPointF(0.04, 1.0), QPointF(1.0, 1.0));
    m_animation.setEasingCurve(curve);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(std::max(1, int(timing::scaled(std::chrono::milliseconds(200)).count())));
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_value = value.toReal();
        applyScale();
    });
    m_animation.start();
    applyScale();
}

void InteractionStickerCardWrapper::applyScale()
{
    // Scaled with the top-left corner fixed: the visible part grows from there.
    const int side = std::max(1, int(std::round(184 * m_value)));
    setMask(QRegion(0, 0, side, side));
    update();
}

void InteractionStickerCardWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::bubble));
    const qreal side = 184 * m_value;
    painter.drawRoundedRect(QRectF(0, 0, side, side), 4, 4);
}

} // namespace zeph
