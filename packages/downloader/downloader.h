#pragma once

#include "downloader/download_progress.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

class QNetworkAccessManager;

namespace downloader {

/// The request could not be sent or no answer came (refused connection, unknown host, bad URL).
class DownloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Streams one URL into one file through "<path>.download.temp", renamed over `path` only when
/// the transfer is complete. Runs on the thread that owns it.
class Downloader {
public:
    using TimeoutCallback = std::function<void()>;

    /// `client` is the caller's HTTP client; without one the downloader makes its own.
    explicit Downloader(QNetworkAccessManager *client = nullptr);
    ~Downloader();
    Downloader(const Downloader &) = delete;
    Downloader &operator=(const Downloader &) = delete;

    /// The process-wide downloader, created on first use.
    [[nodiscard]] static Downloader &instance();

    /// True when the file at `path` is complete. False (and no temporary file left, the target
    /// untouched) for a status other than 200, a broken or short body, a failed write, or when
    /// `timeLimit` (scaled) passes first: then `onTimeout` runs once and the transfer is
    /// aborted. Throws DownloadError when no answer head arrives.
    QCoro::Task<bool> download(ProgressCallback onProgress, TimeoutCallback onTimeout, QString path,
                               std::chrono::milliseconds timeLimit, QString url);

    [[nodiscard]] static QString temporaryPath(const QString &path);

    /// Ends the transfers running on the downloader's own client (each gives false, its
    /// temporary file removed) and lets the client go; the next download makes a new one.
    void endTransfers();

private:
    QNetworkAccessManager *client();

    QNetworkAccessManager *m_external = nullptr;
    // Owned, and also parented to the application so a process-wide instance never outlives it.
    QPointer<QNetworkAccessManager> m_own;
};

} // namespace downloader
