#include "service/store/store.h"

#include "service/store/store_runner.h"
#include "timing/durations.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <chrono>

namespace zeph {

namespace {
constexpr std::chrono::milliseconds kWriteBackDelay{1000};
} // namespace

Store::Store(QObject *parent)
    : QObject(parent)
{
}

QString Store::documentPath(const QString &name, const QStringList &scopes) const
{
    QString path = base();
    for (const QString &scope : scopes) {
        path = QDir(path).filePath(scope);
    }
    return QDir(path).filePath(name);
}

std::optional<json_qt::Json> Store::readCacheSync(const QString &name, const QStringList &scopes)
{
    const QString path = documentPath(name, scopes);
    const auto pending = m_pending.constFind(path);
    if (pending != m_pending.constEnd()) {
        return *pending;
    }
    return StoreRunner::readDataSync(path);
}

void Store::writeCacheSync(const QString &name, const json_qt::Json &document, const QStringList &scopes)
{
    const QString path = documentPath(name, scopes);
    m_pending.insert(path, document);
    QTimer *timer = m_timers.value(path);
    if (timer == nullptr) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        m_timers.insert(path, timer);
    }
    timer->disconnect();
    // The write-back writes the document this call stored.
    connect(timer, &QTimer::timeout, this, [path, document] { StoreRunner::writeData(path, document); });
    timer->start(timing::scaled(kWriteBackDelay));
}

bool Store::isCacheExistSync(const QString &name, const QStringList &scopes) const
{
    const QString path = documentPath(name, scopes);
    return m_pending.contains(path) || QFileInfo::exists(path);
}

QCoro::Task<std::optional<json_qt::Json>> Store::readCache(QString name, QStringList scopes)
{
    co_return readCacheSync(name, scopes);
}

QCoro::Task<> Store::writeCache(QString name, json_qt::Json document, QStringList scopes)
{
    writeCacheSync(name, document, scopes);
    co_return;
}

QCoro::Task<bool> Store::isCacheExist(QString name, QStringList scopes)
{
    co_return isCacheExistSync(name, scopes);
}

void Store::flush()
{
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
        if (it.value()->isActive()) {
            it.value()->stop();
            StoreRunner::writeData(it.key(), m_pending.value(it.key()));
        }
    }
}

bool Store::hasPendingWrites() const
{
    for (const QTimer *timer : m_timers) {
        if (timer->isActive()) {
            return true;
        }
    }
    return false;
}

} // namespace zeph
