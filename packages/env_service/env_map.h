#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace env_service {

/// Insertion-ordered map of switch names to values; names compare exactly, case included.
class EnvMap {
public:
    using Entry = std::pair<QString, QString>;

    /// Replaces the value of a known name in place; appends a new name.
    void set(const QString &name, const QString &value);
    [[nodiscard]] std::optional<QString> value(const QString &name) const;
    [[nodiscard]] bool contains(const QString &name) const { return m_index.contains(name); }
    [[nodiscard]] const QList<Entry> &entries() const { return m_entries; }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }

    friend bool operator==(const EnvMap &a, const EnvMap &b) { return a.m_entries == b.m_entries; }

private:
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};

} // namespace env_service
