#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

/// The desktop answer to every path question: the sandbox (a private per-user folder that
/// holds everything the client writes) and the executable's folder (what ships with it).
class PathServiceForDesktop {
public:
    [[nodiscard]] static PathServiceForDesktop &instance();

    /// Fills the folders once; a failure is reported and a later call tries again.
    QCoro::Task<> ensure();
    void ensureSync();

    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] const QString &sandboxDirPath() const { return m_sandboxPath; }
    [[nodiscard]] const QString &tempDirPath() const { return m_tempPath; }
    [[nodiscard]] const QString &downloadDirPath() const { return m_downloadPath; }
    [[nodiscard]] QString resolvedExecutable() const;
    [[nodiscard]] QString appDirPath() const;

    /// Test-only: unready again; the sandbox's default parent and the executable are replaced.
    void resetForTest(QString sandboxParent, QString executablePath);
    void resetForTest();

private:
    PathServiceForDesktop() = default;
    [[nodiscard]] QString sandboxParent() const;

    bool m_ready = false;
    QString m_tempPath;
    QString m_sandboxPath;
    QString m_downloadPath;
    QString m_testSandboxParent;
    QString m_testExecutable;
};

} // namespace zeph
