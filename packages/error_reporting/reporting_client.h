#pragma once

#include "error_reporting/error_reporter.h"
#include "error_reporting/report_sink.h"
#include "logging/logger.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace error_reporting {

struct ClientOptions {
    QString release;
    QString serverName;
    bool attachStackTrace = true;
    /// Gets every event about to leave (captured failures and log events); nullopt drops it.
    std::function<std::optional<ErrorEvent>(ErrorEvent event, const QString &hint)> beforeSend;
    /// Log records from INFO up become breadcrumbs, from SEVERE up error events.
    bool captureLogs = true;
    int maxBreadcrumbs = 100;
    /// Loggers whose records carry request/response bodies or payloads: never recorded.
    QStringList privateLoggers = {QStringLiteral("http.log"), QStringLiteral("socket.log")};
};

/// Our error-reporting client: builds events, runs before-send, removes secrets, delivers to
/// its sink. Lives on the UI thread.
class ReportingClient final : public QObject, public ErrorReporter {
    Q_OBJECT

public:
    ReportingClient(ClientOptions options, std::unique_ptr<ReportSink> sink, QObject *parent = nullptr);

    void captureFailure(const FailureInfo &failure, const QString &hint, const QString &stackTrace) override;
    void setUser(std::optional<ReportUser> user) override { m_user = std::move(user); }
    [[nodiscard]] std::optional<ReportUser> user() const override { return m_user; }
    void setTag(const QString &key, const QString &value) override;

    [[nodiscard]] const QList<Breadcrumb> &breadcrumbs() const { return m_breadcrumbs; }

private:
    void onRecord(const logging::LogRecord &record);
    void send(ErrorEvent event, const QString &hint);
    [[nodiscard]] ErrorEvent newEvent() const;

    ClientOptions m_options;
    std::unique_ptr<ReportSink> m_sink;
    std::optional<ReportUser> m_user;
    QList<std::pair<QString, QString>> m_tags;
    QList<Breadcrumb> m_breadcrumbs;
    bool m_sending = false;
};

} // namespace error_reporting
