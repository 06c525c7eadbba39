#include "ui/pages/chat/send_bar/sticker/sticker_item.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"

#include <QMovie>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace zeph {
namespace {

void paintOutline(QPainter &painter, const QRect &box, bool lit, bool removing)
{
    if (!lit) {
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 6, 6);
    painter.setPen(QPen(QColor::fromRgba(removing ? AppColors::error : AppColors::ruleStrong), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace

StickerItem::StickerItem(Sticker sticker, std::function<void(const Sticker &)> onTap, bool removing, QWidget *parent)
    : InteractiveView(parent)
    , m_sticker(std::move(sticker))
    , m_onTap(std::move(onTap))
    , m_removing(removing)
{
    setObjectName(QStringLiteral("StickerItem"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize, kSize);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { update(); });
    // Files are read off the UI thread, through the cache the timeline's pictures share.
    auto &cache = MediaImageCache::instance();
    if (auto still = cache.cached(m_sticker.localPath, QSize())) {
        m_still = std::move(*still);
        return;
    }
    m_loading = true;
    cache.request(m_sticker.localPath, QSize(), this, [this](const MediaImageCache::Result &result) {
        m_loading = false;
        if (result.outcome == MediaImageCache::Outcome::animated) {
            m_movie = new QMovie(m_sticker.localPath, QByteArray(), this);
            m_movie->setScaledSize(QSize(120, 120));
            connect(m_movie, &QMovie::frameChanged, this, [this] { update(); });
            m_movie->start();
            if (!m_movie->isValid()) {
                delete m_movie;
                m_movie = nullptr;
            }
        } else if (result.outcome == MediaImageCache::Outcome::image) {
            m_still = result.image;
        }
        update();
    });
}

void StickerItem::tapped(const QPoint &)
{
    if (m_onTap) {
        m_onTap(m_sticker);
    }
}

void StickerItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF inner = QRectF(rect()).adjusted(5, 5, -5, -5);
    const QImage frame = m_movie ? m_movie->currentImage() : m_still;
    if (m_loading) {
        // Nothing yet: neither the picture nor the mark of one that cannot be drawn.
    } else if (!frame.isNull()) {
        QSizeF fitted = QSizeF(frame.size()).scaled(inner.size(), Qt::KeepAspectRatio);
        const QRectF target(inner.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.drawImage(target, frame);
    } else {
        // The picture cannot be drawn: a framed placeholder with a cross.
        painter.setPen(QPen(QColor::fromRgba(AppColors::midGrey), 1.5));
        const QRectF box = inner.adjusted(10, 10, -10, -10);
        painter.drawRoundedRect(box, 4, 4);
        painter.drawLine(box.topLeft() + QPointF(8, 8), box.bottomRight() - QPointF(8, 8));
        painter.drawLine(box.topRight() + QPointF(-8, 8), box.bottomLeft() + QPointF(8, -8));
    }
    paintOutline(painter, rect(), isHovering() || isPressed(), m_removing);
}

} // namespace zeph
