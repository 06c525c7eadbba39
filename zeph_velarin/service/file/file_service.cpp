#include "service/file/file_service.h"

#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "service/file/string_file_type_extension.h"
#include "service/path/path_service.h"

#include "process_extend/process_runner.h"

#include <QDesktopServices>
#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace zeph {

namespace {

QDateTime &lastCloseTime()
{
    // Far enough back that nothing waits for a dialog that never closed.
    static QDateTime time = QDateTime::currentDateTime().addDays(-1);
    return time;
}

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

/// ".ext" of a path, "" without one.
QString extensionOf(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

} // namespace

FileService &FileService::instance()
{
    static FileService service;
    return service;
}

FileService::FileService()
    : m_dialogs(std::make_unique<QtFileDialogs>())
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_downloadFolder([] { return PathService().downloadDirPath(); })
    , m_notices{&ToastService::debug, &ToastService::debugError}
{
}

const QStringList &FileService::allowedImageExtension()
{
    static const QStringList list{"webp", "jpeg", "png", "jpg"};
    return list;
}

const QStringList &FileService::allowedImageExtensionContainAnimation()
{
    static const QStringList list{"webp", "jpeg", "png", "gif", "jpg"};
    return list;
}

QDateTime FileService::lastDialogCloseTime()
{
    return lastCloseTime();
}

QCoro::Task<std::optional<FileHandle>> FileService::openFile(std::optional<QStringList> allowedExtensions)
{
    if (m_openDialogShowing) {
        co_return std::nullopt;
    }
    m_openDialogShowing = true;
    std::optional<QString> chosen;
    try {
        QCoro::Task<std::optional<QString>> dialog =
            m_dialogs->openFile(QStringLiteral("选择文件"), allowedExtensions.value_or(QStringList()));
        chosen = co_await std::move(dialog);
    } catch (...) {
        lastCloseTime() = m_clock();
        m_openDialogShowing = false;
        throw;
    }
    lastCloseTime() = m_clock();
    m_openDialogShowing = false;
    if (!chosen || chosen->isEmpty()) {
        co_return std::nullopt;
    }
    co_return FileHandle{*chosen};
}

QCoro::Task<std::optional<FileHandle>> FileService::openImage(bool allowAnimated)
{
    QCoro::Task<std::optional<FileHandle>> open =
        openFile(allowAnimated ? allowedImageExtensionContainAnimation() : allowedImageExtension());
    co_return co_await std::move(open);
}

bool FileService::checkIsImage(const FileHandle &file) const
{
    return StringFileTypeExtension::isImage(file.path);
}

QCoro::Task<bool> FileService::checkFileSize(QString path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        throw std::runtime_error(("no such file: " + path).toStdString());
    }
    co_return info.size() < limit;
}

QCoro::Task<bool> FileService::isFilePathExist(QString path)
{
    co_return QFileInfo(path).isFile();
}

QCoro::Task<> FileService::writeFileBytes(QString path, QByteArray bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error(("cannot write " + path + ": " + file.errorString()).toStdString());
    }
    co_return;
}

QCoro::Task<std::optional<QString>> FileService::saveToFile(QString name)
{
    const QString folder = m_downloadFolder ? m_downloadFolder() : QString();
    const QString baseName = QFileInfo(name).fileName();
    QString start = baseName;
    if (!folder.isEmpty()) {
        start = QDir::toNativeSeparators(folder) + QDir::separator() + baseName;
    }
    if (m_notices.debug) {
        m_notices.debug(QStringLiteral("获得下载文件夹路径为 ") + folder);
    }
    QCoro::Task<std::optional<QString>> dialog = m_dialogs->saveFile(QStringLiteral("另存为"), start);
    co_return co_await std::move(dialog);
}

QCoro::Task<bool> FileService::saveAs(QString suggestedName, QString sourcePath)
{
    QCoro::Task<std::optional<QString>> choose = saveToFile(suggestedName);
    const std::optional<QString> chosen = co_await std::move(choose);
    if (!chosen) {
        co_return false;
    }
    QCoro::Task<bool> copy = copyFile(sourcePath, *chosen);
    co_return co_await std::move(copy);
}

QCoro::Task<bool> FileService::copyFile(QString source, QString target)
{
    try {
        const QString extension = extensionOf(source);
        if (!target.endsWith(extension)) {
            target += extension;
        }
        if (!QFileInfo(source).isFile()) {
            throw std::runtime_error(("no such file: " + source).toStdString());
        }
        // Copy beside the target and rename over it: a failed copy leaves the old target.
        const QString partial = target + QStringLiteral(".copy.temp");
        QFile::remove(partial);
        if (!QFile::copy(source, partial)) {
            throw std::runtime_error(("cannot copy to " + target).toStdString());
        }
        // A received file is data: its copy never becomes runnable.
        QFile::setPermissions(partial, QFile::permissions(partial)
                                           & ~(QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther));
        std::error_code error;
        std::filesystem::rename(nativePath(partial), nativePath(target), error);
        if (error) {
            QFile::remove(partial);
            throw std::runtime_error(("cannot replace " + target + ": ").toStdString() + error.message());
        }
        co_return true;
    } catch (const std::exception &error) {
        if (m_notices.debugError) {
            m_notices.debugError(QStringLiteral("复制文件失败"));
        }
        ErrorService::error(error);
        co_return false;
    }
}

bool FileService::launchFolder(const QString &path) const
{
    const QString folder = QFileInfo(path).absolutePath();
#ifdef Q_OS_WIN
    try {
        process_extend::ProcessRunner::startDetached(QStringLiteral("explorer.exe"), {QDir::toNativeSeparators(folder)});
        return true;
    } catch (const std::exception &) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
#endif
}

QString FileService::getStartZEPHRandomFileName(const QString &name, const QString &folder) const
{
    const QDateTime now = m_clock();
    const QDate date = now.date();
    const QString stamp = QStringLiteral("%1%2%3%4")
                              .arg(date.year(), 4, 10, QLatin1Char('0'))
                              .arg(date.month(), 2, 10, QLatin1Char('0'))
                              .arg(date.dayOfYear(), 2, 10, QLatin1Char('0'))
                              .arg(now.time().toString(QStringLiteral("HHmmss")));
    const QString base = QStringLiteral("Wendro_") + stamp;
    const QString extension = extensionOf(name);
    QString candidate = base + extension;
    if (folder.isEmpty()) {
        return candidate;
    }
    const QDir dir(folder);
    for (int suffix = 1; dir.exists(candidate); ++suffix) {
        candidate = base + QLatin1Char('_') + QString::number(suffix) + extension;
    }
    return candidate;
}

} // namespace zeph
