#include "installer_runner/installer_job.h"

#include "env_service/dot_env_service.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <filesystem>
#include <system_error>

namespace installer {

namespace {

const QString kUpdateDir = QStringLiteral("ZEPH_UPDATE_DIR");

bool isProgramName(const QString &relative)
{
    static const QStringList programs = {QStringLiteral("wendro"), QStringLiteral("wendro-runner"), QStringLiteral("installer")};
    return programs.contains(relative);
}

} // namespace

InstallerJob::InstallerJob(QString packageDir, QString updateDir)
    : m_package(std::move(packageDir))
    , m_update(std::move(updateDir))
{
}

QString InstallerJob::updateDirFor(const QString &program)
{
    const QString fromEnvironment = QProcessEnvironment::systemEnvironment().value(kUpdateDir);
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const auto entries = env_service::DotEnvService::loadFromExePathSync(program);
    return entries ? entries->value(kUpdateDir).value_or(QString()) : QString();
}

QString InstallerJob::check() const
{
    if (m_update.isEmpty()) {
        return QStringLiteral("没有指定要更新的目录 (ZEPH_UPDATE_DIR)");
    }
    const QFileInfo folder(m_update);
    if (!folder.isAbsolute() || !folder.isDir()) {
        return QStringLiteral("要更新的目录不存在: ") + m_update;
    }
    if (!QFileInfo(QDir(m_update).filePath(QStringLiteral("wendro"))).isFile()) {
        return QStringLiteral("要更新的目录里没有 wendro: ") + m_update;
    }
    if (!QFileInfo(QDir(m_package).filePath(QStringLiteral("client"))).isDir()) {
        return QStringLiteral("更新包不完整: 缺少 client 目录");
    }
    return {};
}

QString InstallerJob::launcher() const
{
    return QDir(m_update).filePath(QStringLiteral("wendro-runner"));
}

bool InstallerJob::run(const Progress &progress)
{
    m_error = check();
    if (!m_error.isEmpty()) {
        return false;
    }
    const QDir source(QDir(m_package).filePath(QStringLiteral("client")));
    const QString sourceRoot = source.canonicalPath();
    QStringList files;
    QDirIterator walk(source.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // Only regular files inside the package folder; links could point anywhere.
        if (QFileInfo(path).isSymLink() || !QFileInfo(path).canonicalFilePath().startsWith(sourceRoot + QLatin1Char('/'))) {
            continue;
        }
        files.append(source.relativeFilePath(path));
    }
    files.sort();
    const QDir target(m_update);
    for (int i = 0; i < files.size(); ++i) {
        const QString &relative = files[i];
        if (progress) {
            progress(i, int(files.size()), relative);
        }
        const QString destination = target.filePath(relative);
        if (!QDir().mkpath(QFileInfo(destination).absolutePath())) {
            m_error = QStringLiteral("无法创建目录: ") + QFileInfo(destination).absolutePath();
            return false;
        }
        const QString staged = destination + QStringLiteral(".wendro-new");
        QFile::remove(staged);
        if (!QFile::copy(source.filePath(relative), staged)) {
            m_error = QStringLiteral("无法写入: ") + staged;
            return false;
        }
        // A replaced file keeps its rights; new programs may run, other new files may not.
        QFileDevice::Permissions rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (QFileInfo::exists(destination)) {
            rights = QFile::permissions(destination);
        } else if (isProgramName(relative)) {
            rights |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        }
        QFile::setPermissions(staged, rights);
        std::error_code failure;
        std::filesystem::rename(staged.toStdString(), destination.toStdString(), failure);
        if (failure) {
            QFile::remove(staged);
            m_error = QStringLiteral("无法替换: ") + destination + QStringLiteral(" (") + QString::fromStdString(failure.message()) + QStringLiteral(")");
            return false;
        }
    }
    if (progress) {
        progress(int(files.size()), int(files.size()), QString());
    }
    return true;
}

} // namespace installer
