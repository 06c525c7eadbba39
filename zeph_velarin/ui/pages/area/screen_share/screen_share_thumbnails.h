#pragma once

#include "share_rtc/share_types.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QSize>

#include <atomic>
#include <memory>

namespace zeph {

/// The picker's decoded thumbnails: each source's BGRA pixels are decoded and fitted to the box
/// once per listing, on a worker thread; later asks for the same source and listing share that
/// one result. A new listing lets the older pictures go.
class ScreenShareThumbnails {
public:
    /// The picture of `sourceId` of listing `listing`, covering `box` (device pixels).
    [[nodiscard]] QFuture<QImage> thumbnail(int listing, qint64 sourceId, const share_rtc::ThumbImageBuffer &pixels, QSize box);
    /// Decodes started so far.
    [[nodiscard]] int decodes() const { return m_decodes; }

    /// Decodes BGRA pixels and fits them to cover `box`; a null image when they do not add up.
    [[nodiscard]] static QImage decode(const share_rtc::ThumbImageBuffer &pixels, QSize box);

private:
    int m_listing = -1;
    QHash<qint64, QFuture<QImage>> m_pictures;
    int m_decodes = 0;
};

} // namespace zeph
