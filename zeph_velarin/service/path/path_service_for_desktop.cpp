#include "service/path/path_service_for_desktop.h"

#include "env_service/env_service.h"
#include "etc/error/error_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace zeph {

namespace {
const QString kDefaultSandboxName = QStringLiteral("wendro");
} // namespace

PathServiceForDesktop &PathServiceForDesktop::instance()
{
    static PathServiceForDesktop service;
    return service;
}

QString PathServiceForDesktop::sandboxParent() const
{
    if (!m_testSandboxParent.isEmpty()) {
        return m_testSandboxParent;
    }
    // The shared temporary folder is readable by every user here; the per-user data folder is not.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? m_tempPath : data;
}

QCoro::Task<> PathServiceForDesktop::ensure()
{
    ensureSync();
    co_return;
}

void PathServiceForDesktop::ensureSync()
{
    if (m_ready) {
        return;
    }
    try {
        if (m_tempPath.isEmpty()) {
            m_tempPath = QDir::tempPath();
        }
        if (m_sandboxPath.isEmpty()) {
            const QString forced = env_service::EnvService::sandBoxDirPath();
            const QString name = env_service::EnvService::sandBoxDirName();
            const QString path = !forced.isEmpty() ? forced
                                                    : QDir(sandboxParent()).filePath(name.isEmpty() ? kDefaultSandboxName : name);
            // A relative root would put the user's data wherever the process happens to run.
            if (QDir::isRelativePath(path)) {
                throw std::runtime_error("the sandbox folder must be an absolute path: " + path.toStdString());
            }
            if (!QFileInfo(path).isDir()) {
                if (!QDir().mkpath(path)) {
                    throw std::runtime_error("cannot create the sandbox folder " + path.toStdString());
                }
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
            m_sandboxPath = QDir(path).absolutePath();
        }
        m_downloadPath = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        m_ready = true;
    } catch (const std::exception &error) {
        ErrorService::error(error, QStringLiteral("PathService.ensure"));
    }
}

QString PathServiceForDesktop::resolvedExecutable() const
{
    return m_testExecutable.isEmpty() ? QCoreApplication::applicationFilePath() : m_testExecutable;
}

QString PathServiceForDesktop::appDirPath() const
{
    return QFileInfo(resolvedExecutable()).absolutePath();
}

void PathServiceForDesktop::resetForTest(QString sandboxParent, QString executablePath)
{
    *this = PathServiceForDesktop();
    m_testSandboxParent = std::move(sandboxParent);
    m_testExecutable = std::move(executablePath);
}

void PathServiceForDesktop::resetForTest()
{
    *this = PathServiceForDesktop();
}

} // namespace zeph
