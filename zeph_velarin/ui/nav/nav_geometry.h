#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>

#include <chrono>
#include <limits>
#include <optional>

namespace zeph::nav_geometry {

/// One area slot of the strip, in pixels.
inline constexpr int kSlotHeight = 56;
/// Above this the pointer is over the part of the nav bar above the strip.
inline constexpr qreal kUpperBand = 217;
/// The bottom mask's height; the marker rests at H − this when its icon is below the strip.
inline constexpr qreal kBottomMask = 65;
inline constexpr qreal kTopMask = 217;
inline constexpr qreal kMarkerTopClamp = 179;
inline constexpr qreal kDiscoveryTop = 94;
inline constexpr qreal kChatTop = 150;
/// The marker is off screen.
inline constexpr qreal kOffScreen = std::numeric_limits<qreal>::max();

struct MarkerInput {
    bool isChat = false;
    bool isDiscovery = false;
    /// The route's area in the joined list (-1 when not in it); none without an "areaId".
    std::optional<int> index;
    qreal windowHeight = 0;
    qreal offset = 0;
    /// The selection is the one of the previous placement.
    bool same = false;
};

/// The marker's top: 150 on a chat route, 94 on discovery, off screen without an area, else
/// the icon's position, clamped (only while the selection is unchanged) so it rests under a
/// mask when its icon is scrolled out of the strip.
[[nodiscard]] qreal markerTop(const MarkerInput &input);

/// The order after dropping `dragged` on the upper or lower zone of `target`'s slot; none when
/// the drop changes nothing (the same area, or an id not in the list).
[[nodiscard]] std::optional<QStringList> dropOrder(const QStringList &ids, const QString &dragged, const QString &target,
                                                   bool upperZone);

/// The offsets to pass through, in order, to bring item `index` (of `count`) fully into view;
/// empty when it is visible already. `offset` is the current scroll offset, `minExtent` the
/// least offset, `view` the viewport's length.
[[nodiscard]] QList<qreal> stepScrollStops(int index, int count, qreal offset, qreal minExtent, qreal view);
/// Each stop's animation: 30 ms for up to 10 stops, 100 ms for more.
[[nodiscard]] std::chrono::milliseconds stepDuration(qsizetype stops);

enum class DragBand { none, upper, lower };
/// Which automatic-scroll band the pointer (window coordinates) is in, for window height `h`.
[[nodiscard]] DragBand dragBand(QPointF pointer, qreal h);
/// The automatic scroll's duration over `distance` pixels: 2 ms per pixel, truncated.
[[nodiscard]] std::chrono::milliseconds autoScrollDuration(qreal distance);

} // namespace zeph::nav_geometry
