#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <optional>

namespace zeph {

/// Measured row heights by message id, for rows that come back into range (a new first page
/// over the same messages, a record that changed without changing its look). Bounded: two
/// generations of at most `capacity` entries each; a full young generation becomes the old
/// one and the previous old one goes, so what was used recently stays and the memory does not
/// grow with the history scrolled past. A height is only handed out while the row still looks
/// the same (refresh stamp, width and the message above it, which decides the date divider).
class RowHeightCache {
public:
    struct Entry {
        qint64 refresh = 0;
        int width = 0;
        int height = 0;
        QString previousId;
    };

    explicit RowHeightCache(int capacity = 256)
        : m_capacity(std::max(1, capacity))
    {
    }

    /// The entry, whatever it was measured for (a close estimate); kept as recently used.
    [[nodiscard]] std::optional<Entry> find(const QString &id)
    {
        if (const auto young = m_young.constFind(id); young != m_young.constEnd()) {
            return *young;
        }
        const auto old = m_old.constFind(id);
        if (old == m_old.constEnd()) {
            return std::nullopt;
        }
        const Entry entry = *old;
        insert(id, entry);
        return entry;
    }

    void insert(const QString &id, const Entry &entry)
    {
        if (m_young.size() >= m_capacity && !m_young.contains(id)) {
            m_old = std::move(m_young);
            m_young = {};
            m_young.reserve(m_capacity);
        }
        m_young.insert(id, entry);
    }

    /// Forgets the message's height (its look changed without a new refresh stamp).
    void remove(const QString &id)
    {
        m_young.remove(id);
        m_old.remove(id);
    }
    /// Entries kept now; never above twice the capacity.
    [[nodiscard]] int size() const
    {
        int count = int(m_young.size());
        for (auto it = m_old.constBegin(); it != m_old.constEnd(); ++it) {
            count += m_young.contains(it.key()) ? 0 : 1;
        }
        return count;
    }
    [[nodiscard]] int capacity() const { return m_capacity; }

private:
    int m_capacity;
    QHash<QString, Entry> m_young;
    QHash<QString, Entry> m_old;
};

} // namespace zeph
