#include "ui/nav/nav_geometry.h"

#include <algorithm>
#include <cmath>

namespace zeph::nav_geometry {

qreal markerTop(const MarkerInput &input)
{
    if (input.isChat) {
        return kChatTop;
    }
    if (input.isDiscovery) {
        return kDiscoveryTop;
    }
    if (!input.index) {
        return kOffScreen;
    }
    const qreal h = input.windowHeight;
    const qreal p = h - 46 - 12 - kSlotHeight * *input.index - 6 - 14 - 32 + input.offset;
    const qreal limit = h - 46 - 12 - 7;
    if (input.same && p > limit) {
        return limit;
    }
    if (input.same && p < kMarkerTopClamp) {
        return kMarkerTopClamp;
    }
    return p;
}

std::optional<QStringList> dropOrder(const QStringList &ids, const QString &dragged, const QString &target, bool upperZone)
{
    if (dragged == target || !ids.contains(dragged)) {
        return std::nullopt;
    }
    QStringList order = ids;
    order.removeAll(dragged);
    const qsizetype t = order.indexOf(target);
    if (t < 0) {
        return std::nullopt;
    }
    order.insert(upperZone ? t + 1 : t, dragged);
    return order;
}

QList<qreal> stepScrollStops(int index, int count, qreal offset, qreal minExtent, qreal view)
{
    const qreal c = kSlotHeight * qreal(index);
    const qreal d = kSlotHeight * qreal(index + 1);
    const qreal before = std::max<qreal>(0, offset - minExtent);
    if (c >= before && d <= before + view) {
        return {};
    }
    qreal low = 0;
    qreal high = 0;
    if (c >= before) {
        low = offset;
        high = d - view;
    } else if (d >= before) {
        low = high = c;
    } else {
        low = c;
        high = offset;
    }
    QList<qreal> stops;
    for (int i = 0; i < count; ++i) {
        const qreal at = kSlotHeight * qreal(i);
        if (at >= low && at <= high) {
            stops.append(at);
        }
    }
    stops.append(low);
    stops.append(high);
    std::sort(stops.begin(), stops.end());
    if (!(std::max<qreal>(d, 0) > offset)) {
        std::reverse(stops.begin(), stops.end());
    }
    return stops;
}

std::chrono::milliseconds stepDuration(qsizetype stops)
{
    return std::chrono::milliseconds(stops <= 10 ? 30 : 100);
}

DragBand dragBand(QPointF pointer, qreal h)
{
    if (!(pointer.x() > 0 && pointer.x() <= 70)) {
        return DragBand::none;
    }
    if (pointer.y() < kUpperBand) {
        return DragBand::upper;
    }
    if (pointer.y() > h - 46 - 12 - 7) {
        return DragBand::lower;
    }
    return DragBand::none;
}

std::chrono::milliseconds autoScrollDuration(qreal distance)
{
    return std::chrono::milliseconds(static_cast<qint64>(std::trunc(std::max<qreal>(0, distance) / 0.5)));
}

} // namespace zeph::nav_geometry
