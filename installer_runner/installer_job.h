#pragma once

#include <QString>

#include <functional>

namespace installer {

/// The installer's work: checks the folder to update, copies the package's client files into it
/// (each by an atomic rename over the old file, so a file is either old or new, never half
/// written) and names the launcher to start afterwards.
class InstallerJob {
public:
    using Progress = std::function<void(int done, int total, const QString &file)>;

    /// `packageDir` holds the client files under "client/"; `updateDir` the installed client.
    InstallerJob(QString packageDir, QString updateDir);

    /// The folder from ZEPH_UPDATE_DIR in the environment, else in the ".env" beside `program`.
    [[nodiscard]] static QString updateDirFor(const QString &program);

    /// Empty when the work can start, else why not.
    [[nodiscard]] QString check() const;
    /// Copies every file; false with `error()` set on the first failure.
    bool run(const Progress &progress);
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] QString launcher() const;

private:
    QString m_package;
    QString m_update;
    QString m_error;
};

} // namespace installer
