#include "service/file/archive_service.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace zeph {

namespace {

constexpr qint64 kChunkSize = 64 * 1024;

struct Entry {
    QString name;
    QString relative;
    bool folder = false;
};

[[noreturn]] void refuse(const QString &reason)
{
    throw ArchiveError(reason.toStdString());
}

bool isInside(const QString &path, const QString &root)
{
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

/// The folder as the file system resolves it, links followed; it must exist.
QString resolvedFolder(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) {
        refuse(QStringLiteral("cannot create folder ") + path);
    }
    return canonical;
}

QList<Entry> checkedEntries(QuaZip &zip, const QString &root)
{
    QList<Entry> entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            refuse(QStringLiteral("damaged archive entry"));
        }
        if (info.isSymbolicLink()) {
            refuse(QStringLiteral("link entry refused: ") + info.name);
        }
        const std::optional<QString> relative = ArchiveService::safeRelativePath(info.name);
        if (!relative) {
            refuse(QStringLiteral("entry outside the target folder refused: ") + info.name);
        }
        const bool folder = info.name.endsWith(QLatin1Char('/')) || info.name.endsWith(QLatin1Char('\\'));
        if (relative->isEmpty() && !folder) {
            refuse(QStringLiteral("entry without a name refused"));
        }
        if (!isInside(QDir::cleanPath(root + QLatin1Char('/') + *relative), root)) {
            refuse(QStringLiteral("entry outside the target folder refused: ") + info.name);
        }
        entries.append(Entry{info.name, *relative, folder});
    }
    if (zip.getZipError() != UNZ_OK) {
        refuse(QStringLiteral("damaged archive"));
    }
    return entries;
}

/// Makes the folder one level at a time from the resolved target, checking each level where
/// the links lead before anything is created below it: a level that leads outside refuses the
/// entry with nothing made. Gives the folder as resolved.
QString ensureFolderInside(const QString &folder, const QString &root, const QString &resolvedRoot)
{
    QString current = resolvedRoot;
    const QString relative = QDir(root).relativeFilePath(folder);
    if (relative == QStringLiteral(".")) {
        return current;
    }
    for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString next = current + QLatin1Char('/') + part;
        const QFileInfo level(next);
        if (level.exists() || level.isSymLink()) {
            const QString resolved = level.canonicalFilePath();
            if (resolved.isEmpty() || !isInside(resolved, resolvedRoot)) {
                refuse(QStringLiteral("folder leads outside the target folder: ") + folder);
            }
            if (!QFileInfo(resolved).isDir()) {
                refuse(QStringLiteral("a file stands where a folder goes: ") + next);
            }
            current = resolved;
            continue;
        }
        if (!QDir().mkdir(next)) {
            refuse(QStringLiteral("cannot create folder ") + next);
        }
        current = resolvedFolder(next);
        if (!isInside(current, resolvedRoot)) {
            refuse(QStringLiteral("folder leads outside the target folder: ") + folder);
        }
    }
    return current;
}

void writeEntry(QuaZip &zip, const Entry &entry, const QString &target)
{
    QuaZipFile input(&zip);
    if (!input.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("cannot read archive entry: ") + entry.name);
    }
    const QFileInfo existing(target);
    if (existing.isSymLink()) {
        // Replace the link itself; writing through it could land anywhere.
        QFile::remove(target);
    } else if (existing.isDir()) {
        refuse(QStringLiteral("a folder stands where a file goes: ") + target);
    }
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) {
        refuse(QStringLiteral("cannot write ") + target);
    }
    QByteArray chunk;
    while (!(chunk = input.read(kChunkSize)).isEmpty()) {
        if (output.write(chunk) != chunk.size()) {
            output.cancelWriting();
            refuse(QStringLiteral("cannot write ") + target);
        }
    }
    input.close();
    // A checksum or inflate error shows on close; the half-written file is then dropped.
    if (input.getZipError() != UNZ_OK) {
        output.cancelWriting();
        refuse(QStringLiteral("damaged archive entry: ") + entry.name);
    }
    if (!output.commit()) {
        refuse(QStringLiteral("cannot write ") + target);
    }
}

} // namespace

ArchiveService &ArchiveService::instance()
{
    static ArchiveService service;
    return service;
}

std::optional<QString> ArchiveService::safeRelativePath(const QString &entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    if (name.startsWith(QLatin1Char('/')) || driveLetter.match(name).hasMatch() || name.contains(QChar(0))) {
        return std::nullopt;
    }
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QStringLiteral("..")) {
            return std::nullopt;
        }
        if (part != QStringLiteral(".")) {
            parts.append(part);
        }
    }
    return parts.join(QLatin1Char('/'));
}

void ArchiveService::extractZipToDir(const QString &targetDir, const QString &zipPath) const
{
    if (!QFileInfo(zipPath).isFile()) {
        refuse(QStringLiteral("archive not found: ") + zipPath);
    }
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        refuse(QStringLiteral("damaged archive: ") + zipPath);
    }
    const QString root = QDir::cleanPath(QDir(targetDir).absolutePath());
    // Every entry is checked first, so a refused archive writes nothing at all.
    const QList<Entry> entries = checkedEntries(zip, root);

    if (!QDir().mkpath(root)) {
        refuse(QStringLiteral("cannot create folder ") + root);
    }
    const QString resolvedRoot = resolvedFolder(root);
    qsizetype index = 0;
    for (bool more = zip.goToFirstFile(); more && index < entries.size(); more = zip.goToNextFile()) {
        const Entry &entry = entries[index++];
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + entry.relative);
        if (entry.folder) {
            ensureFolderInside(target, root, resolvedRoot);
            continue;
        }
        const QString folder = ensureFolderInside(QFileInfo(target).absolutePath(), root, resolvedRoot);
        writeEntry(zip, entry, folder + QLatin1Char('/') + QFileInfo(target).fileName());
    }
}

} // namespace zeph
