#include "ui/pages/area/screen_share/share_video_view.h"

#include "app_theme/share_viewer_colors.h"
#include "share_rtc/rtc_engine.h"

#include <QPainter>

namespace zeph {

ShareVideoView::ShareVideoView(std::shared_ptr<share_rtc::FrameSink> sink, QWidget *parent)
    : QWidget(parent)
    , m_sink(std::move(sink))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (m_sink) {
        connect(m_sink.get(), &share_rtc::FrameSink::frameArrived, this, &ShareVideoView::takeLatest);
        takeLatest();
    }
}

void ShareVideoView::takeLatest()
{
    QImage latest = m_sink->latestImage();
    if (latest.isNull() || latest.cacheKey() == m_picture.cacheKey()) {
        return;
    }
    m_picture = std::move(latest);
    update();
}

QRect ShareVideoView::fitted(QSize picture, QRect box)
{
    if (picture.isEmpty() || box.isEmpty()) {
        return {};
    }
    const QSize size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return QRect(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2, size.width(), size.height());
}

void ShareVideoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(app_theme::ShareViewerColors::backdrop));
    if (m_picture.isNull()) {
        return;
    }
    const QRect target = fitted(m_picture.size(), rect());
    // Smooth when shrinking (nearest sampling drops whole rows of text); an enlarged frame is
    // drawn with nearest sampling, which keeps the full-screen paint of a 720p share within the
    // frame budget (smooth enlarging costs about 6 ms a frame at 1080p).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.width() < m_picture.width());
    painter.drawImage(target, m_picture);
    ++m_painted;
}

} // namespace zeph
