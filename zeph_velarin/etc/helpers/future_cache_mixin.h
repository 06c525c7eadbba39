#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QPromise>
#include <QString>

#include <qcoro/qcorotask.h>

#include <any>
#include <exception>
#include <memory>
#include <optional>

namespace zeph {

/// Turns a task into a future that any number of callers can await. The task starts at once.
template <class T>
QFuture<T> shareTask(QCoro::Task<T> task)
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    // Parameters by value: the frame owns the task and the promise while it is suspended.
    [](QCoro::Task<T> work, std::shared_ptr<QPromise<T>> target) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(work);
            } else {
                target->addResult(co_await std::move(work));
            }
        } catch (...) {
            target->setException(std::current_exception());
        }
        target->finish();
    }(std::move(task), promise);
    return future;
}

/// A table of pending futures by key, so at most one piece of work per key runs at a time:
/// callers ask `getCache` first and only start work (and `setFutureCache` it) when nothing is
/// pending. An entry leaves the table when its future finishes, with a value or with an error,
/// so a failure is never handed out again and the next request retries.
class FutureCacheMixin {
public:
    FutureCacheMixin() = default;
    FutureCacheMixin(const FutureCacheMixin &) = delete;
    FutureCacheMixin &operator=(const FutureCacheMixin &) = delete;

    /// The pending future stored under `key` when it is one of type QFuture<T>.
    template <class T>
    [[nodiscard]] std::optional<QFuture<T>> getCache(const QString &key) const
    {
        const auto it = m_table->entries.constFind(key);
        if (it == m_table->entries.cend()) {
            return std::nullopt;
        }
        const auto *future = std::any_cast<QFuture<T>>(&it->future);
        // A finished future is on its way out of the table; it is never handed out again.
        if (future == nullptr || future->isFinished()) {
            return std::nullopt;
        }
        return *future;
    }

    /// Stores `future` under `key`, replacing an earlier entry, until it finishes.
    template <class T>
    void setFutureCache(const QString &key, QFuture<T> future)
    {
        const quint64 generation = ++m_table->lastGeneration;
        m_table->entries.insert(key, Entry{std::any(future), generation});
        auto *watcher = new QFutureWatcher<T>();
        std::weak_ptr<Table> table = m_table;
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, table, key, generation] {
            if (auto alive = table.lock()) {
                const auto it = alive->entries.constFind(key);
                // A newer future stored under the same key keeps its entry.
                if (it != alive->entries.cend() && it->generation == generation) {
                    alive->entries.erase(it);
                }
            }
            watcher->deleteLater();
        });
        watcher->setFuture(future);
    }

    [[nodiscard]] qsizetype pendingCount() const { return m_table->entries.size(); }

private:
    struct Entry {
        std::any future;
        quint64 generation = 0;
    };
    struct Table {
        QHash<QString, Entry> entries;
        quint64 lastGeneration = 0;
    };
    std::shared_ptr<Table> m_table = std::make_shared<Table>();
};

} // namespace zeph
