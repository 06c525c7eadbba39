#include "service/store/store_runner.h"

#include "etc/error/error_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace zeph {

namespace {

struct RunnerState {
    QSet<QString> writing;
    QHash<QString, json_qt::Json> queued;
    int writeCount = 0;
};

RunnerState &runner()
{
    static RunnerState state;
    return state;
}

void writeFile(const QString &path, const json_qt::Json &document)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        throw std::runtime_error("cannot create folder " + folder.toStdString());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    file.write(json_qt::dumpBytes(document));
    if (!file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    ++runner().writeCount;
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
    if (runner().writing.contains(path)) {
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
    RunnerState &state = runner();
    if (state.writing.contains(path)) {
        state.queued.insert(path, document);
        return;
    }
    state.writing.insert(path);
    json_qt::Json next = document;
    for (;;) {
        try {
            writeFile(path, next);
        } catch (const std::exception &error) {
            ErrorService::error(error, QStringLiteral("StoreRunner.writeData ") + path);
        }
        const auto queued = state.queued.constFind(path);
        if (queued == state.queued.constEnd()) {
            break;
        }
        next = *queued;
        state.queued.erase(queued);
    }
    state.writing.remove(path);
}

QCoro::Task<> StoreRunner::writeData(QString path, json_qt::Json document)
{
    writeDataSync(path, document);
    co_return;
}

bool StoreRunner::isWriting(const QString &path)
{
    return runner().writing.contains(path);
}

int StoreRunner::writeCount()
{
    return runner().writeCount;
}

} // namespace zeph
