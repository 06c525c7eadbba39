#pragma once

#include "json_qt/json_qt.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// Reads and writes store documents (one JSON object per file). Writes replace the file
/// atomically, so a crash leaves the old or the new document, never a truncated one.
class StoreRunner {
public:
    /// The document in the file; none when the path is being written, the file is missing or
    /// unreadable (reported), not JSON (reported) or not an object.
    [[nodiscard]] static QCoro::Task<std::optional<json_qt::Json>> readData(QString path);
    [[nodiscard]] static std::optional<json_qt::Json> readDataSync(const QString &path);
    /// Writes the document; a write asked for while the same path is being written follows it
    /// with the newest document instead of being skipped. Failures are reported, never thrown.
    static QCoro::Task<> writeData(QString path, json_qt::Json document);
    static void writeDataSync(const QString &path, const json_qt::Json &document);

    /// The document a file's bytes hold: an object without null members, in file order; none
    /// for a non-object. Throws std::runtime_error when the bytes are not JSON text.
    [[nodiscard]] static std::optional<json_qt::Json> decode(const QByteArray &content);

    [[nodiscard]] static bool isWriting(const QString &path);
    /// Test-only: how many file writes have been made.
    [[nodiscard]] static int writeCount();
};

} // namespace zeph
