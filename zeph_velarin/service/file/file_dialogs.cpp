#include "service/file/file_dialogs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>

#include <qcoro/qcorosignal.h>

namespace zeph {

namespace {

QCoro::Task<std::optional<QString>> runDialog(QFileDialog *dialog, bool keep = false)
{
    QPointer<QFileDialog> guard(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->open();
    co_await qCoro(dialog, &QDialog::finished);
    if (!guard) {
        co_return std::nullopt;
    }
    const bool accepted = guard->result() == QDialog::Accepted;
    const QStringList chosen = guard->selectedFiles();
    if (!keep) {
        guard->deleteLater();
    }
    if (!accepted || chosen.isEmpty() || chosen.first().isEmpty()) {
        co_return std::nullopt;
    }
    co_return chosen.first();
}

/// The folder of the last file chosen in an open dialog during this run.
QString &lastOpenFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString QtFileDialogs::openStartFolder(const QStringList &extensions)
{
    // Never the program's working folder (the install folder when started from a launcher).
    if (!lastOpenFolder().isEmpty() && QFileInfo(lastOpenFolder()).isDir()) {
        return lastOpenFolder();
    }
    if (!extensions.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) {
            return pictures;
        }
    }
    return QDir::homePath();
}

QtFileDialogs::~QtFileDialogs()
{
    for (const QPointer<QFileDialog> &dialog : std::as_const(m_openDialogs)) {
        if (dialog) {
            // A pick still awaiting it ends as cancelled when it goes.
            dialog->deleteLater();
        }
    }
}

QFileDialog *QtFileDialogs::openDialog(const QString &title, const QStringList &extensions, bool &kept)
{
    const QString folder = openStartFolder(extensions);
    QPointer<QFileDialog> &slot = m_openDialogs[extensions.join(QLatin1Char('/'))];
    kept = !slot || !slot->isVisible();
    if (kept && slot) {
        // Shown again as a new one would be: its folder, no name typed, nothing selected.
        slot->setWindowTitle(title);
        slot->setDirectory(folder);
        // The list and the detail view share one selection.
        if (auto *files = slot->findChild<QAbstractItemView *>(QStringLiteral("listView")); files && files->selectionModel()) {
            files->selectionModel()->clear();
        }
        if (auto *name = slot->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            name->clear();
        }
        return slot;
    }
    auto *dialog = new QFileDialog(nullptr, title, folder);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!extensions.isEmpty()) {
        QStringList patterns;
        for (const QString &extension : extensions) {
            patterns.append(QStringLiteral("*.") + extension);
        }
        dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
    }
    if (kept) {
        slot = dialog;
    }
    return dialog;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::openFile(QString title, QStringList extensions)
{
    bool kept = false;
    QFileDialog *dialog = openDialog(title, extensions, kept);
    QCoro::Task<std::optional<QString>> run = runDialog(dialog, kept);
    std::optional<QString> chosen = co_await std::move(run);
    if (chosen) {
        lastOpenFolder() = QFileInfo(*chosen).absolutePath();
    }
    co_return chosen;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::saveFile(QString title, QString startPath)
{
    auto *dialog = new QFileDialog(nullptr, title);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(startPath);
    QCoro::Task<std::optional<QString>> run = runDialog(dialog);
    co_return co_await std::move(run);
}

} // namespace zeph
