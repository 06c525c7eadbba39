#include "ui/pages/area/screen_share/agora_buffer_image.h"

#include "app_theme/app_colors.h"
#include "data/data/screen_share/screen_share_service.h"
#include "logging/logger.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/screen_share_thumbnails.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

namespace {
constexpr QSize kBox{228, 126};
constexpr int kCircle = 24;
} // namespace

AgoraBufferImage::AgoraBufferImage(ScreenShareBloc &bloc, qint64 sourceId, std::shared_ptr<ScreenShareThumbnails> thumbnails, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_sourceId(sourceId)
    , m_thumbnails(std::move(thumbnails))
{
    setFixedSize(kBox);
    connect(&m_watcher, &QFutureWatcher<QImage>::finished, this, [this] {
        m_image = m_watcher.result();
        update();
    });
    load();
}

void AgoraBufferImage::load()
{
    const auto source = m_bloc ? m_bloc->service().getSourceObjectFromSourceId(m_sourceId) : std::nullopt;
    const share_rtc::ThumbImageBuffer pixels = source ? source->thumbImage : share_rtc::ThumbImageBuffer{};
    if (!source || pixels.buffer.isEmpty() || pixels.width <= 0 || pixels.height <= 0) {
        static const logging::Logger log(QStringLiteral("agora_buffer_image"));
        log.log(logging::Level::warning, QStringLiteral("ScreenCaptureSourceInfo error buffer is ")
                                             + (pixels.buffer.isEmpty() ? QStringLiteral("null") : QStringLiteral("present"))
                                             + QStringLiteral(" width is ") + QString::number(pixels.width)
                                             + QStringLiteral(" height is ") + QString::number(pixels.height));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    m_watcher.setFuture(m_thumbnails->thumbnail(m_bloc->state().sourceListing, m_sourceId, pixels,
                                                QSize(int(kBox.width() * ratio), int(kBox.height() * ratio))));
}

void AgoraBufferImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 8, 8);
    painter.setClipPath(clip);
    if (!m_image.isNull()) {
        painter.drawImage(QRectF(rect()), m_image);
        return;
    }
    QPen pen(QColor::fromRgba(app_theme::AppColors::accent), 4);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QRectF circle((width() - kCircle) / 2.0, (height() - kCircle) / 2.0, kCircle, kCircle);
    painter.drawArc(circle, 90 * 16, -270 * 16);
}

} // namespace zeph
