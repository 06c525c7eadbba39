#pragma once

#include "data/models/discover_list_item.h"

#include <QWidget>

namespace zeph {

class CacheImage;
class ImageSource;

/// The avatar badge of a discovery cell: a rounded square holding the area's avatar.
class DiscoveryAreaAvatar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 48;
    static constexpr int kAvatarSize = 40;

    explicit DiscoveryAreaAvatar(QWidget *parent, ImageSource &images);
    void setAvatar(const QString &url);
    [[nodiscard]] CacheImage *image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CacheImage *m_image;
};

/// A discovery cell's content: the area's banner across the top, the avatar badge over its lower
/// left edge, then the name (one line), the description (two lines at most) and "<heat> 热度".
class DiscoverItemContent final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBannerHeight = 128;

    explicit DiscoverItemContent(QWidget *parent, ImageSource &images);
    void setEntry(const DiscoverListItem &entry);
    [[nodiscard]] const DiscoverListItem &entry() const { return m_entry; }
    /// "12,345 热度".
    [[nodiscard]] QString heatText() const;
    [[nodiscard]] CacheImage *banner() const { return m_banner; }
    [[nodiscard]] DiscoveryAreaAvatar *avatar() const { return m_avatar; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    DiscoverListItem m_entry;
    CacheImage *m_banner;
    DiscoveryAreaAvatar *m_avatar;
};

} // namespace zeph
