#include "ui/pages/discover/discover_page_layout.h"

#include <algorithm>

namespace zeph {

DiscoverPageLayout getPaddingAndGridItemWidth(qreal width)
{
    using L = DiscoverPageLayout;
    const qreal usable = width - L::kLeftMargin - L::kRightMargin;
    const qreal content = std::min(L::kMaxContentWidth, usable);
    const qreal extra = (usable - content) / 2;
    DiscoverPageLayout layout;
    layout.contentWidth = content;
    layout.paddingLeft = L::kLeftMargin + extra;
    layout.paddingRight = L::kRightMargin + extra;
    layout.itemWidth = (content - L::kGap * (L::kColumns - 1)) / L::kColumns;
    layout.scale = content / L::kMaxContentWidth;
    return layout;
}

} // namespace zeph
