#include "ui/pages/area/screen_share/screen_share_thumbnails.h"

#include "etc/helpers/background_pool.h"

#include <QtConcurrent/QtConcurrentRun>

namespace zeph {

QFuture<QImage> ScreenShareThumbnails::thumbnail(int listing, qint64 sourceId, const share_rtc::ThumbImageBuffer &pixels, QSize box)
{
    if (listing != m_listing) {
        m_listing = listing;
        m_pictures.clear();
    }
    const auto found = m_pictures.constFind(sourceId);
    if (found != m_pictures.constEnd()) {
        return *found;
    }
    ++m_decodes;
    QFuture<QImage> picture = QtConcurrent::run(&backgroundPool(), [pixels, box] { return decode(pixels, box); });
    m_pictures.insert(sourceId, picture);
    return picture;
}

QImage ScreenShareThumbnails::decode(const share_rtc::ThumbImageBuffer &pixels, QSize box)
{
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.buffer.size() < qsizetype(pixels.width) * pixels.height * 4) {
        return {};
    }
    // BGRA bytes are ARGB32 words on a little-endian machine.
    const QImage raw(reinterpret_cast<const uchar *>(pixels.buffer.constData()), pixels.width, pixels.height, pixels.width * 4,
                     QImage::Format_ARGB32);
    if (box.isEmpty()) {
        return raw.copy();
    }
    const QImage scaled = raw.scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2, box.width(), box.height());
}

} // namespace zeph
