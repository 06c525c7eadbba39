#pragma once

#include "logging/log_level.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>

namespace logging {

/// One emitted record.
struct LogRecord {
    Level level = Level::info;
    QString message;
    QString loggerName;
    QDateTime time;
    /// Text of the failure that came with the record, if any.
    QString error;
    QString stackTrace;
    qint64 sequence = 0;
};

/// The root of the hierarchy: it holds the one level that applies to every logger (loggers
/// have no levels of their own) and publishes every record that passes it.
class RootLogger final : public QObject {
    Q_OBJECT

public:
    /// The process-wide root, created on first use.
    [[nodiscard]] static RootLogger &instance();

    [[nodiscard]] Level level() const { return m_level.load(); }
    void setLevel(Level level) { m_level = level; }
    [[nodiscard]] bool isLoggable(Level level) const;

    /// Emits the record when its level passes (called by `Logger`).
    void publish(Level level, const QString &loggerName, const QString &message, const QString &error = {},
                 const QString &stackTrace = {});

    /// Test-only: the facility's default level again.
    void resetForTest();

Q_SIGNALS:
    /// Every record that passed the level, in emission order. Emitted on the logging thread;
    /// receivers on other threads get it queued.
    void recordEmitted(const logging::LogRecord &record);

private:
    RootLogger() = default;
    std::atomic<Level> m_level{Level::info};
    std::atomic<qint64> m_sequence{0};
};

/// A named logger: a cheap value; names are dotted paths ("service.network").
class Logger {
public:
    explicit Logger(QString name)
        : m_name(std::move(name))
    {
    }

    [[nodiscard]] const QString &name() const { return m_name; }
    /// The parent's name ("service" for "service.network", "" for the root's direct children).
    [[nodiscard]] QString parentName() const;

    void log(Level level, const QString &message, const QString &error = {}, const QString &stackTrace = {}) const;
    void finest(const QString &message) const { log(Level::finest, message); }
    void finer(const QString &message) const { log(Level::finer, message); }
    void fine(const QString &message) const { log(Level::fine, message); }
    void config(const QString &message) const { log(Level::config, message); }
    void info(const QString &message) const { log(Level::info, message); }
    void warning(const QString &message) const { log(Level::warning, message); }
    void severe(const QString &message, const QString &error = {}, const QString &stackTrace = {}) const
    {
        log(Level::severe, message, error, stackTrace);
    }
    void shout(const QString &message, const QString &error = {}, const QString &stackTrace = {}) const
    {
        log(Level::shout, message, error, stackTrace);
    }

private:
    QString m_name;
};

} // namespace logging

Q_DECLARE_METATYPE(logging::LogRecord)
