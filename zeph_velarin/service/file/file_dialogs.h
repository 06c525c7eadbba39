#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// The platform's open and save dialogs, awaited without blocking the event loop.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// The chosen file, or nothing when cancelled. `extensions` (without dots) filter the
    /// choice; empty allows any file.
    virtual QCoro::Task<std::optional<QString>> openFile(QString title, QStringList extensions) = 0;
    /// The chosen target path, or nothing when cancelled. `startPath` is a folder ending in a
    /// separator followed by the suggested name, or the suggested name alone.
    virtual QCoro::Task<std::optional<QString>> saveFile(QString title, QString startPath) = 0;
};

/// The Qt dialogs. An open dialog starts in the folder of the file last chosen in this run,
/// else in the pictures folder when it filters by extension (images), else in the home folder.
class QtFileDialogs final : public FileDialogs {
public:
    [[nodiscard]] static QString openStartFolder(const QStringList &extensions);
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList extensions) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString startPath) override;
};

} // namespace zeph
