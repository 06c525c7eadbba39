#pragma once

#include <QtGlobal>

namespace zeph {

/// The discovery page's sizes for one page width: everything is centred in a content box at
/// most `kMaxContentWidth` wide and scaled with it. Exact values; only painting rounds.
struct DiscoverPageLayout {
    static constexpr qreal kMaxContentWidth = 962;
    static constexpr qreal kLeftMargin = 20;
    static constexpr qreal kRightMargin = 28;
    static constexpr qreal kGap = 20;
    static constexpr qreal kCellHeight = 267;
    static constexpr int kColumns = 4;

    qreal contentWidth = 0;
    qreal paddingLeft = 0;
    qreal paddingRight = 0;
    qreal itemWidth = 0;
    /// The content width over its largest; sizes the banners and the search field.
    qreal scale = 1;
};

/// The width rule: the content is min(962, w − 48) wide, the space left over split evenly on
/// both sides of the 20 / 28 px margins, four columns with gaps of 20.
[[nodiscard]] DiscoverPageLayout getPaddingAndGridItemWidth(qreal width);

} // namespace zeph
