#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

class PathServiceForDesktop;

/// Every path the client uses, built from the sandbox and the executable's folder. Stateless:
/// create one anywhere; folder texts are "" until `ensure` has run.
class PathService {
public:
    QCoro::Task<> ensure();
    [[nodiscard]] QCoro::Task<QString> hydratedStoreDir();

    [[nodiscard]] QString sandboxDirPath() const;
    [[nodiscard]] QString tempDirPath() const;
    [[nodiscard]] QString downloadDirPath() const;
    [[nodiscard]] QString resolvedExecutable() const;
    [[nodiscard]] QString appDirPath() const;
    /// join(executable folder, name).
    [[nodiscard]] QString execFile(const QString &name) const;

    [[nodiscard]] QString botPath() const;
    [[nodiscard]] QString webviewRunnerDirPath() const;
    [[nodiscard]] QString webviewRunnerDirVersionPath() const;
    [[nodiscard]] QString webviewRunnerPath() const;
    [[nodiscard]] QString sandboxDirWebviewDirPath() const;
    [[nodiscard]] QString sandboxWebviewRunnerPath() const;
    [[nodiscard]] QString sandboxDirWebviewDirVersionPath() const;
    [[nodiscard]] QString sandboxDirWebviewDirFFmpegDllPath() const;
    [[nodiscard]] QString sandboxDirWebviewLogsPath() const;
    [[nodiscard]] QString captchaHtmlPath() const;
    [[nodiscard]] QString logDirPath() const;
    /// join(sandbox, safePathSegment(uid)); creates nothing.
    [[nodiscard]] QString userSandboxDirPath(const QString &uid) const;

    /// The id itself when it is a safe single path segment (letters, digits, "-" and "_", at
    /// most 64 characters), else its MD5 hex: ids from the server never steer a path.
    [[nodiscard]] static QString safePathSegment(const QString &id);

    /// Creates the folder with its parents; throws std::runtime_error on failure.
    static void ensureDirPathSync(const QString &path);
    static void ensureFileDirSync(const QString &filePath);
    /// Copies a folder tree (empty folders and links included); throws on the first error.
    static QCoro::Task<> copyPath(QString from, QString to);
    static void copyPathSync(const QString &from, const QString &to);
    /// Whether a folder can be written (a temporary folder is created inside and removed).
    [[nodiscard]] static QCoro::Task<bool> checkDirectoryWriteAccess(QString path);
    [[nodiscard]] static bool checkDirectoryWriteAccessSync(const QString &path);

    /// A shipped program's file name on this platform ("name.exe" on Windows).
    [[nodiscard]] static QString programName(const QString &baseName);

    [[nodiscard]] static PathServiceForDesktop &platformInstance();
};

} // namespace zeph
