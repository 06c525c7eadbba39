#include "error_reporting/reporting_client.h"

#include "error_reporting/secret_scrubber.h"
#include "logging/log_level.h"

#include <QUuid>

namespace error_reporting {

ReportingClient::ReportingClient(ClientOptions options, std::unique_ptr<ReportSink> sink, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_sink(std::move(sink))
{
    if (m_options.captureLogs) {
        connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, this, &ReportingClient::onRecord);
    }
}

void ReportingClient::setTag(const QString &key, const QString &value)
{
    for (auto &tag : m_tags) {
        if (tag.first == key) {
            tag.second = value;
            return;
        }
    }
    m_tags.append({key, value});
}

ErrorEvent ReportingClient::newEvent() const
{
    ErrorEvent event;
    event.eventId = QUuid::createUuid().toString(QUuid::Id128);
    event.timestamp = QDateTime::currentDateTimeUtc();
    event.release = m_options.release;
    event.serverName = m_options.serverName;
    event.tags = m_tags;
    event.user = m_user;
    event.breadcrumbs = m_breadcrumbs;
    return event;
}

void ReportingClient::captureFailure(const FailureInfo &failure, const QString &hint, const QString &stackTrace)
{
    ErrorEvent event = newEvent();
    event.exceptionType = failure.type;
    event.exceptionText = failure.text;
    event.hint = hint;
    if (m_options.attachStackTrace) {
        event.stackTrace = stackTrace;
    }
    send(std::move(event), hint);
}

void ReportingClient::onRecord(const logging::LogRecord &record)
{
    // A record logged while an event is being built or delivered must not report itself.
    if (m_sending || m_options.privateLoggers.contains(record.loggerName)
        || static_cast<int>(record.level) < static_cast<int>(logging::Level::info)) {
        return;
    }
    if (static_cast<int>(record.level) >= static_cast<int>(logging::Level::severe)) {
        ErrorEvent event = newEvent();
        event.level = record.level == logging::Level::shout ? QStringLiteral("fatal") : QStringLiteral("error");
        event.logger = record.loggerName;
        event.exceptionType = QStringLiteral("LogRecord");
        event.exceptionText = record.error.isEmpty() ? record.message : record.message + QStringLiteral(": ") + record.error;
        if (m_options.attachStackTrace) {
            event.stackTrace = record.stackTrace;
        }
        send(std::move(event), {});
    }
    m_breadcrumbs.append({record.time, record.loggerName, logging::levelName(record.level).toLower(),
                          scrubSecrets(record.message)});
    while (m_breadcrumbs.size() > std::max(0, m_options.maxBreadcrumbs)) {
        m_breadcrumbs.removeFirst();
    }
}

void ReportingClient::send(ErrorEvent event, const QString &hint)
{
    m_sending = true;
    std::optional<ErrorEvent> kept = std::move(event);
    if (m_options.beforeSend) {
        kept = m_options.beforeSend(std::move(*kept), hint);
    }
    if (kept && m_sink) {
        kept->exceptionText = scrubSecrets(kept->exceptionText);
        kept->hint = scrubSecrets(kept->hint);
        for (Breadcrumb &crumb : kept->breadcrumbs) {
            crumb.message = scrubSecrets(crumb.message);
        }
        m_sink->deliver(kept->toJson());
    }
    m_sending = false;
}

} // namespace error_reporting
