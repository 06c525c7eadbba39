#include "data/data/media_cache/image_data_provider.h"

#include "data/data/provider_support.h"
#include "downloader/url_sign.h"
#include "service/download/download_service.h"
#include "service/path/path_service.h"
#include "timing/durations.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace zeph {

ImageDataProvider::ImageDataProvider(DownloadService &downloads)
    : m_downloads(downloads)
{
}

ImageDataProvider &ImageDataProvider::instance()
{
    static ImageDataProvider provider(DownloadService::instance());
    return provider;
}

QString ImageDataProvider::cacheKey(const QString &url)
{
    return providers::md5Hex(downloader::removeSign(url));
}

QString ImageDataProvider::filePath(const ImageCacheType &type, const QString &url)
{
    const QString user = providers::safePathSegment(providers::currentUid());
    return QDir(PathService().sandboxDirPath()).filePath(user + QLatin1Char('/') + type.key() + QLatin1Char('/')
                                                         + cacheKey(url) + QStringLiteral(".webp"));
}

QString ImageDataProvider::getCacheSync(const QString &url) const
{
    if (url.isEmpty()) {
        return {};
    }
    return m_paths.value(cacheKey(url));
}

QCoro::Task<QString> ImageDataProvider::cache(ImageCacheType type, QString url, std::chrono::milliseconds duration)
{
    if (url.isEmpty()) {
        co_return QString();
    }
    const QString key = cacheKey(url);
    if (const auto it = m_paths.constFind(key); it != m_paths.cend()) {
        co_return *it;
    }
    const QString path = filePath(type, url);
    try {
        PathService::ensureFileDirSync(path);
        if (QFileInfo(path).isFile()) {
            m_paths.insert(key, path);
            co_return path;
        }
        auto download = m_downloads.download(path, url, {}, timing::scaled(duration));
        if (co_await std::move(download)) {
            m_paths.insert(key, path);
            co_return path;
        }
    } catch (const std::exception &) {
        // No answer from the server or no folder: the view shows its placeholder.
    }
    co_return QString();
}

void ImageDataProvider::reportFileMissing(const QString &url, const ImageCacheType &type)
{
    if (!QFileInfo(filePath(type, url)).isFile()) {
        m_paths.remove(cacheKey(url));
    }
}

} // namespace zeph
