#pragma once

#include "json_qt/json_qt.h"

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
    /// Hands the document to the store's writer thread and returns at once; the file is
    /// replaced soon after. A path asked for again before its write starts is written once,
    /// with the newest document; one asked for while it is being written is written again
    /// after. Failures are reported, never thrown.
    static void writeData(const QString &path, const json_qt::Json &document);
    /// As `writeData`, and returns once the path's file holds the document (or failed).
    static void writeDataSync(const QString &path, const json_qt::Json &document);
    /// Returns once every document handed over is written (at exit, and for tests).
    static void waitForWrites();

    /// The document a file's bytes hold: an object without null members, in file order; none
    /// for a non-object. Throws std::runtime_error when the bytes are not JSON text.
    [[nodiscard]] static std::optional<json_qt::Json> decode(const QByteArray &content);

    /// Whether the path has a write queued or under way.
    [[nodiscard]] static bool isWriting(const QString &path);
    /// Test-only: how many file writes have been made.
    [[nodiscard]] static int writeCount();
    /// Test-only: while held, the writer starts no write (a disk that does not answer).
    static void holdWritesForTest(bool held);
};

} // namespace zeph
