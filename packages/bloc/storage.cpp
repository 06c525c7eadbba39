#include "bloc/storage.h"

#include "write_behind/keyed_writer.h"

#include <QDebug>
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
            exec(db, QStringLiteral("PRAGMA busy_timeout=5000")); // the writer thread's connection may hold the lock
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
    // Writes go through a connection of the writer thread's own (a connection belongs to the
    // thread that opened it): a commit waits for the disk, which a busy disk stretches to
    // seconds, and holders persist from the UI thread.
    const QString writerConnection = m_connectionName + QStringLiteral("-writer");
    m_writer = std::make_unique<write_behind::KeyedWriter>(
        [this, writerConnection](const QString &key, const write_behind::KeyedWriter::Value &text) {
            QSqlDatabase db = QSqlDatabase::database(writerConnection, false);
            if (!db.isValid()) {
                db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writerConnection);
                db.setDatabaseName(m_filePath);
            }
            if (!db.isOpen()) {
                if (!db.open()) {
                    fail(QStringLiteral("persisted-state store: cannot open '%1'").arg(m_filePath), db.lastError());
                }
                exec(db, QStringLiteral("PRAGMA busy_timeout=5000"));
            }
            QSqlQuery query(db);
            if (text) {
                query.prepare(QStringLiteral("INSERT INTO state (key, value) VALUES (?, ?) "
                                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
                query.addBindValue(key);
                query.addBindValue(QString::fromUtf8(*text));
            } else {
                query.prepare(QStringLiteral("DELETE FROM state WHERE key = ?"));
                query.addBindValue(key);
            }
            if (!query.exec()) {
                fail(QStringLiteral("persisted-state store: cannot %1 '%2'").arg(text ? QStringLiteral("write") : QStringLiteral("remove"), key),
                     query.lastError());
            }
        },
        [this](const QString &, std::exception_ptr error) {
            const std::lock_guard lock(m_failedMutex);
            if (m_failed) {
                m_failed(error);
                return;
            }
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                qWarning().noquote() << e.what();
            }
        },
        [writerConnection] {
            {
                QSqlDatabase db = QSqlDatabase::database(writerConnection, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(writerConnection);
        });
}

Storage::~Storage()
{
    m_writer.reset(); // writes what is queued, then closes its connection
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Storage::setWriteFailed(std::function<void(std::exception_ptr)> failed)
{
    const std::lock_guard lock(m_failedMutex);
    m_failed = std::move(failed);
}

void Storage::waitForWrites()
{
    m_writer->waitForAll();
}

void Storage::holdWritesForTest(bool held)
{
    m_writer->holdForTest(held);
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
    QByteArray text;
    if (const auto waiting = m_writer->waiting(key)) {
        if (!*waiting) {
            return std::nullopt; // removed
        }
        text = **waiting;
    } else {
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
        text = query.value(0).toString().toUtf8();
    }
    Json value = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (value.is_discarded()) {
        throw StorageError(QStringLiteral("persisted-state store: the document '%1' is not JSON").arg(key).toStdString());
    }
    return value;
}

void Storage::write(const QString &key, const Json &value)
{
    m_writer->put(key, QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void Storage::remove(const QString &key)
{
    m_writer->put(key, std::nullopt);
}

void Storage::clear()
{
    m_writer->waitForAll();
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    exec(db, QStringLiteral("DELETE FROM state"));
}

} // namespace bloc
