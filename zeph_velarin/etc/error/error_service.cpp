#include "etc/error/error_service.h"

#include "env_service/env_service.h"
#include "error_reporting/dsn.h"
#include "error_reporting/report_sink.h"
#include "error_reporting/reporting_client.h"
#include "error_reporting/stack_trace.h"
#include "logging/logger.h"

#include <QCoreApplication>
#include <QThread>

using env_service::EnvService;
using error_reporting::ErrorEvent;
using error_reporting::FailureInfo;

namespace zeph {

namespace {

const logging::Logger kLog(QStringLiteral("ErrorService"));
const QString kRelease = QStringLiteral("wendro-v1.1.7");

struct State {
    std::unique_ptr<error_reporting::ErrorReporter> reporter;
    QSet<QString> reportedKeys;
    int runCount = 0;
    int dayCount = 0;
    std::optional<int> countedDay;
    std::function<QDate()> today;
};

State &state()
{
    static State instance;
    return instance;
}

// The client, the keys and the counters belong to the UI thread: calls from elsewhere are
// posted there. True when the call was posted.
bool postedToUiThread(std::function<void()> call)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        return false;
    }
    QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
    return true;
}

QDate today()
{
    return state().today ? state().today() : QDate::currentDate();
}

} // namespace

QString ErrorService::chooseDsn(const QString &appUrlsDsn)
{
    const QString forced = EnvService::forceSentryDSN();
    return forced.isEmpty() ? appUrlsDsn : forced;
}

QCoro::Task<> ErrorService::init(ErrorServiceConfig config, std::function<QCoro::Task<>()> runApp)
{
    if (EnvService::disableSentry()) {
        co_await runApp();
        co_return;
    }
    error_reporting::ClientOptions options;
    options.release = kRelease;
    options.serverName = config.serverName;
    options.attachStackTrace = true;
    options.captureLogs = !EnvService::disableSentryLogging();
    options.beforeSend = &ErrorService::beforeSend;
    std::unique_ptr<error_reporting::ReportSink> sink;
    if (const auto dsn = error_reporting::Dsn::parse(chooseDsn(config.dsn))) {
        sink = std::make_unique<error_reporting::HttpReportSink>(*dsn);
    } else if (!config.reportFilePath.isEmpty()) {
        sink = std::make_unique<error_reporting::FileReportSink>(config.reportFilePath);
    } else {
        kLog.warning(QStringLiteral("no usable error-report target; reports are dropped"));
    }
    state().reporter = std::make_unique<error_reporting::ReportingClient>(std::move(options), std::move(sink));

    std::exception_ptr failure;
    try {
        co_await runApp();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        error(failure, QStringLiteral("uncaught"));
        std::rethrow_exception(failure);
    }
    if (config.deviceId && state().reporter) {
        state().reporter->setTag(QStringLiteral("deviceId"), config.deviceId());
    }
}

void ErrorService::capture(const FailureInfo &failure, const QString &hint, const QString &stackTrace)
{
    if (EnvService::disableSentry()) {
        return;
    }
    const QString stack = stackTrace.isEmpty() ? error_reporting::currentStackTrace(3) : stackTrace;
    if (postedToUiThread([failure, hint, stack] { capture(failure, hint, stack); })) {
        return;
    }
    if (!state().reporter) {
        // Before the client starts (and in tests) the failure still shows up in the log.
        kLog.warning(QStringLiteral("%1: %2 (%3)").arg(failure.type, failure.text, hint));
        return;
    }
    state().reporter->captureFailure(failure, hint, stack);
}

void ErrorService::error(const std::exception &error, const QString &hint, const QString &stackTrace)
{
    capture(FailureInfo::of(error), hint, stackTrace);
}

void ErrorService::error(const std::exception_ptr &error, const QString &hint, const QString &stackTrace)
{
    capture(FailureInfo::of(error), hint, stackTrace);
}

void ErrorService::errorOnce(const QString &key, const std::exception &error, const QString &hint,
                             const QString &stackTrace)
{
    if (QCoreApplication::instance() != nullptr && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        errorOnce(key, std::make_exception_ptr(std::runtime_error(error.what())), hint, stackTrace);
        return;
    }
    if (state().reportedKeys.contains(key)) {
        return;
    }
    state().reportedKeys.insert(key);
    ErrorService::error(error, hint, stackTrace);
}

void ErrorService::errorOnce(const QString &key, const std::exception_ptr &error, const QString &hint,
                             const QString &stackTrace)
{
    if (postedToUiThread([key, error, hint, stackTrace] { errorOnce(key, error, hint, stackTrace); })) {
        return;
    }
    if (state().reportedKeys.contains(key)) {
        return;
    }
    state().reportedKeys.insert(key);
    ErrorService::error(error, hint, stackTrace);
}

void ErrorService::exception(const std::exception &error)
{
    if (EnvService::disableSentry()) {
        return;
    }
    const FailureInfo failure = FailureInfo::of(error);
    if (!state().reporter) {
        kLog.warning(QStringLiteral("%1: %2").arg(failure.type, failure.text));
        return;
    }
    state().reporter->captureFailure(failure, {}, {});
}

void ErrorService::setUser(const QString &uid, const QString &deviceId, const QString &signature)
{
    Q_UNUSED(signature);
    if (!state().reporter) {
        return;
    }
    if (uid.isEmpty()) {
        state().reporter->setUser(std::nullopt);
        return;
    }
    error_reporting::ReportUser user;
    user.id = uid;
    user.data = json_qt::Json::object({{"deviceId", deviceId}});
    state().reporter->setUser(user);
}

void ErrorService::updateUser(const QString &uid, bool isVip, const QString &name, const QString &pid,
                              const QDateTime &vipEndTime)
{
    if (uid.isEmpty() || !state().reporter) {
        return;
    }
    auto user = state().reporter->user();
    if (!user || user->id != uid) {
        return;
    }
    if (!user->data.is_object()) {
        user->data = json_qt::Json::object();
    }
    user->data["pid"] = pid;
    user->data["name"] = name;
    user->data["vipEndTime"] = vipEndTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    user->data["isVip"] = isVip;
    user->name = pid;
    state().reporter->setUser(user);
}

std::optional<ErrorEvent> ErrorService::beforeSend(ErrorEvent event, const QString &hint)
{
    Q_UNUSED(hint);
    if (EnvService::disableSentry()) {
        return std::nullopt;
    }
    State &s = state();
    // The day count restarts whenever the day of the month changes, so the cap is per day.
    const int day = today().day();
    if (s.countedDay != day) {
        s.countedDay = day;
        s.dayCount = 0;
    }
    if (s.dayCount >= kDayCap || s.runCount >= kRunCap) {
        return std::nullopt;
    }
    ++s.dayCount;
    ++s.runCount;
    return event;
}

error_reporting::ErrorReporter *ErrorService::reporter()
{
    return state().reporter.get();
}

void ErrorService::resetForTest(std::unique_ptr<error_reporting::ErrorReporter> reporter, std::function<QDate()> today)
{
    state() = State{};
    state().reporter = std::move(reporter);
    state().today = std::move(today);
}

} // namespace zeph
