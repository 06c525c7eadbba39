#pragma once

#include "data/models/discover_list_item.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class AreaAvatarCached;
class ImageSource;

/// The caption over a big discovery banner: a band 98 × scale high shading from clear to 80 %
/// black, with the name (24 px, bold) and 4 px below it the description (12 px), 20 × scale from
/// the left and 18 × scale from the bottom. Text sizes do not follow the scale.
class BannerBigContextTitle final : public QWidget {
    Q_OBJECT
public:
    BannerBigContextTitle(DiscoverListItem entry, qreal baseWidth, qreal scale, QWidget *parent = nullptr);
    static constexpr qreal kBaseHeight = 98;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DiscoverListItem m_entry;
    qreal m_scale;
};

/// The caption over a small discovery banner: a band 30 × scale high that blurs and darkens the
/// picture under it, with the area's avatar (18 × scale), its name (11 px, medium) and an arrow.
class BannerSmallContextTitle final : public QWidget {
    Q_OBJECT
public:
    BannerSmallContextTitle(DiscoverListItem entry, qreal baseWidth, qreal scale, QWidget *parent, ImageSource &images);
    static constexpr qreal kBaseHeight = 30;

    /// The banner's picture file and size: the band blurs its bottom rows.
    void setPicture(const QString &path, QSize bannerSize);
    [[nodiscard]] AreaAvatarCached *avatar() const { return m_avatar; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DiscoverListItem m_entry;
    qreal m_scale;
    QString m_path;
    QSize m_bannerSize;
    AreaAvatarCached *m_avatar;
};

} // namespace zeph
