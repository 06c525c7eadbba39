#pragma once

#include "data/models/discover_list_item.h"

#include <QList>
#include <QWidget>

namespace zeph {

class DiscoverActions;
class ImageSource;
class DiscoverBanner;

/// The featured block of the discovery page: a box 960 × 240 (times the scale) holding the big
/// banner of the first entry at its left and small banners of the second and third at its top and
/// bottom right; later entries are not shown. Nothing while the page shows search results.
class DiscoverBannerWrapper final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kBoxWidth = 960;
    static constexpr qreal kBoxHeight = 240;
    static constexpr QSizeF kBigSize{660, 240};
    static constexpr QSizeF kSmallSize{272, 110};

    DiscoverBannerWrapper(DiscoverActions *actions, QWidget *parent, ImageSource &images);

    void setValues(const QList<DiscoverListItem> &banners, bool onSearch, qreal paddingLeft, qreal scale);
    /// The height the block takes: 240 × scale, 0 while searching.
    [[nodiscard]] int blockHeight() const;
    [[nodiscard]] QList<DiscoverBanner *> banners() const { return m_banners; }

private:
    void rebuild();

    DiscoverActions *m_actions;
    ImageSource &m_images;
    QList<DiscoverListItem> m_entries;
    bool m_onSearch = false;
    qreal m_left = -1;
    qreal m_scale = 0;
    QList<DiscoverBanner *> m_banners;
};

} // namespace zeph
