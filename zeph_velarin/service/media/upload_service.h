#pragma once

#include "service/file/file_handle.h"

#include <QMap>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <stdexcept>

class QNetworkAccessManager;

namespace zeph {

class UploadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Puts files to object storage through pre-signed URLs.
class UploadService {
public:
    static constexpr int kAttempts = 4;

    /// `client` is the caller's HTTP client; without one the service makes its own.
    explicit UploadService(QNetworkAccessManager *client = nullptr);
    ~UploadService();

    [[nodiscard]] static UploadService &instance();

    /// Streams the file as the body of a PUT to `url` with `headers`. An attempt answered with
    /// a status other than 200, whose file cannot be read, or that stalls past the REST
    /// client's transfer time-out is repeated after 3 s, four attempts in all; then
    /// UploadError("upload failed"). A request that cannot be sent or whose connection breaks
    /// throws at once, without retrying.
    QCoro::Task<> uploadCosImage(FileHandle file, QMap<QString, QString> headers, QString url);

private:
    QCoro::Task<bool> attempt(FileHandle file, QMap<QString, QString> headers, QString url);
    QNetworkAccessManager *client();

    QNetworkAccessManager *m_external = nullptr;
    // Owned, and also parented to the application so a process-wide instance never outlives it.
    QPointer<QNetworkAccessManager> m_own;
};

} // namespace zeph
