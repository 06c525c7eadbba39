#pragma once

#include "service/file/file_dialogs.h"
#include "service/file/file_handle.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace zeph {

/// The small file chores: open and save dialogs, copying, existence and size checks, writing
/// bytes, showing a file's folder and naming saved files. All on the UI thread.
class FileService {
public:
    /// Where the debug toasts go (the toast service unless replaced).
    struct Notices {
        std::function<void(const QString &)> debug;
        std::function<void(const QString &)> debugError;
    };

    [[nodiscard]] static FileService &instance();
    FileService();

    [[nodiscard]] static const QStringList &allowedImageExtension();
    [[nodiscard]] static const QStringList &allowedImageExtensionContainAnimation();
    /// When the last open dialog closed; more than 5 s in the past before any has.
    [[nodiscard]] static QDateTime lastDialogCloseTime();

    /// A chosen file, or nothing; nothing at once while another open dialog shows.
    QCoro::Task<std::optional<FileHandle>> openFile(std::optional<QStringList> allowedExtensions = std::nullopt);
    QCoro::Task<std::optional<FileHandle>> openImage(bool allowAnimated);
    [[nodiscard]] bool checkIsImage(const FileHandle &file) const;
    /// True when the file is shorter than `limit`; throws when it does not exist.
    QCoro::Task<bool> checkFileSize(QString path, qint64 limit);
    QCoro::Task<bool> isFilePathExist(QString path);
    [[nodiscard]] FileHandle getFileByPath(const QString &path) const { return FileHandle{path}; }
    /// Replaces the file's content atomically, creating it; throws on failure.
    QCoro::Task<> writeFileBytes(QString path, QByteArray bytes);
    /// The path chosen in the save dialog, starting in the downloads folder; nothing on cancel.
    QCoro::Task<std::optional<QString>> saveToFile(QString name);
    QCoro::Task<bool> saveAs(QString suggestedName, QString sourcePath);
    /// Copies over an existing target, adding the source's extension when the target lacks
    /// it; false (reported) on failure.
    QCoro::Task<bool> copyFile(QString source, QString target);
    /// Opens the folder of the file in the file manager; false when the system has no program
    /// to open it with (the caller tells the user).
    [[nodiscard]] bool launchFolder(const QString &path) const;
    /// "Wendro_" + local time as year, month, day of the year, hour, minute, second + the
    /// extension of `name`. With `folder`, a name already taken there gets "_1", "_2", ...
    [[nodiscard]] QString getStartZEPHRandomFileName(const QString &name, const QString &folder = {}) const;

    [[nodiscard]] bool isOpenDialogShowing() const { return m_openDialogShowing; }

    void setNotices(Notices notices) { m_notices = std::move(notices); }
    /// The folder the save dialog starts in ("" for the dialog's own default).
    void setDownloadFolderProvider(std::function<QString()> provider) { m_downloadFolder = std::move(provider); }
    void setDialogsForTest(std::unique_ptr<FileDialogs> dialogs) { m_dialogs = std::move(dialogs); }
    void setClockForTest(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    std::unique_ptr<FileDialogs> m_dialogs;
    std::function<QDateTime()> m_clock;
    std::function<QString()> m_downloadFolder;
    Notices m_notices;
    bool m_openDialogShowing = false;
};

} // namespace zeph
