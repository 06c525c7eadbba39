#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace zeph {

/// A ZIP that cannot be unpacked: missing or damaged, an unwritable folder, or an entry that
/// would land outside the target folder.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Unpacks ZIP files (the updater's installer package).
class ArchiveService {
public:
    [[nodiscard]] static ArchiveService &instance();

    /// Writes every entry below `targetDir`, creating folders and replacing files of the same
    /// name; nothing else there is touched. Every entry is checked before anything is written:
    /// an absolute name, a drive letter, a ".." part, a link entry, or a target that resolves
    /// outside `targetDir` refuses the whole archive. Throws ArchiveError.
    void extractZipToDir(const QString &targetDir, const QString &zipPath) const;

    /// The entry name as a path relative to the target folder ("" for the folder itself), or
    /// nothing when the name is refused.
    [[nodiscard]] static std::optional<QString> safeRelativePath(const QString &entryName);
};

} // namespace zeph
