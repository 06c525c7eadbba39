#include "bloc/storage.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace bloc {

namespace {

std::shared_ptr<Storage> &installedStorage()
{
    static std::shared_ptr<Storage> storage;
    return storage;
}

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("bloc-storage-%1").arg(counter.fetch_add(1));
}

[[noreturn]] void fail(const QString &what, const QSqlError &error)
{
    throw StorageError((what + QStringLiteral(": ") + error.text()).toStdString());
}

void exec(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        fail(QStringLiteral("persisted-state store: %1").arg(statement), query.lastError());
    }
}

} // namespace

std::shared_ptr<Storage> Storage::open(const QString &folder)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        throw StorageError("persisted-state store: the SQLite driver is not available");
    }
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        throw StorageError(QStringLiteral("persisted-state store: cannot create folder '%1'").arg(folder).toStdString());
    }
    const QString filePath = QDir(folder).filePath(QString::fromLatin1(kFileName));
    const QString connectionName = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(filePath);
        try {
            if (!db.open()) {
                fail(QStringLiteral("persisted-state store: cannot open '%1'").arg(filePath), db.lastError());
            }
            exec(db, QStringLiteral("PRAGMA journal_mode=WAL"));
            exec(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
            exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS state (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"));
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
            throw;
        }
    }
    return std::shared_ptr<Storage>(new Storage(connectionName, filePath));
}

Storage::Storage(QString connectionName, QString filePath)
    : m_connectionName(std::move(connectionName))
    , m_filePath(std::move(filePath))
{
}

Storage::~Storage()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::shared_ptr<Storage> Storage::installed()
{
    return installedStorage();
}

void Storage::install(std::shared_ptr<Storage> storage)
{
    installedStorage() = std::move(storage);
}

std::optional<Storage::Json> Storage::read(const QString &key) const
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM state WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec()) {
        fail(QStringLiteral("persisted-state store: cannot read '%1'").arg(key), query.lastError());
    }
    if (!query.next()) {
        return std::nullopt;
    }
    const QByteArray text = query.value(0).toString().toUtf8();
    Json value = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (value.is_discarded()) {
        throw StorageError(QStringLiteral("persisted-state store: the document '%1' is not JSON").arg(key).toStdString());
    }
    return value;
}

void Storage::write(const QString &key, const Json &value)
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO state (key, value) VALUES (?, ?) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    query.addBindValue(key);
    query.addBindValue(QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace)));
    if (!query.exec()) {
        fail(QStringLiteral("persisted-state store: cannot write '%1'").arg(key), query.lastError());
    }
}

void Storage::remove(const QString &key)
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM state WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec()) {
        fail(QStringLiteral("persisted-state store: cannot remove '%1'").arg(key), query.lastError());
    }
}

void Storage::clear()
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    exec(db, QStringLiteral("DELETE FROM state"));
}

} // namespace bloc
