#include "downloader/downloader.h"

#include "timing/durations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <qcoro/qcorofuture.h>

#include <filesystem>
#include <system_error>

namespace downloader {

namespace {

constexpr qint64 kChunkSize = 64 * 1024;
// Bounds what the network layer buffers ahead of the file: memory stays flat for any size.
constexpr qint64 kReadBuffer = 1024 * 1024;

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

/// One running GET: owns the reply, the temporary file and the time limit, and completes its
/// promise exactly once.
class Transfer final : public QObject {
public:
    Transfer(QNetworkReply *reply, QString path, ProgressCallback onProgress, Downloader::TimeoutCallback onTimeout,
             std::chrono::milliseconds timeLimit)
        : m_reply(reply)
        , m_path(std::move(path))
        , m_temporaryPath(Downloader::temporaryPath(m_path))
        , m_onProgress(std::move(onProgress))
        , m_onTimeout(std::move(onTimeout))
    {
        m_promise.start();
        reply->setReadBufferSize(kReadBuffer);
        connect(reply, &QNetworkReply::metaDataChanged, this, &Transfer::takeHead);
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::readBody);
        connect(reply, &QNetworkReply::finished, this, &Transfer::finishBody);
        // The client deleted the reply (it went first): no file, and no temporary one left.
        connect(reply, &QObject::destroyed, this, [this] {
            if (!m_done) {
                stop(false);
            }
        });
        if (timeLimit.count() > 0) {
            m_limit.setSingleShot(true);
            connect(&m_limit, &QTimer::timeout, this, &Transfer::timeLimitPassed);
            m_limit.start(timing::scaled(timeLimit));
        }
    }

    [[nodiscard]] QFuture<bool> future() { return m_promise.future(); }

private:
    void takeHead()
    {
        if (m_done || m_headSeen) {
            return;
        }
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The head of a redirect the network layer is about to follow; the real one comes later.
        if (status >= 300 && status < 400 && m_reply->hasRawHeader("Location") && !m_reply->isFinished()) {
            return;
        }
        m_headSeen = true;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_total = length.isValid() ? std::max<qint64>(0, length.toLongLong()) : 0;
        if (status != 200) {
            stop(false);
            return;
        }
        QDir().mkpath(QFileInfo(m_temporaryPath).absolutePath());
        m_file.setFileName(m_temporaryPath);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            stop(false);
        }
    }

    void readBody()
    {
        takeHead();
        if (!m_headSeen) {
            return;
        }
        while (!m_done && m_reply->bytesAvailable() > 0) {
            const QByteArray chunk = m_reply->read(kChunkSize);
            if (chunk.isEmpty()) {
                break;
            }
            if (m_file.write(chunk) != chunk.size()) {
                stop(false);
                return;
            }
            m_received += chunk.size();
            if (m_onProgress) {
                m_onProgress(DownloadProgress{m_total, m_received});
            }
        }
    }

    void finishBody()
    {
        if (m_done) {
            return;
        }
        if (!m_headSeen && m_reply->error() != QNetworkReply::NoError) {
            const QString reason = m_reply->errorString();
            m_done = true;
            m_limit.stop();
            m_promise.setException(std::make_exception_ptr(DownloadError(reason.toStdString())));
            m_promise.finish();
            release();
            return;
        }
        readBody();
        if (m_done) {
            return;
        }
        const bool bodyIntact = m_reply->error() == QNetworkReply::NoError;
        const bool flushed = m_file.flush();
        m_file.close();
        const bool complete = bodyIntact && flushed && (m_total <= 0 || m_file.size() >= m_total);
        if (!complete) {
            stop(false);
            return;
        }
        std::error_code error;
        std::filesystem::rename(nativePath(m_temporaryPath), nativePath(m_path), error);
        if (error) {
            stop(false);
            return;
        }
        settle(true);
    }

    void timeLimitPassed()
    {
        if (m_done) {
            return;
        }
        if (m_onTimeout) {
            m_onTimeout();
        }
        stop(false);
    }

    /// Ends a transfer that gives no file: the reply stops, the temporary file goes.
    void stop(bool result)
    {
        m_done = true;
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
        }
        if (m_file.isOpen()) {
            m_file.close();
        }
        QFile::remove(m_temporaryPath);
        settle(result);
    }

    void settle(bool result)
    {
        m_done = true;
        m_limit.stop();
        m_promise.addResult(result);
        m_promise.finish();
        release();
    }

    void release()
    {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->deleteLater();
        }
        deleteLater();
    }

    QPointer<QNetworkReply> m_reply;
    QString m_path;
    QString m_temporaryPath;
    ProgressCallback m_onProgress;
    Downloader::TimeoutCallback m_onTimeout;
    QPromise<bool> m_promise;
    QTimer m_limit;
    QFile m_file;
    qint64 m_total = 0;
    qint64 m_received = 0;
    bool m_headSeen = false;
    bool m_done = false;
};

} // namespace

Downloader::Downloader(QNetworkAccessManager *client)
    : m_external(client)
{
}

Downloader::~Downloader()
{
    delete m_own.data();
}

Downloader &Downloader::instance()
{
    static Downloader downloader;
    return downloader;
}

QString Downloader::temporaryPath(const QString &path)
{
    return path + QStringLiteral(".download.temp");
}

void Downloader::endTransfers()
{
    delete m_own.data();
}

QNetworkAccessManager *Downloader::client()
{
    if (m_external != nullptr) {
        return m_external;
    }
    if (!m_own) {
        m_own = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return m_own.data();
}

QCoro::Task<bool> Downloader::download(ProgressCallback onProgress, TimeoutCallback onTimeout, QString path,
                                       std::chrono::milliseconds timeLimit, QString url)
{
    QNetworkRequest request{QUrl(url)};
    // A compressed body would not match the announced length; ask for the bytes as stored.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = client()->get(request);
    auto *transfer = new Transfer(reply, std::move(path), std::move(onProgress), std::move(onTimeout), timeLimit);
    QFuture<bool> result = transfer->future();
    co_return co_await result;
}

} // namespace downloader
