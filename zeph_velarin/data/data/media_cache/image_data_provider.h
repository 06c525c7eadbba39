#pragma once

#include "service/media/image_cache_type.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace zeph {

class DownloadService;

/// Remote pictures as files under the signed-in user's sandbox folder, fetched once and reused
/// in later runs: <sandbox>/<uid>/<category key>/<md5 of the URL without "sign">.webp.
class ImageDataProvider {
public:
    explicit ImageDataProvider(DownloadService &downloads);
    [[nodiscard]] static ImageDataProvider &instance();

    /// The local file of the picture; "" when it could not be had.
    QCoro::Task<QString> cache(ImageCacheType type, QString url,
                               std::chrono::milliseconds duration = std::chrono::seconds(3600));
    /// The path remembered in this run for the URL's key; never looks at the disk.
    [[nodiscard]] QString getCacheSync(const QString &url) const;
    /// Forgets the key when its file is gone, so the next `cache` downloads again.
    void reportFileMissing(const QString &url, const ImageCacheType &type);

    [[nodiscard]] static QString cacheKey(const QString &url);
    [[nodiscard]] static QString filePath(const ImageCacheType &type, const QString &url);

private:
    DownloadService &m_downloads;
    QHash<QString, QString> m_paths;
};

} // namespace zeph
