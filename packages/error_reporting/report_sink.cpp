#include "error_reporting/report_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace error_reporting {

ReportSink::~ReportSink() = default;

HttpReportSink::HttpReportSink(Dsn dsn, QString clientName, QObject *parent)
    : QObject(parent)
    , m_dsn(std::move(dsn))
    , m_clientName(std::move(clientName))
{
}

void HttpReportSink::deliver(const json_qt::Json &event)
{
    QNetworkRequest request(m_dsn.storeEndpoint());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Sentry-Auth", QStringLiteral("Sentry sentry_version=7, sentry_client=%1, sentry_key=%2")
                                              .arg(m_clientName, m_dsn.publicKey)
                                              .toUtf8());
    request.setTransferTimeout(30000);
    QNetworkReply *reply = m_network.post(request, json_qt::dumpBytes(event));
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

FileReportSink::FileReportSink(QString path)
    : m_path(std::move(path))
{
}

void FileReportSink::deliver(const json_qt::Json &event)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(json_qt::dumpBytes(event) + '\n');
    }
}

} // namespace error_reporting
