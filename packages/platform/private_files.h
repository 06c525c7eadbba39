#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// Creates the folder (and its parents) and makes it readable by the owner only.
[[nodiscard]] bool ensurePrivateFolder(const QString &folder);

/// At most `limit` bytes of a file; empty when it is missing or unreadable.
[[nodiscard]] QByteArray readSmallFile(const QString &path, qsizetype limit);

enum class PublishResult { written, alreadyThere, failed };

/// Writes a 0600 file in one step: readers see the old content or the whole new one. With
/// `replace` false an existing file is kept (`alreadyThere`), so racing writers agree on one.
[[nodiscard]] PublishResult publishPrivateFile(const QString &path, const QByteArray &content, bool replace);

} // namespace platform
