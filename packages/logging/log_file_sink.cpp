#include "logging/log_file_sink.h"

#include "logging/log_time.h"

#include <QDir>
#include <QFileInfo>

namespace logging {

LogFileSink::LogFileSink(const QString &path, QObject *parent)
    : QObject(parent)
    , m_file(path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        connect(&RootLogger::instance(), &RootLogger::recordEmitted, this, &LogFileSink::write);
    }
}

QByteArray LogFileSink::lineOf(const LogRecord &record)
{
    return (timeText(record.time) + QStringLiteral(" || ") + record.loggerName + QStringLiteral("| ")
            + levelName(record.level) + QStringLiteral(" | ") + record.message + QStringLiteral(" \n"))
        .toUtf8();
}

void LogFileSink::write(const LogRecord &record)
{
    m_file.write(lineOf(record));
    m_file.flush();
}

} // namespace logging
