#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace write_behind {

/// Writes keyed values on a thread of its own, one at a time in the order asked. A key asked for
/// again before its write starts is written once, with its newest value; one asked for while
/// it is being written is written again after. Thread-safe; the callbacks may `put` but never
/// wait (they run on the thread that would have to end the wait).
class KeyedWriter {
public:
    /// A value, or none for "remove the key".
    using Value = std::optional<QByteArray>;
    /// Runs on the writer thread; a throw is handed to `Failed` and the next write goes on.
    using Write = std::function<void(const QString &key, const Value &value)>;
    /// Runs on the writer thread.
    using Failed = std::function<void(const QString &key, std::exception_ptr error)>;
    /// Runs on the writer thread as it ends (to close what `Write` opened there).
    using Finish = std::function<void()>;

    KeyedWriter(Write write, Failed failed, Finish finish = {});
    /// Writes what is queued, then ends the thread.
    ~KeyedWriter();
    KeyedWriter(const KeyedWriter &) = delete;
    KeyedWriter &operator=(const KeyedWriter &) = delete;

    void put(const QString &key, Value value);
    /// The newest value of `key` not yet written (queued or being written); nullopt when the
    /// key has nothing waiting (then what is on disk is the newest).
    [[nodiscard]] std::optional<Value> waiting(const QString &key) const;
    [[nodiscard]] bool isWriting(const QString &key) const;
    /// Returns once `key` has nothing queued or being written.
    void waitFor(const QString &key);
    /// Returns once nothing is queued or being written.
    void waitForAll();
    /// Writes finished without a throw.
    [[nodiscard]] int writeCount() const { return m_writeCount.load(); }
    /// Tests: while held, no write starts (a disk that does not answer).
    void holdForTest(bool held);

private:
    void run();

    const Write m_write;
    const Failed m_failed;
    const Finish m_finish;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<QString> m_order;
    QHash<QString, Value> m_newest;
    std::optional<QString> m_currentKey;
    Value m_currentValue;
    bool m_stopping = false;
    bool m_held = false;
    std::atomic<int> m_writeCount{0};
    std::thread m_thread; // started with the first write
};

} // namespace write_behind
