#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace write_behind {
class KeyedWriter;
}

namespace bloc {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The embedded key-value store of persisted state holders: one SQLite file in a folder, one
/// table of key -> JSON text, write-ahead logging. Used from one thread (the UI thread); its
/// writes are committed on a writer thread of its own, and a read sees the writes asked for
/// before it.
class Storage {
public:
    using Json = nlohmann::ordered_json;

    /// Opens (creating when needed) the store in `folder`; throws StorageError when the folder
    /// or the database cannot be made or opened.
    [[nodiscard]] static std::shared_ptr<Storage> open(const QString &folder);

    /// The store every persisted holder uses; null until installed at start.
    [[nodiscard]] static std::shared_ptr<Storage> installed();
    static void install(std::shared_ptr<Storage> storage);

    ~Storage();
    Storage(const Storage &) = delete;
    Storage &operator=(const Storage &) = delete;

    /// The stored document, nullopt when the key is absent. Throws StorageError when the stored
    /// text is not JSON or the read fails.
    [[nodiscard]] std::optional<Json> read(const QString &key) const;
    /// Hands the document to the writer thread and returns at once; a failure is reported to
    /// the `setWriteFailed` handler (a warning when none is set).
    void write(const QString &key, const Json &value);
    void remove(const QString &key);
    /// Waits for the writes asked for, then removes every document.
    void clear();
    /// Called on the writer thread with a write's failure.
    void setWriteFailed(std::function<void(std::exception_ptr)> failed);
    /// Returns once every write asked for is committed (or failed).
    void waitForWrites();
    /// Tests: while held, no write is committed (a disk that does not answer).
    void holdWritesForTest(bool held);

    [[nodiscard]] QString filePath() const { return m_filePath; }

    static constexpr const char *kFileName = "state.sqlite";

private:
    Storage(QString connectionName, QString filePath);

    QString m_connectionName;
    QString m_filePath;
    std::mutex m_failedMutex;
    std::function<void(std::exception_ptr)> m_failed;
    std::unique_ptr<write_behind::KeyedWriter> m_writer; // last: it ends first
};

} // namespace bloc
