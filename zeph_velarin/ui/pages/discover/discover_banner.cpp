#include "ui/pages/discover/discover_banner.h"

#include "app_theme/app_colors.h"
#include "ui/pages/discover/banner_captions.h"
#include "ui/pages/discover/banner_pictures.h"
#include "ui/pages/discover/discover_actions.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/image_source.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zeph {

namespace {

constexpr qreal kBannerRadius = 14;

} // namespace

DiscoverBanner::DiscoverBanner(DiscoverListItem entry, QSizeF baseSize, qreal scale, DiscoverBannerType type,
                               DiscoverActions *actions, QWidget *parent, ImageSource &images)
    : ui::InteractiveView(parent)
    , m_entry(std::move(entry))
    , m_type(type)
    , m_actions(actions)
{
    setObjectName(type == DiscoverBannerType::big ? QStringLiteral("DiscoverBannerBig") : QStringLiteral("DiscoverBannerSmall"));
    setCursor(Qt::PointingHandCursor);
    resize(static_cast<int>(std::round(baseSize.width() * scale)), static_cast<int>(std::round(baseSize.height() * scale)));
    if (type == DiscoverBannerType::big) {
        m_caption = new BannerBigContextTitle(m_entry, baseSize.width(), scale, this);
    } else {
        m_caption = new BannerSmallContextTitle(m_entry, baseSize.width(), scale, this, images);
    }
    m_caption->move(0, height() - m_caption->height());

    ImageSource &source = images;
    const QString url = m_entry.carousel;
    if (url.isEmpty()) {
        return;
    }
    if (!CacheImage::isWebAddress(url)) {
        showPicture(url);
        return;
    }
    const QString cached = source.cachedPath(url);
    if (!cached.isEmpty()) {
        showPicture(cached);
        return;
    }
    const ImageCacheType kind =
        generalBanner(url, ui::BoxFit::cover, false, BannerKind::discoverCarousel, app_theme::AppColors::panel).type;
    QPointer<DiscoverBanner> self(this);
    source.cache(kind, url, this, [self](const QString &path) {
        if (self) {
            self->showPicture(path);
        }
    });
}

void DiscoverBanner::showPicture(const QString &path)
{
    m_path = path;
    if (auto *small = qobject_cast<BannerSmallContextTitle *>(m_caption)) {
        small->setPicture(path, size());
    }
    update();
}

void DiscoverBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kBannerRadius, kBannerRadius);
    painter.setClipPath(clip);
    painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::panel));
    const QImage picture = BannerPictures::cover(m_path, size());
    if (!picture.isNull()) {
        painter.drawImage(QPoint(0, 0), picture);
    }
}

void DiscoverBanner::tapped(const QPoint &)
{
    if (m_actions != nullptr && !m_entry.area.isEmpty()) {
        m_actions->enterArea(m_entry.area);
    }
}

} // namespace zeph
