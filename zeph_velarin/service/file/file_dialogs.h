#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class QFileDialog;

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
/// Open dialogs are kept and shown again, one per set of extensions: building one and its
/// folder model anew at every pick holds the UI thread for over 100 ms.
class QtFileDialogs final : public FileDialogs {
public:
    QtFileDialogs() = default;
    QtFileDialogs(const QtFileDialogs &) = delete;
    QtFileDialogs &operator=(const QtFileDialogs &) = delete;
    ~QtFileDialogs() override;

    [[nodiscard]] static QString openStartFolder(const QStringList &extensions);
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList extensions) override;
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString startPath) override;

private:
    /// The kept dialog for `extensions`, made ready for a new pick; a new one of its own when
    /// that one is still open for another pick (`kept` false: deleted after its pick).
    QFileDialog *openDialog(const QString &title, const QStringList &extensions, bool &kept);

    QHash<QString, QPointer<QFileDialog>> m_openDialogs;
};

} // namespace zeph
