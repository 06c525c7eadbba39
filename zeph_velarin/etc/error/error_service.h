#pragma once

#include "error_reporting/error_event.h"
#include "error_reporting/error_reporter.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace zeph {

/// What the error-reporting client is started with.
struct ErrorServiceConfig {
    /// `AppUrls::sentryDSN`; `ZEPH_DEV_FORCE_SENTRY_DSN` overrides it when not empty.
    QString dsn;
    /// Origin of the API base URL.
    QString serverName;
    /// Reports go here as JSON lines when the DSN is not usable ("" = dropped).
    QString reportFilePath;
    /// Read once the app runner has finished, for the "deviceId" tag.
    std::function<QString()> deviceId;
};

/// The single front of error reporting: every caught failure of the client ends here.
/// All calls are for the UI thread and never throw.
class ErrorService {
public:
    static constexpr int kDayCap = 20;
    static constexpr int kRunCap = 100;

    /// Starts the client (unless `ZEPH_DEV_DISABLE_SENTRY`) and runs `runApp` inside its capture
    /// of uncaught failures (reported, then rethrown); then sets the "deviceId" tag.
    static QCoro::Task<> init(ErrorServiceConfig config, std::function<QCoro::Task<>()> runApp);

    /// Reports a caught failure with a free-text hint; without a stack trace the current one
    /// is taken.
    static void error(const std::exception &error, const QString &hint = {}, const QString &stackTrace = {});
    static void error(const std::exception_ptr &error, const QString &hint = {}, const QString &stackTrace = {});
    /// Reports `error` only for the first call with `key` in this run.
    static void errorOnce(const QString &key, const std::exception &error, const QString &hint = {},
                          const QString &stackTrace = {});
    static void errorOnce(const QString &key, const std::exception_ptr &error, const QString &hint = {},
                          const QString &stackTrace = {});
    /// Reports with hint "" and no stack trace.
    static void exception(const std::exception &error);

    /// A non-empty uid becomes the report user {id: uid, data: {deviceId}}; "" removes the user.
    /// The signature is accepted for the caller's convenience and never sent.
    static void setUser(const QString &uid, const QString &deviceId = {}, const QString &signature = {});
    /// Adds profile fields to the current user when it has this uid; otherwise nothing.
    static void updateUser(const QString &uid, bool isVip, const QString &name, const QString &pid,
                           const QDateTime &vipEndTime);

    /// The DSN the client starts with: the forced switch when set, else `appUrlsDsn`.
    [[nodiscard]] static QString chooseDsn(const QString &appUrlsDsn);
    /// The client's before-send hook: the switch and the caps.
    [[nodiscard]] static std::optional<error_reporting::ErrorEvent> beforeSend(error_reporting::ErrorEvent event,
                                                                               const QString &hint);

    [[nodiscard]] static error_reporting::ErrorReporter *reporter();

    /// Test-only: fresh counters and keys, `reporter` as the client (may be null) and `today`
    /// as the clock of the day cap.
    static void resetForTest(std::unique_ptr<error_reporting::ErrorReporter> reporter = nullptr,
                             std::function<QDate()> today = {});

private:
    static void capture(const error_reporting::FailureInfo &failure, const QString &hint, const QString &stackTrace);
};

} // namespace zeph
