#include "logic/bloc/updater/updater_bloc.h"

#include "env_service/dot_env_service.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "process_extend/process_runner.h"
#include "downloader/downloader.h"
#include "service/file/archive_service.h"
#include "service/path/path_service.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <stdexcept>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger kUpdaterLog(QStringLiteral("bloc.updater"));
const QString kNoPermission = QStringLiteral("下载更新包权限错误 请以管理员身份运行程序");
const QString kTimedOut = QStringLiteral("下载超时");
const QString kRefused = QStringLiteral("更新包校验失败");
const QString kNotStarted = QStringLiteral("安装程序启动失败");

} // namespace

QString UpdaterState::percentText() const
{
    if (installerDownload > 0.9999) {
        return QStringLiteral("100%");
    }
    return QString::number(std::lround(installerDownload * 100)) + QStringLiteral(" %");
}

UpdaterBloc::UpdaterBloc(UpdaterHooks hooks, QObject *parent)
    : Bloc(UpdaterState{}, parent)
    , m_hooks(std::move(hooks))
{
    on<UpdaterStartUpdate>(&UpdaterBloc::onStartUpdate);
    on<UpdaterStartDownload>(&UpdaterBloc::onStartDownload, bloc::Policy::droppable());
    on<UpdaterDownloadProgress>(&UpdaterBloc::onProgress);
    on<UpdaterPrepareInstaller>(&UpdaterBloc::onPrepare, bloc::Policy::droppable());
    on<UpdaterExecute>(&UpdaterBloc::onExecute, bloc::Policy::droppable());
    connect(this, &BlocBase::closed, this, [this] {
        if (state().installerDownload < 1) {
            reportSlow(QStringLiteral("UPDATE slow: 用户关闭 2分钟后 更新未完成"),
                       QStringLiteral(" download: ") + state().percentText() + QStringLiteral(" "));
        }
    });
}

UpdaterBloc::~UpdaterBloc() = default;

QString UpdaterBloc::workDir() const
{
    return m_work ? m_work->path() : QString();
}

QString UpdaterBloc::installerProgram() const
{
    if (!m_work) {
        return {};
    }
    return QDir(m_work->filePath(QLatin1String(kInstallerDirName))).filePath(PathService::programName(QStringLiteral("installer")));
}

void UpdaterBloc::reportSlow(const QString &what, const QString &hint) const
{
    ErrorService::error(std::runtime_error(what.toStdString()), hint);
}

void UpdaterBloc::fail(const Emitter &out, const QString &headline, const QString &report)
{
    kUpdaterLog.warning(report);
    ErrorService::error(std::runtime_error(report.toStdString()), QStringLiteral("update"));
    UpdaterState next = state();
    next.errorMessage = headline;
    out(next);
}

void UpdaterBloc::onStartUpdate(UpdaterStartUpdate event, Emitter out)
{
    UpdaterState next = state();
    next.appURL = event.url;
    out(next);
    add(UpdaterStartDownload{event.url, event.sha256});
}

QCoro::Task<> UpdaterBloc::onStartDownload(UpdaterStartDownload event, Emitter out)
{
    const QString temp = m_hooks.tempDir.isEmpty() ? PathService().tempDirPath() : m_hooks.tempDir;
    QPointer<UpdaterBloc> self(this);
    QDir().mkpath(temp);
    const bool writable = co_await PathService::checkDirectoryWriteAccess(temp);
    if (!self || out.isDone()) {
        co_return;
    }
    if (!writable) {
        ErrorService::error(std::runtime_error(("update " + temp + " no permission").toStdString()));
        UpdaterState next = state();
        next.errorMessage = kNoPermission;
        out(next);
    }
    const UpdatePackageCheck check = m_hooks.packageCheck.value_or(UpdatePackageCheck::fromSettings());
    const QUrl url(event.url, QUrl::StrictMode);
    if (!check.isAllowedUrl(url)) {
        fail(out, kRefused, QStringLiteral("update package address refused: ") + url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
        co_return;
    }
    if (event.sha256.isEmpty()) {
        fail(out, kRefused, QStringLiteral("update package without a digest"));
        co_return;
    }
    // A fresh private folder per update: nothing of another user's or an earlier run's files is reused.
    m_work = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("wendro_update-XXXXXX")));
    if (!m_work->isValid()) {
        m_work.reset();
        fail(out, kNoPermission, QStringLiteral("cannot make the update work folder in ") + temp);
        co_return;
    }
    QFile::setPermissions(m_work->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString package = m_work->filePath(QLatin1String(kPackageName));

    m_received = 0;
    m_total = 0;
    QTimer::singleShot(timing::scaled(10s), this, [this] {
        if (!isClosed() && m_received < 1048576) {
            reportSlow(QStringLiteral("UPDATE slow: 下载开始后 10秒少于1Mb"),
                       QStringLiteral(" download: %1 / %2 ").arg(m_received).arg(m_total));
        }
    });
    QTimer::singleShot(timing::scaled(120s), this, [this] {
        if (!isClosed() && state().installerDownload < 1) {
            reportSlow(QStringLiteral("UPDATE slow: 下载开始后 2分钟后 更新未下载完成"),
                       QStringLiteral(" download: %1 / %2 ").arg(m_received).arg(m_total));
        }
    });

    bool done = false;
    try {
        // Straight to the downloader: the package goes into this update's own folder, so
        // there is no transfer to share with other callers.
        auto transfer = downloader::Downloader::instance().download([self](const downloader::DownloadProgress &progress) {
            if (!self || self->isClosed()) {
                return;
            }
            self->m_received = progress.received;
            self->m_total = progress.total;
            if (progress.total > 0) {
                self->add(UpdaterDownloadProgress{double(progress.received) / double(progress.total), true});
            } else {
                self->add(UpdaterDownloadProgress{0, false});
            }
        }, {}, package, std::chrono::hours(1), event.url);
        done = co_await std::move(transfer);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("update download"));
        done = false;
    }
    if (!self || out.isDone()) {
        co_return;
    }
    if (!done) {
        UpdaterState next = state();
        next.errorMessage = kTimedOut;
        out(next);
        co_return;
    }
    if (!UpdatePackageCheck::matchesSha256(package, event.sha256)) {
        QFile::remove(package);
        fail(out, kRefused, QStringLiteral("update package digest does not match"));
        co_return;
    }
    add(UpdaterDownloadProgress{1.0, true});
    add(UpdaterPrepareInstaller{});
}

void UpdaterBloc::onProgress(UpdaterDownloadProgress event, Emitter out)
{
    UpdaterState next = state();
    if (!event.lengthKnown) {
        next.indeterminate = true;
        out(next);
        return;
    }
    if (event.progress > state().installerDownload) {
        next.installerDownload = std::min(event.progress, 1.0);
        next.indeterminate = false;
        out(next);
    }
}

QCoro::Task<> UpdaterBloc::onPrepare(UpdaterPrepareInstaller, Emitter out)
{
    if (!m_work) {
        co_return;
    }
    const QString folder = m_work->filePath(QLatin1String(kInstallerDirName));
    const QString program = installerProgram();
    try {
        ArchiveService::instance().extractZipToDir(folder, m_work->filePath(QLatin1String(kPackageName)));
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("update unpack"));
        UpdaterState next = state();
        next.errorMessage = kRefused;
        out(next);
        co_return;
    }
    // Only the installer may run; every other unpacked file keeps plain read and write rights.
    if (!QFile::exists(program)
        || !QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        fail(out, kRefused, QStringLiteral("the update package holds no installer"));
        co_return;
    }
    // Owned by the holder: one destroyed during the pause ends this run instead of leaving it
    // suspended on a timer.
    timing::Pause pause(timing::scaled(3s), this);
    const bool paused = co_await pause;
    if (paused && !out.isDone()) {
        add(UpdaterExecute{});
    }
}

QCoro::Task<> UpdaterBloc::onExecute(UpdaterExecute, Emitter out)
{
    ToastService::info(QStringLiteral("updating"));
    const QString program = installerProgram();
    const QString updateDir = m_hooks.updateDir.isEmpty() ? PathService().appDirPath() : m_hooks.updateDir;
    env_service::EnvMap entries;
    entries.set(QStringLiteral("ZEPH_UPDATE_DIR"), updateDir);
    QPointer<UpdaterBloc> self(this);
    const bool saved = co_await env_service::DotEnvService::saveToExePath(entries, program);
    if (!self || out.isDone()) {
        co_return;
    }
    if (!saved) {
        fail(out, kNotStarted, QStringLiteral("cannot write the installer's .env"));
        co_return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZEPH_UPDATE_DIR"), updateDir);
    try {
        process_extend::ProcessRunner::startDetached(program, {}, environment);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("update installer start"));
        UpdaterState next = state();
        next.errorMessage = kNotStarted;
        out(next);
        co_return;
    }
    // The installer runs from the work folder after this client is gone.
    m_work->setAutoRemove(false);
    kUpdaterLog.warning(QStringLiteral("installer started, closing"));
    if (m_hooks.forceClose) {
        m_hooks.forceClose();
    }
}

} // namespace zeph
