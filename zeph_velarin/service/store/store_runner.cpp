#include "service/store/store_runner.h"

#include "etc/error/error_service.h"
#include "write_behind/keyed_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace zeph {

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        throw std::runtime_error("cannot create folder " + folder.toStdString());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    file.write(bytes);
    if (!file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
}

/// Documents are written on a thread of their own: replacing a file syncs it to the disk,
/// which a busy disk stretches to seconds, and the UI thread must never wait for that.
write_behind::KeyedWriter &writer()
{
    static write_behind::KeyedWriter instance(
        [](const QString &path, const write_behind::KeyedWriter::Value &bytes) { writeFile(path, bytes.value_or(QByteArray())); },
        [](const QString &path, std::exception_ptr error) { ErrorService::error(error, QStringLiteral("StoreRunner.writeData ") + path); });
    return instance;
}

} // namespace

std::optional<json_qt::Json> StoreRunner::decode(const QByteArray &content)
{
    auto parsed = json_qt::parse(content);
    if (!parsed) {
        throw std::runtime_error("the store document is not JSON text");
    }
    if (!parsed->is_object()) {
        return std::nullopt;
    }
    json_qt::Json document = json_qt::Json::object();
    for (auto &[key, value] : parsed->items()) {
        if (!value.is_null()) {
            document[key] = std::move(value);
        }
    }
    return document;
}

std::optional<json_qt::Json> StoreRunner::readDataSync(const QString &path)
{
    if (writer().isWriting(path)) {
        return std::nullopt;
    }
    try {
        QFile file(path);
        if (!file.exists()) {
            // First runs read many documents that were never written: one report per path.
            ErrorService::errorOnce(QStringLiteral("store.missing:") + path,
                                    std::runtime_error("no store document at " + path.toStdString()));
            return std::nullopt;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
        }
        return decode(file.readAll());
    } catch (const std::exception &error) {
        ErrorService::error(error, QStringLiteral("StoreRunner.readData ") + path);
        return std::nullopt;
    }
}

QCoro::Task<std::optional<json_qt::Json>> StoreRunner::readData(QString path)
{
    co_return readDataSync(path);
}

void StoreRunner::writeDataSync(const QString &path, const json_qt::Json &document)
{
    writeData(path, document);
    writer().waitFor(path);
}

void StoreRunner::writeData(const QString &path, const json_qt::Json &document)
{
    writer().put(path, json_qt::dumpBytes(document));
}

void StoreRunner::waitForWrites()
{
    writer().waitForAll();
}

bool StoreRunner::isWriting(const QString &path)
{
    return writer().isWriting(path);
}

int StoreRunner::writeCount()
{
    return writer().writeCount();
}

void StoreRunner::holdWritesForTest(bool held)
{
    writer().holdForTest(held);
}

} // namespace zeph
