#pragma once

#include "json_qt/json_qt.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace error_reporting {

/// The user a report is attached to.
struct ReportUser {
    QString id;
    /// Shown name; the application puts the public id (pid) here.
    QString name;
    /// Extra fields, an object.
    json_qt::Json data = json_qt::Json::object();
};

/// One log record kept as context for later reports.
struct Breadcrumb {
    QDateTime time;
    QString category;
    QString level;
    QString message;
};

/// One report as it leaves the machine.
struct ErrorEvent {
    QString eventId;
    QDateTime timestamp;
    /// "error" for captured failures and SEVERE records, "fatal" for SHOUT.
    QString level = QStringLiteral("error");
    QString exceptionType;
    QString exceptionText;
    QString stackTrace;
    /// The caller's free-text hint ("" when none).
    QString hint;
    /// The logger of a log event, "" for a captured failure.
    QString logger;
    QString release;
    QString serverName;
    QList<std::pair<QString, QString>> tags;
    std::optional<ReportUser> user;
    QList<Breadcrumb> breadcrumbs;

    [[nodiscard]] json_qt::Json toJson() const;
};

} // namespace error_reporting
