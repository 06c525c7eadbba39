#include "logging/logger.h"

namespace logging {

RootLogger &RootLogger::instance()
{
    static RootLogger *root = [] {
        qRegisterMetaType<LogRecord>();
        return new RootLogger();
    }();
    return *root;
}

bool RootLogger::isLoggable(Level level) const
{
    return level != Level::off && static_cast<int>(level) >= static_cast<int>(m_level.load());
}

void RootLogger::publish(Level level, const QString &loggerName, const QString &message, const QString &error,
                         const QString &stackTrace)
{
    if (!isLoggable(level)) {
        return;
    }
    LogRecord record;
    record.level = level;
    record.message = message;
    record.loggerName = loggerName;
    record.time = QDateTime::currentDateTime();
    record.error = error;
    record.stackTrace = stackTrace;
    record.sequence = ++m_sequence;
    Q_EMIT recordEmitted(record);
}

void RootLogger::resetForTest()
{
    m_level = Level::info;
}

QString Logger::parentName() const
{
    const qsizetype dot = m_name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : m_name.left(dot);
}

void Logger::log(Level level, const QString &message, const QString &error, const QString &stackTrace) const
{
    RootLogger::instance().publish(level, m_name, message, error, stackTrace);
}

} // namespace logging
