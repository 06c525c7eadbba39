#pragma once

#include "downloader/download_progress.h"
#include "etc/helpers/future_cache_mixin.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace downloader {
class Downloader;
}

namespace zeph {

/// Fetches files for the caches and the updater so that one URL and target path is fetched once
/// at a time: concurrent requests (also ones differing only in the "sign" parameter) share a
/// transfer. A finished transfer, successful or not, frees its key.
class DownloadService : public FutureCacheMixin {
public:
    explicit DownloadService(downloader::Downloader &downloader);

    /// The process-wide service, created on first use.
    [[nodiscard]] static DownloadService &instance();

    /// True when the file is complete at `path`. A shared request gets the first caller's
    /// transfer (and its progress callback). Throws downloader::DownloadError when the server
    /// gives no answer.
    QCoro::Task<bool> download(QString path, QString url, downloader::ProgressCallback onProgress = {},
                               std::chrono::milliseconds timeout = std::chrono::seconds(3600));

    [[nodiscard]] static QString cacheKey(const QString &url, const QString &path);

private:
    downloader::Downloader &m_downloader;
};

} // namespace zeph
