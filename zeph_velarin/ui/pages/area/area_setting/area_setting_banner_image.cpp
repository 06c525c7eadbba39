#include "ui/pages/area/area_setting/area_setting_banner_image.h"

#include "app_theme/app_colors.h"
#include "ui/widgets/user/cache_image.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

using app_theme::AppColors;

namespace zeph {

namespace {

constexpr qreal kRadius = 10;

} // namespace

AreaSettingBannerImage::AreaSettingBannerImage(QString banner, QWidget *parent, ImageSource &images)
    : QWidget(parent)
    , m_images(images)
{
    setObjectName(QStringLiteral("areaSettingBannerImage"));
    setFixedSize(262, 156);
    setBanner(banner);
}

QString AreaSettingBannerImage::webAddress(const QString &banner)
{
    if (!banner.startsWith(QLatin1String("http://"))) {
        return banner;
    }
    // The service on this machine (tests, a local run) speaks plain HTTP.
    const QString host = QUrl(banner).host();
    if (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1")) {
        return banner;
    }
    return QStringLiteral("https://") + banner.mid(7);
}

void AreaSettingBannerImage::setBanner(const QString &banner)
{
    if (banner == m_banner && (m_content || m_shown != Shown::web)) {
        return;
    }
    m_banner = banner;
    delete m_content;
    m_decoded = QImage();
    if (banner.startsWith(QLatin1String("http"))) {
        m_shown = Shown::web;
        CacheImageProps props = generalBanner(webAddress(banner), ui::BoxFit::cover, false, BannerKind::area, AppColors::raised);
        props.width = width();
        props.height = height();
        props.clipRadius = kRadius;
        auto *image = new CacheImage(props, this, m_images);
        image->setGeometry(rect());
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->setVisible(true);
        m_content = image;
    } else {
        const qsizetype comma = banner.indexOf(QLatin1Char(','));
        if (banner.startsWith(QLatin1String("data:")) && comma > 0) {
            m_decoded = QImage::fromData(QByteArray::fromBase64(banner.mid(comma + 1).toLatin1()));
        }
        m_shown = m_decoded.isNull() ? Shown::fallback : Shown::data;
    }
    update();
}

void AreaSettingBannerImage::paintEvent(QPaintEvent *)
{
    if (m_shown == Shown::web) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.setClipPath(clip);
    if (m_shown == Shown::data) {
        const QSizeF scaled = QSizeF(m_decoded.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
        painter.drawImage(target, m_decoded);
        return;
    }
    // The default banner.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor::fromRgba(AppColors::cardBannerTop));
    gradient.setColorAt(1, QColor::fromRgba(AppColors::cardBannerBottom));
    painter.fillRect(rect(), gradient);
}

} // namespace zeph
