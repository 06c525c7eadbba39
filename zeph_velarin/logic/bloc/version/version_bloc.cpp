#include "logic/bloc/version/version_bloc.h"

#include "app_api/remote_version_service.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "etc/version/version_service.h"
#include "json_qt/json_qt.h"
#include "logging/logger.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QPointer>

#include <stdexcept>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger kVersionLog(QStringLiteral("bloc.version"));

// The strategy must be an integer; anything else is no answer at all.
std::optional<qint64> integerMember(const json_qt::Json &data, const char *name)
{
    if (!data.is_object() || !data.contains(name)) {
        return std::nullopt;
    }
    const json_qt::Json &value = data.at(name);
    if (value.is_number_integer() || value.is_number_unsigned()) {
        return value.get<qint64>();
    }
    return std::nullopt;
}

QString textMember(const json_qt::Json &data, const char *name)
{
    if (data.is_object() && data.contains(name) && data.at(name).is_string()) {
        return QString::fromStdString(data.at(name).get<std::string>());
    }
    return {};
}

} // namespace

QString toString(VersionStatus status)
{
    switch (status) {
    case VersionStatus::initial: return QStringLiteral("VersionStatus.initial");
    case VersionStatus::fetching: return QStringLiteral("VersionStatus.fetching");
    case VersionStatus::latest: return QStringLiteral("VersionStatus.latest");
    case VersionStatus::outdated: return QStringLiteral("VersionStatus.outdated");
    case VersionStatus::error: return QStringLiteral("VersionStatus.error");
    case VersionStatus::unknown: return QStringLiteral("VersionStatus.unknown");
    }
    return {};
}

VersionBloc::VersionBloc(QObject *parent)
    : Bloc(VersionState{}, parent)
{
    on<VersionInitialRequest>(&VersionBloc::onInitial);
    on<VersionCheckUpdateRequest>(&VersionBloc::onCheck);
    on<VersionCheckUpdateDone>(&VersionBloc::onDone);
    on<VersionCheckError>(&VersionBloc::onError);
}

void VersionBloc::onInitial(VersionInitialRequest, Emitter out)
{
    const bool disabled = env_service::EnvService::disableAutoUpdate();
    kVersionLog.fine(QStringLiteral("version: ") + VersionService::version() + QStringLiteral(" disableAutoUpdate: ")
              + (disabled ? QStringLiteral("true") : QStringLiteral("false")));
    VersionState next = state();
    next.version = VersionService::version();
    next.versionNumber = VersionService::versionNumber();
    next.commit = VersionService::commitId();
    if (disabled) {
        VersionService::triggerVersionPassed();
        next.status = VersionStatus::latest;
        out(next);
        return;
    }
    next.status = VersionStatus::initial;
    out(next);
    add(VersionCheckUpdateRequest{});
}

QCoro::Task<> VersionBloc::onCheck(VersionCheckUpdateRequest, Emitter out)
{
    if (state().version.isEmpty() || state().commit.isEmpty()) {
        VersionState next = state();
        next.status = VersionStatus::unknown;
        out(next);
        co_return;
    }
    if (state().status != VersionStatus::fetching) {
        VersionState next = state();
        next.status = VersionStatus::fetching;
        next.fetchCount += 1;
        next.errorHint.clear();
        out(next);
    }
    QPointer<VersionBloc> self(this);
    http_api::ApiResponse reply;
    try {
        auto call = app_api::RemoteVersionService().checkLatestAppVersion(
            state().version, QString::number(state().versionNumber), state().commit);
        reply = co_await std::move(call);
    } catch (...) {
        if (self && !out.isDone()) {
            add(VersionCheckError{QStringLiteral("网络出错")});
        }
        ErrorService::error(std::current_exception(), QStringLiteral("version check"));
        co_return;
    }
    if (!self || out.isDone()) {
        co_return;
    }
    if (!reply.status) {
        add(VersionCheckError{QString::number(reply.response.statusCode)});
        co_return;
    }
    const json_qt::Json data = reply.data.value_or(json_qt::Json::object());
    const QString note = textMember(data, "note");
    ToastService::debug(note.isEmpty() ? reply.message : note);
    const std::optional<qint64> strategy = integerMember(data, "strategy");
    if (!strategy) {
        // A reply we cannot act on is no answer: try again like after any other failure.
        ErrorService::error(std::runtime_error("version reply without an integer strategy"), QStringLiteral("version check"));
        add(VersionCheckError{QStringLiteral("数据出错")});
        co_return;
    }
    add(VersionCheckUpdateDone{*strategy != 0, textMember(data, "file"), textMember(data, "sha256")});
}

void VersionBloc::onDone(VersionCheckUpdateDone event, Emitter out)
{
    VersionState next = state();
    next.status = event.outdated ? VersionStatus::outdated : VersionStatus::latest;
    next.downloadUrl = event.url;
    next.packageSha256 = event.sha256;
    if (!event.outdated) {
        VersionService::triggerVersionPassed();
    }
    out(next);
}

QCoro::Task<> VersionBloc::onError(VersionCheckError event, Emitter out)
{
    if (state().status == VersionStatus::error) {
        co_return;
    }
    VersionState next = state();
    next.status = VersionStatus::error;
    next.errorHint = event.hint;
    out(next);
    // Owned by the holder: one destroyed during the pause ends this run instead of leaving it
    // suspended on a timer.
    timing::Pause pause(timing::scaled(3s), this);
    const bool paused = co_await pause;
    if (paused && !out.isDone()) {
        add(VersionCheckUpdateRequest{});
    }
}

} // namespace zeph
