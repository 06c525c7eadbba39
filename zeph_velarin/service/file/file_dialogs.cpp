#include "service/file/file_dialogs.h"

#include <QDir>
#include <QDateTime>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

#include <qcoro/qcorosignal.h>

namespace zeph {

namespace {

/// The platform's icons and type names, the type names kept per file as it was when asked: a
/// new dialog's folder model asks the MIME database for every file it lists, half of what a
/// dialog costs the UI thread, and each pick lists the same folders again.
class KeptTypesIconProvider final : public QFileIconProvider {
public:
    static constexpr qsizetype kMaxTypes = 8192;

    QString type(const QFileInfo &info) const override
    {
        const QString key = info.absoluteFilePath() + QLatin1Char('\n') + QString::number(info.size())
            + QLatin1Char('\n') + QString::number(info.lastModified().toMSecsSinceEpoch())
            + (info.isDir() ? QLatin1String("/d") : QLatin1String("/f"));
        {
            const QMutexLocker lock(&m_mutex);
            if (const auto it = m_types.constFind(key); it != m_types.constEnd()) {
                return it.value();
            }
        }
        const QString type = QFileIconProvider::type(info);
        const QMutexLocker lock(&m_mutex);
        if (m_types.size() >= kMaxTypes) {
            m_types.clear();
        }
        m_types.insert(key, type);
        return type;
    }

private:
    mutable QMutex m_mutex; // the model's gatherer thread may ask too
    mutable QHash<QString, QString> m_types;
};

QAbstractFileIconProvider *iconProvider()
{
    static auto *provider = new KeptTypesIconProvider; // the dialogs' models use it while they live
    return provider;
}

/// A dialog saves its view (sidebar, history, list mode) to the toolkit's own settings file as
/// it is destroyed, on the UI thread, with a lock file and the file both synced to the disk: a
/// busy disk held the UI thread for 100 to 900 ms at each pick. The toolkit's state lives in the
/// runtime folder instead, which desktops keep in memory: kept across the client's runs for
/// the login session. Set before the first dialog reads it.
void keepToolkitSettingsInTheRuntimeFolder()
{
    static const bool once = [] {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, runtime);
        }
        return true;
    }();
    (void)once;
}

QCoro::Task<std::optional<QString>> runDialog(QFileDialog *dialog)
{
    QPointer<QFileDialog> guard(dialog);
    dialog->setIconProvider(iconProvider());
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
    keepToolkitSettingsInTheRuntimeFolder();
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
    keepToolkitSettingsInTheRuntimeFolder();
    auto *dialog = new QFileDialog(nullptr, title);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(startPath);
    QCoro::Task<std::optional<QString>> run = runDialog(dialog);
    co_return co_await std::move(run);
}

} // namespace zeph
