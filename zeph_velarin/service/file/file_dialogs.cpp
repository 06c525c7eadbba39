#include "service/file/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <qcoro/qcorosignal.h>

namespace zeph {

namespace {

QCoro::Task<std::optional<QString>> runDialog(QFileDialog *dialog)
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
    guard->deleteLater();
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

QCoro::Task<std::optional<QString>> QtFileDialogs::openFile(QString title, QStringList extensions)
{
    auto *dialog = new QFileDialog(nullptr, title, openStartFolder(extensions));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!extensions.isEmpty()) {
        QStringList patterns;
        for (const QString &extension : extensions) {
            patterns.append(QStringLiteral("*.") + extension);
        }
        dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
    }
    QCoro::Task<std::optional<QString>> run = runDialog(dialog);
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
