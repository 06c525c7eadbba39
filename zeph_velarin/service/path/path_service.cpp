#include "service/path/path_service.h"

#include "service/path/path_service_for_desktop.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace zeph {

namespace {

QString join(const QString &base, const QString &name)
{
    return QDir(base).filePath(name);
}

// Before the sandbox is known its folders have no path: joining onto "" would name a file in
// the working folder, wherever the process was started.
QString inSandbox(const QString &sandbox, const QString &name)
{
    return sandbox.isEmpty() ? QString() : join(sandbox, name);
}

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

} // namespace

PathServiceForDesktop &PathService::platformInstance()
{
    return PathServiceForDesktop::instance();
}

QCoro::Task<> PathService::ensure()
{
    platformInstance().ensureSync();
    co_return;
}

QCoro::Task<QString> PathService::hydratedStoreDir()
{
    co_return sandboxDirPath();
}

QString PathService::sandboxDirPath() const { return platformInstance().sandboxDirPath(); }
QString PathService::tempDirPath() const { return platformInstance().tempDirPath(); }
QString PathService::downloadDirPath() const { return platformInstance().downloadDirPath(); }
QString PathService::resolvedExecutable() const { return platformInstance().resolvedExecutable(); }
QString PathService::appDirPath() const { return platformInstance().appDirPath(); }
QString PathService::execFile(const QString &name) const { return join(appDirPath(), name); }

QString PathService::programName(const QString &baseName)
{
#ifdef Q_OS_WIN
    return baseName + QStringLiteral(".exe");
#else
    return baseName;
#endif
}

QString PathService::botPath() const { return join(appDirPath(), QStringLiteral("bot/") + programName(QStringLiteral("wendro_music_bot"))); }
QString PathService::webviewRunnerDirPath() const { return join(appDirPath(), QStringLiteral("webview")); }
QString PathService::webviewRunnerDirVersionPath() const { return join(webviewRunnerDirPath(), QStringLiteral("version")); }
QString PathService::webviewRunnerPath() const { return join(webviewRunnerDirPath(), programName(QStringLiteral("wendro_webview_runner"))); }
QString PathService::sandboxDirWebviewDirPath() const { return inSandbox(sandboxDirPath(), QStringLiteral("wr")); }
QString PathService::sandboxWebviewRunnerPath() const { return inSandbox(sandboxDirWebviewDirPath(), programName(QStringLiteral("wendro_webview_runner"))); }
QString PathService::sandboxDirWebviewDirVersionPath() const { return inSandbox(sandboxDirWebviewDirPath(), QStringLiteral("version")); }
QString PathService::sandboxDirWebviewDirFFmpegDllPath() const
{
#ifdef Q_OS_WIN
    return inSandbox(sandboxDirWebviewDirPath(), QStringLiteral("ffmpeg.dll"));
#else
    return inSandbox(sandboxDirWebviewDirPath(), QStringLiteral("libffmpeg.so"));
#endif
}
QString PathService::sandboxDirWebviewLogsPath() const { return inSandbox(sandboxDirPath(), QStringLiteral("webview")); }
QString PathService::captchaHtmlPath() const { return inSandbox(sandboxDirPath(), QStringLiteral("vc.html")); }
QString PathService::logDirPath() const { return inSandbox(sandboxDirPath(), QStringLiteral("log")); }
QString PathService::userSandboxDirPath(const QString &uid) const { return inSandbox(sandboxDirPath(), safePathSegment(uid)); }

QString PathService::safePathSegment(const QString &id)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (safe.match(id).hasMatch()) {
        return id;
    }
    return QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5).toHex());
}

void PathService::ensureDirPathSync(const QString &path)
{
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path)) {
        fail(QStringLiteral("cannot create folder ") + path);
    }
}

void PathService::ensureFileDirSync(const QString &filePath)
{
    ensureDirPathSync(QFileInfo(filePath).absolutePath());
}

void PathService::copyPathSync(const QString &from, const QString &to)
{
    ensureDirPathSync(to);
    const QDir source(from);
    if (!source.exists()) {
        fail(QStringLiteral("no such folder ") + from);
    }
    QDirIterator walk(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        const QString target = join(to, source.relativeFilePath(entry.filePath()));
        if (entry.isSymLink()) {
            ensureFileDirSync(target);
            QFile::remove(target);
            if (!QFile::link(entry.symLinkTarget(), target)) {
                fail(QStringLiteral("cannot link ") + target);
            }
        } else if (entry.isDir()) {
            ensureDirPathSync(target);
        } else {
            ensureFileDirSync(target);
            if (QFileInfo::exists(target) && !QFile::remove(target)) {
                fail(QStringLiteral("cannot replace ") + target);
            }
            if (!QFile::copy(entry.filePath(), target)) {
                fail(QStringLiteral("cannot copy ") + entry.filePath());
            }
        }
    }
}

QCoro::Task<> PathService::copyPath(QString from, QString to)
{
    copyPathSync(from, to);
    co_return;
}

bool PathService::checkDirectoryWriteAccessSync(const QString &path)
{
    if (!QFileInfo(path).isDir()) {
        return false;
    }
    QTemporaryDir probe(join(path, QStringLiteral("write-check-XXXXXX")));
    if (!probe.isValid()) {
        return false;
    }
    return probe.remove();
}

QCoro::Task<bool> PathService::checkDirectoryWriteAccess(QString path)
{
    co_return checkDirectoryWriteAccessSync(path);
}

} // namespace zeph
