#include "service/media/upload_service.h"

#include "http_api/app_http_client.h"
#include "logging/logger.h"
#include "service/media/decimal_text.h"
#include "timing/durations.h"

#include <QFile>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger &uploadLog()
{
    static const logging::Logger logger(QStringLiteral("service.upload"));
    return logger;
}

} // namespace

UploadService::UploadService(QNetworkAccessManager *client)
    : m_external(client)
{
}

UploadService::~UploadService()
{
    delete m_own.data();
}

UploadService &UploadService::instance()
{
    static UploadService service;
    return service;
}

QNetworkAccessManager *UploadService::client()
{
    if (m_external != nullptr) {
        return m_external;
    }
    if (!m_own) {
        m_own = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return m_own.data();
}

QCoro::Task<> UploadService::uploadCosImage(FileHandle file, QMap<QString, QString> headers, QString url)
{
    for (int attemptNumber = 1;; ++attemptNumber) {
        QCoro::Task<bool> once = attempt(file, headers, url);
        const bool uploaded = co_await std::move(once);
        if (uploaded) {
            co_return;
        }
        if (attemptNumber >= kAttempts) {
            throw UploadError("upload failed");
        }
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(timing::scaled(3s));
        co_await pause;
    }
}

QCoro::Task<bool> UploadService::attempt(FileHandle file, QMap<QString, QString> headers, QString url)
{
    auto *body = new QFile(file.path);
    if (!body->open(QIODevice::ReadOnly)) {
        uploadLog().warning(QStringLiteral("cannot read ") + file.path + QStringLiteral(": ") + body->errorString());
        delete body;
        co_return false;
    }
    const qint64 length = body->size();
    QNetworkRequest request{QUrl(url)};
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }
    request.setHeader(QNetworkRequest::ContentLengthHeader, length);
    // A peer that takes the body and never answers must not hold the upload for ever.
    request.setTransferTimeout(static_cast<int>(timing::scaledGuard(http_api::AppHttpClient::kTransferTimeout).count()));
    // The method goes out upper-case: servers (and HTTP) treat "put" as an unknown method.
    QNetworkReply *reply = client()->put(request, body);
    body->setParent(reply);
    auto logged = std::make_shared<qint64>(-1);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [length, logged](qint64 sent, qint64) {
        // One record per chunk that went out; the network layer also reports resets to 0.
        if (sent <= *logged) {
            return;
        }
        *logged = sent;
        const double fraction = length == 0 ? 1.0 : double(sent) / double(length);
        uploadLog().fine(QStringLiteral("progress  ") + shortestDecimalText(fraction) + QLatin1Char(' ') + QString::number(sent) +
                   QLatin1Char(' ') + QString::number(length));
    });
    QPointer<QNetworkReply> guard(reply);
    if (!reply->isFinished()) {
        co_await qCoro(reply, &QNetworkReply::finished);
    }
    if (!guard) {
        throw UploadError("upload aborted");
    }
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Nothing aborts the reply but its transfer time-out.
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError) {
        uploadLog().warning(QStringLiteral("upload timed out: ") + reply->url().adjusted(QUrl::RemoveQuery).toString());
        co_return false;
    }
    if (!status.isValid()) {
        // Nothing came back: the request could not be sent or the connection broke.
        throw UploadError(reply->errorString().toStdString());
    }
    co_return status.toInt() == 200;
}

} // namespace zeph
