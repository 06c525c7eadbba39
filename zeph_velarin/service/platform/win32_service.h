#pragma once

#include "platform/running_programs.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace platform {
class LoginRecordStore;
class SingleInstance;
} // namespace platform

namespace zeph {

/// The operating-system facilities the shell relies on: one running instance, the saved
/// sign-in record kept sealed, the session's windows and the programs behind them.
class Win32Service final : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static Win32Service &instance();
    ~Win32Service() override;

    /// Claims this user's one instance. When another instance holds it, asks that one to come
    /// forward and ends this process with code 0 (does not return).
    QCoro::Task<> ensureSingleInstanced();
    /// The restart path: no check, but the name is taken as soon as the closing instance frees
    /// it, so later starts are raised instead of running beside this one.
    void claimInstanceWhenFree();

    /// Stores the record sealed; an empty text changes nothing.
    void persistLoginInfo(const QString &text);
    /// The stored record, "" when none or unreadable.
    [[nodiscard]] QString fetchLoginInfo();
    /// Removes the stored record (sign-out, ejection, expiry). Kept deliberately rather than
    /// leaving the last session's record for ever: after a sign-out, or once another device has
    /// signed in, its signature is dead, and a start that tried it would only fail. The phone
    /// stays in the session's persisted state, so the login window still offers it.
    void deleteLoginInfo();
    /// The folder whose key seals the record; other small secrets are sealed with it too.
    [[nodiscard]] QString sealFolder() const;

    /// Closes this process's visible titled windows (open file dialogs; the main window gets a
    /// close request).
    void closeFilePicker();
    /// The count of visible titled top-level windows; logs their titles.
    int getAllWindow();
    /// The running programs by file name; publishes (included, all) on `processStream`.
    [[nodiscard]] QList<platform::ProcessItem> getNowProcessTitleAndExe();
    [[nodiscard]] qint64 getPidFromWindowId(quint64 windowId);
    /// The game white list used by the program rules (set by the play-state data).
    void setWhiteList(platform::WindowPrograms::WhiteList whiteList);

    /// Test-only: folders and the window list instead of the user's own; the way the process
    /// ends when another instance runs.
    void setUpForTest(QString configFolder, QString runtimeFolder, std::unique_ptr<platform::TopLevelWindows> windows);
    void setExitForTest(std::function<void(int)> exit);
    /// Test-only: forgets the instance claim and the test set-up.
    void resetForTest();

signals:
    /// A later start asked this instance to come forward.
    void raiseRequested();
    /// The process stream: every listing as (included, all), with full paths.
    void processStream(const QList<platform::ProcessItem> &included, const QList<platform::ProcessItem> &all);

private:
    Win32Service();
    platform::SingleInstance &singleInstance();
    platform::LoginRecordStore &records();
    platform::WindowPrograms &programs();

    QString m_configFolder;
    QString m_runtimeFolder;
    std::unique_ptr<platform::SingleInstance> m_instance;
    std::unique_ptr<platform::LoginRecordStore> m_records;
    std::unique_ptr<platform::WindowPrograms> m_programs;
    platform::WindowPrograms::WhiteList m_whiteList;
    std::function<void(int)> m_exit;
};

} // namespace zeph
