#pragma once

#include <QtGlobal>

#include <functional>

namespace downloader {

/// Where a transfer stands: the length the server announced (0 when it announced none) and
/// the bytes received so far.
struct DownloadProgress {
    qint64 total = 0;
    qint64 received = 0;
    friend bool operator==(const DownloadProgress &, const DownloadProgress &) = default;
};

using ProgressCallback = std::function<void(const DownloadProgress &)>;

} // namespace downloader
