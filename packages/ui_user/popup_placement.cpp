#include "ui_user/popup_placement.h"

#include <algorithm>

namespace ui_user {

CardPlacement placeCard(QSizeF window, QPointF pointer)
{
    CardPlacement placement;
    placement.downwards = pointer.y() < window.height() / 2;
    placement.left = std::min(pointer.x(), window.width() - kCardWidth - 10);
    placement.edge = placement.downwards ? std::min(pointer.y(), window.height() - kCardHeightDown - 10)
                                         : std::min(pointer.y() + kCardHeightUp, window.height() - 10);
    return placement;
}

QPointF cardTopLeft(const CardPlacement &placement, qreal cardHeight)
{
    return {placement.left, placement.downwards ? placement.edge : placement.edge - cardHeight};
}

QPointF placeEmojiPicker(QPointF requested, QSizeF picker, QSizeF window)
{
    QPointF at = requested;
    if (at.x() + picker.width() > window.width() - 10) {
        at.setX(window.width() - 10 - picker.width());
    }
    if (at.y() + picker.height() > window.height() - 10) {
        at.setY(window.height() - 10 - picker.height());
    }
    return at;
}

QPointF placeStickerPicker(QPointF requested, QSizeF window)
{
    constexpr qreal side = 184;
    QPointF at = requested;
    if (at.x() + side > window.width()) {
        at.setX(window.width() - side);
    }
    if (at.y() + side > window.height()) {
        at.setY(window.height() - side);
    }
    return at;
}

} // namespace ui_user
