#pragma once

#include "error_reporting/error_reporter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace test_support {

/// One failure as it reached error reporting.
struct ReportedFailure {
    QString text;
    QString hint;
};

/// Everything that reached error reporting, in order, in the views tests compare against.
struct RecordedReports {
    QList<ReportedFailure> failures;
    QStringList texts;  ///< failure texts
    QStringList hints;  ///< hints as given ("" when none)
    QStringList labels; ///< the hint, or the failure text when there is no hint
    std::optional<error_reporting::ReportUser> user;

    void clear()
    {
        failures.clear();
        texts.clear();
        hints.clear();
        labels.clear();
    }
};

/// The error reporter tests install through `ErrorService::resetForTest`: records, sends nothing.
class RecordingReporter final : public error_reporting::ErrorReporter {
public:
    /// Records into `reports`, which must outlive the reporter (reset ErrorService in TearDown).
    explicit RecordingReporter(RecordedReports &reports)
        : m_reports(std::shared_ptr<void>(), &reports)
    {
    }
    /// Shares the record, for reporters that may outlive the test's own objects.
    explicit RecordingReporter(std::shared_ptr<RecordedReports> reports)
        : m_reports(std::move(reports))
    {
    }

    void captureFailure(const error_reporting::FailureInfo &failure, const QString &hint, const QString &) override
    {
        m_reports->failures.append(ReportedFailure{failure.text, hint});
        m_reports->texts.append(failure.text);
        m_reports->hints.append(hint);
        m_reports->labels.append(hint.isEmpty() ? failure.text : hint);
    }
    void setUser(std::optional<error_reporting::ReportUser> user) override { m_reports->user = std::move(user); }
    [[nodiscard]] std::optional<error_reporting::ReportUser> user() const override { return m_reports->user; }
    void setTag(const QString &, const QString &) override {}

private:
    std::shared_ptr<RecordedReports> m_reports;
};

} // namespace test_support
