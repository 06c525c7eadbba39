#include "write_behind/keyed_writer.h"

namespace write_behind {

KeyedWriter::KeyedWriter(Write write, Failed failed, Finish finish)
    : m_write(std::move(write))
    , m_failed(std::move(failed))
    , m_finish(std::move(finish))
{
}

KeyedWriter::~KeyedWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_held = false;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void KeyedWriter::put(const QString &key, Value value)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_newest.contains(key)) {
            m_order.push_back(key);
        }
        m_newest.insert(key, std::move(value));
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
        }
    }
    m_wake.notify_all();
}

std::optional<KeyedWriter::Value> KeyedWriter::waiting(const QString &key) const
{
    const std::lock_guard lock(m_mutex);
    if (const auto queued = m_newest.constFind(key); queued != m_newest.constEnd()) {
        return *queued;
    }
    if (m_currentKey == key) {
        return m_currentValue;
    }
    return std::nullopt;
}

bool KeyedWriter::isWriting(const QString &key) const
{
    const std::lock_guard lock(m_mutex);
    return m_newest.contains(key) || m_currentKey == key;
}

void KeyedWriter::waitFor(const QString &key)
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return !m_newest.contains(key) && m_currentKey != key; });
}

void KeyedWriter::waitForAll()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_order.empty() && !m_currentKey; });
}

void KeyedWriter::holdForTest(bool held)
{
    {
        const std::lock_guard lock(m_mutex);
        m_held = held;
    }
    m_wake.notify_all();
}

void KeyedWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return (m_stopping || !m_order.empty()) && !m_held; });
        if (m_order.empty()) {
            break; // stopping, and everything asked for is written
        }
        const QString key = m_order.front();
        m_order.pop_front();
        m_currentKey = key;
        m_currentValue = m_newest.take(key);
        const Value value = m_currentValue;
        lock.unlock();
        try {
            m_write(key, value);
            ++m_writeCount;
        } catch (...) {
            if (m_failed) {
                m_failed(key, std::current_exception());
            }
        }
        lock.lock();
        m_currentKey.reset();
        m_currentValue.reset();
        m_done.notify_all();
    }
    lock.unlock();
    if (m_finish) {
        m_finish();
    }
}

} // namespace write_behind
