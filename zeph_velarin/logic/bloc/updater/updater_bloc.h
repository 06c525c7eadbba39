#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/updater/update_package_check.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <variant>

namespace zeph {

/// The download of an update and the start of its installer.
struct UpdaterState {
    double installerDownload = 0.0;
    QString appURL;
    /// Shown instead of the waiting headline; never cleared once set.
    QString errorMessage;
    /// The server announced no length: the progress cannot be told.
    bool indeterminate = false;

    /// "100%" above 0.9999, else the rounded percentage followed by " %".
    [[nodiscard]] QString percentText() const;

    friend bool operator==(const UpdaterState &a, const UpdaterState &b)
    {
        return a.installerDownload == b.installerDownload && a.errorMessage == b.errorMessage
            && a.indeterminate == b.indeterminate && a.appURL == b.appURL;
    }
};

struct UpdaterStartUpdate {
    QString url;
    QString sha256;
};
struct UpdaterStartDownload {
    QString url;
    QString sha256;
};
struct UpdaterDownloadProgress {
    double progress = 0.0;
    bool lengthKnown = true;
};
struct UpdaterPrepareInstaller {};
struct UpdaterExecute {};
using UpdaterEvent = std::variant<UpdaterStartUpdate, UpdaterStartDownload, UpdaterDownloadProgress, UpdaterPrepareInstaller, UpdaterExecute>;

/// What the updater needs from the shell.
struct UpdaterHooks {
    /// Ends the client at once, without the normal close sequence.
    std::function<void()> forceClose;
    /// The folder to update; the running executable's folder when empty.
    QString updateDir;
    /// Where the private work folder is made; the temporary folder when empty.
    QString tempDir;
    std::optional<UpdatePackageCheck> packageCheck;
};

/// Fetches the update package into a private folder, checks its origin and digest, unpacks it,
/// leaves the installer a ".env" naming the folder to update, starts it and closes the client.
/// Nothing of a package that fails a check is unpacked or started.
class UpdaterBloc final : public bloc::Bloc<UpdaterEvent, UpdaterState> {
public:
    explicit UpdaterBloc(UpdaterHooks hooks = {}, QObject *parent = nullptr);
    ~UpdaterBloc() override;

    static constexpr const char *kPackageName = "wendro_installer.zip";
    static constexpr const char *kInstallerDirName = "wendro_installer";

    /// The private work folder of the current update ("" before a download).
    [[nodiscard]] QString workDir() const;
    [[nodiscard]] QString installerProgram() const;

private:
    void onStartUpdate(UpdaterStartUpdate event, Emitter out);
    QCoro::Task<> onStartDownload(UpdaterStartDownload event, Emitter out);
    void onProgress(UpdaterDownloadProgress event, Emitter out);
    QCoro::Task<> onPrepare(UpdaterPrepareInstaller event, Emitter out);
    QCoro::Task<> onExecute(UpdaterExecute event, Emitter out);
    void fail(const Emitter &out, const QString &headline, const QString &report);
    void reportSlow(const QString &what, const QString &hint) const;

    UpdaterHooks m_hooks;
    std::unique_ptr<QTemporaryDir> m_work;
    qint64 m_received = 0;
    qint64 m_total = 0;
};

} // namespace zeph
