#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace logging {
class LogFileSink;
}

namespace zeph {

/// Writes the log files: the run's log file and the start record "zephEnter.log".
class LogBaseService {
public:
    [[nodiscard]] static LogBaseService &instance();

    /// Starts the file log at `path` (appending; folders created); the root level becomes
    /// WARNING. A second call while a file log runs does nothing.
    QCoro::Task<> initFile(QString path);
    /// Replaces the start record's content; throws std::runtime_error when it cannot be written.
    void writeEnter(const QString &text);
    [[nodiscard]] QString enterLogPath() const;
    [[nodiscard]] bool hasFileLog() const { return m_sink != nullptr; }

    /// Test-only: stops the file log.
    void resetForTest();

private:
    LogBaseService() = default;
    std::unique_ptr<logging::LogFileSink> m_sink;
};

} // namespace zeph
