#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>

namespace bloc {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The embedded key-value store of persisted state holders: one SQLite file in a folder, one
/// table of key -> JSON text, write-ahead logging. Used on the UI thread only.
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
    /// Throws StorageError when the write fails.
    void write(const QString &key, const Json &value);
    void remove(const QString &key);
    void clear();

    [[nodiscard]] QString filePath() const { return m_filePath; }

    static constexpr const char *kFileName = "state.sqlite";

private:
    Storage(QString connectionName, QString filePath);

    QString m_connectionName;
    QString m_filePath;
};

} // namespace bloc
