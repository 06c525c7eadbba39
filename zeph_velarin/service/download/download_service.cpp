#include "service/download/download_service.h"

#include "downloader/downloader.h"
#include "downloader/url_sign.h"
#include "logging/logger.h"

#include <qcoro/qcorofuture.h>

namespace zeph {

namespace {

const logging::Logger &log()
{
    static const logging::Logger logger(QStringLiteral("service.download"));
    return logger;
}

QCoro::Task<bool> transfer(downloader::Downloader &downloader, downloader::ProgressCallback onProgress, QString path,
                           std::chrono::milliseconds timeout, QString url)
{
    // Built outside the co_await expression: GCC 12 destroys temporaries of such an expression twice.
    downloader::Downloader::TimeoutCallback onTimeout = [url, path] {
        log().warning(QStringLiteral("timeout ") + url + QLatin1Char(' ') + path);
    };
    QCoro::Task<bool> work = downloader.download(std::move(onProgress), std::move(onTimeout), path, timeout, url);
    const bool result = co_await std::move(work);
    log().info(QStringLiteral("download end ") + path + QLatin1Char(' ') + url);
    co_return result;
}

} // namespace

DownloadService::DownloadService(downloader::Downloader &downloader)
    : m_downloader(downloader)
{
}

DownloadService &DownloadService::instance()
{
    static DownloadService service(downloader::Downloader::instance());
    return service;
}

QString DownloadService::cacheKey(const QString &url, const QString &path)
{
    return downloader::removeSign(url) + QLatin1Char('-') + path;
}

QCoro::Task<bool> DownloadService::download(QString path, QString url, downloader::ProgressCallback onProgress,
                                            std::chrono::milliseconds timeout)
{
    const QString key = cacheKey(url, path);
    // Kept out of `if` conditions: a variable living across co_await must be a plain local.
    const std::optional<QFuture<bool>> pending = getCache<bool>(key);
    QFuture<bool> future;
    if (pending) {
        log().info(QStringLiteral("download cache load ") + path + QLatin1Char(' ') + url);
        future = *pending;
    } else {
        log().info(QStringLiteral("download start ") + path + QLatin1Char(' ') + url);
        future = shareTask(transfer(m_downloader, std::move(onProgress), path, timeout, url));
        setFutureCache(key, future);
    }
    const bool result = co_await future;
    co_return result;
}

} // namespace zeph
