#pragma once

#include "error_reporting/dsn.h"
#include "json_qt/json_qt.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

namespace error_reporting {

/// Where finished events go.
class ReportSink {
public:
    virtual ~ReportSink();
    /// Never throws; failures to deliver are dropped.
    virtual void deliver(const json_qt::Json &event) = 0;
};

/// POSTs each event as JSON to the DSN's store endpoint, with the public key in the auth header.
class HttpReportSink final : public QObject, public ReportSink {
    Q_OBJECT

public:
    explicit HttpReportSink(Dsn dsn, QString clientName = QStringLiteral("wendro-reporter/1.0"), QObject *parent = nullptr);
    void deliver(const json_qt::Json &event) override;

private:
    Dsn m_dsn;
    QString m_clientName;
    QNetworkAccessManager m_network;
};

/// Appends each event as one line of JSON to a file (created with its folder when missing).
class FileReportSink final : public ReportSink {
public:
    explicit FileReportSink(QString path);
    void deliver(const json_qt::Json &event) override;
    [[nodiscard]] const QString &path() const { return m_path; }

private:
    QString m_path;
};

} // namespace error_reporting
