#pragma once

#include "logging/logger.h"

#include <QFile>
#include <QObject>
#include <QString>

namespace logging {

/// Appends every record of the root stream to one file, one line each:
/// `<time> || <logger>| <LEVEL> | <message> ` and "\n". Lines are written synchronously, so
/// they appear in emission order.
class LogFileSink final : public QObject {
    Q_OBJECT

public:
    /// Opens (creating it and its folders when missing) and subscribes; `isOpen` tells whether
    /// the file could be opened.
    explicit LogFileSink(const QString &path, QObject *parent = nullptr);

    [[nodiscard]] bool isOpen() const { return m_file.isOpen(); }
    [[nodiscard]] QString path() const { return m_file.fileName(); }

    /// The line one record becomes.
    [[nodiscard]] static QByteArray lineOf(const LogRecord &record);

private:
    void write(const LogRecord &record);
    QFile m_file;
};

} // namespace logging
