#include "data/data/media_cache/cache_data_provider.h"

#include "data/data/provider_support.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "service/download/download_service.h"
#include "service/path/path_service.h"
#include "timing/durations.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <exception>

namespace zeph {

namespace {
constexpr std::chrono::milliseconds kAudioTimeout{5000};
}

CacheDataProvider::CacheDataProvider(DownloadService &downloads)
    : m_downloads(downloads)
{
}

CacheDataProvider &CacheDataProvider::instance()
{
    static CacheDataProvider provider(DownloadService::instance());
    return provider;
}

QString CacheDataProvider::cacheKey(const QString &url) { return providers::md5Hex(url); }

QString CacheDataProvider::extension(const QString &url)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    const QString path = QUrl(url).path();
    const QString segment = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = segment.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return {};
    }
    const QString ext = segment.mid(dot + 1);
    return allowed.match(ext).hasMatch() ? QLatin1Char('.') + ext : QString();
}

QString CacheDataProvider::filePath(const QString &url)
{
    return QDir(PathService().sandboxDirPath()).filePath(QStringLiteral("audio_v1/") + cacheKey(url) + extension(url));
}

QCoro::Task<QString> CacheDataProvider::cache(QString url)
{
    if (url.isEmpty()) {
        co_return QString();
    }
    const QString key = cacheKey(url);
    if (const auto it = m_paths.constFind(key); it != m_paths.cend()) {
        co_return *it;
    }
    logging::Logger(QStringLiteral("data.cache")).info(QStringLiteral("cachedPath ") + key + QLatin1Char(' ') + QUrl(url).path());
    const QString path = filePath(url);
    bool ok = false;
    try {
        PathService::ensureFileDirSync(path);
        if (QFileInfo(path).isFile()) {
            m_paths.insert(key, path);
            co_return path;
        }
        auto download = m_downloads.download(path, url, {}, timing::scaled(kAudioTimeout));
        ok = co_await std::move(download);
    } catch (const std::exception &) {
        ok = false;
    }
    if (!ok) {
        ToastService::debugError(QStringLiteral("文件缓存失败"));
        co_return QString();
    }
    m_paths.insert(key, path);
    co_return path;
}

} // namespace zeph
