#include "ui/pages/discover/discover_banner_wrapper.h"

#include "ui/pages/discover/discover_banner.h"

#include <cmath>

namespace zeph {

DiscoverBannerWrapper::DiscoverBannerWrapper(DiscoverActions *actions, QWidget *parent, ImageSource &images)
    : QWidget(parent)
    , m_actions(actions)
    , m_images(images)
{
    setObjectName(QStringLiteral("DiscoverBannerWrapper"));
}

int DiscoverBannerWrapper::blockHeight() const
{
    return m_onSearch ? 0 : static_cast<int>(std::round(kBoxHeight * m_scale));
}

void DiscoverBannerWrapper::setValues(const QList<DiscoverListItem> &banners, bool onSearch, qreal paddingLeft, qreal scale)
{
    // The same list (shared storage), place and scale: nothing to build again.
    const bool same = banners.constData() == m_entries.constData() && banners.size() == m_entries.size()
        && onSearch == m_onSearch && paddingLeft == m_left && scale == m_scale;
    if (same) {
        return;
    }
    m_entries = banners;
    m_onSearch = onSearch;
    m_left = paddingLeft;
    m_scale = scale;
    rebuild();
}

void DiscoverBannerWrapper::rebuild()
{
    qDeleteAll(m_banners);
    m_banners.clear();
    if (m_onSearch) {
        return;
    }
    const qreal left = m_left;
    const qreal right = left + kBoxWidth * m_scale;
    auto add = [&](int index, QSizeF base, DiscoverBannerType type, QPointF at) {
        auto *banner = new DiscoverBanner(m_entries[index], base, m_scale, type, m_actions, this, m_images);
        banner->move(static_cast<int>(std::round(at.x())), static_cast<int>(std::round(at.y())));
        banner->show();
        m_banners.append(banner);
    };
    if (!m_entries.isEmpty()) {
        add(0, kBigSize, DiscoverBannerType::big, {left, 0});
    }
    if (m_entries.size() >= 2) {
        add(1, kSmallSize, DiscoverBannerType::small, {right - kSmallSize.width() * m_scale, 0});
    }
    if (m_entries.size() >= 3) {
        add(2, kSmallSize, DiscoverBannerType::small,
            {right - kSmallSize.width() * m_scale, (kBoxHeight - kSmallSize.height()) * m_scale});
    }
}

} // namespace zeph
