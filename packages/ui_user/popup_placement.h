#pragma once

#include <QPointF>
#include <QSizeF>

namespace ui_user {

/// Where the user card goes for a click at `pointer` in a window of `window` size.
struct CardPlacement {
    bool downwards = true;
    /// Left edge of the card.
    qreal left = 0;
    /// Top edge when opening downwards; bottom edge when opening upwards.
    qreal edge = 0;
};

inline constexpr qreal kCardWidth = 300;
inline constexpr qreal kCardHeightDown = 547;
inline constexpr qreal kCardHeightUp = 411;

/// Downwards in the upper half (top = min(y, H - 557)), upwards otherwise (bottom =
/// min(y + 411, H - 10)); left = min(x, W - 310).
[[nodiscard]] CardPlacement placeCard(QSizeF window, QPointF pointer);
/// The card's top-left for a card of `cardHeight` placed by `placement`.
[[nodiscard]] QPointF cardTopLeft(const CardPlacement &placement, qreal cardHeight);
/// Keeps the emoji picker 10 px from the window's right and bottom edges; left and top are free.
[[nodiscard]] QPointF placeEmojiPicker(QPointF requested, QSizeF picker, QSizeF window);
/// Keeps the 184 x 184 sticker grid inside the window's right and bottom edges, no margin.
[[nodiscard]] QPointF placeStickerPicker(QPointF requested, QSizeF window);

} // namespace ui_user
