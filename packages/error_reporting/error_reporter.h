#pragma once

#include "error_reporting/error_event.h"

#include <QString>

#include <exception>
#include <optional>

namespace error_reporting {

/// What is known of one failure when it is reported.
struct FailureInfo {
    QString type;
    QString text;

    /// Type and text of a caught exception (a std::exception's `what()`, else "unknown").
    [[nodiscard]] static FailureInfo of(const std::exception_ptr &error);
    [[nodiscard]] static FailureInfo of(const std::exception &error);
};

/// The one interface through which failures leave the machine.
class ErrorReporter {
public:
    virtual ~ErrorReporter();
    /// Never throws; delivery is the reporter's business.
    virtual void captureFailure(const FailureInfo &failure, const QString &hint, const QString &stackTrace) = 0;
    virtual void setUser(std::optional<ReportUser> user) = 0;
    [[nodiscard]] virtual std::optional<ReportUser> user() const = 0;
    virtual void setTag(const QString &key, const QString &value) = 0;
};

} // namespace error_reporting
