#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace zeph {

/// A joined area as lists show it.
struct AreaItem {
    QString id;
    QString name;
    QString avatar;
    QString banner;
    /// The owner's user id; not part of the text form, so an owner change alone is no new state.
    QString owner;

    /// Id, avatar, banner and name joined by single blanks.
    [[nodiscard]] QString toText() const;
};

/// An area with its unread flag and unread mention count, built on demand.
struct AreaItemWithUnReadMessageStatus : AreaItem {
    bool hasUnread = false;
    qint64 mentionCount = 0;
};

/// A map that remembers the order its keys were first set in, so its text form (part of the
/// state's equality) follows that order.
template <class Value>
class OrderedMap {
public:
    [[nodiscard]] std::optional<Value> find(const QString &key) const
    {
        for (const auto &[k, v] : m_entries) {
            if (k == key) {
                return v;
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] Value value(const QString &key, Value fallback) const { return find(key).value_or(fallback); }
    void set(const QString &key, Value value)
    {
        for (auto &entry : m_entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        m_entries.append({key, std::move(value)});
    }
    [[nodiscard]] const QList<std::pair<QString, Value>> &entries() const { return m_entries; }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }

private:
    QList<std::pair<QString, Value>> m_entries;
};

/// The signed-in user's joined areas in their order, with unread flags and mention counts,
/// the last entered area and the area whose new order is being saved.
struct MyAreasState {
    QList<AreaItem> subscribedAreaList;
    OrderedMap<bool> areasHasUnreadMessage;
    OrderedMap<qint64> areasUnreadMentionMessageCount;
    QString enterAreaId;
    /// Milliseconds since the epoch of the last enter; -1 before any.
    qint64 enterAreaTime = -1;
    QString needSortAreaId;

    friend bool operator==(const MyAreasState &a, const MyAreasState &b);

    [[nodiscard]] bool isAreaOwner(const QString &areaId, const QString &signedInUid) const;
    [[nodiscard]] std::optional<AreaItem> getAreaById(const QString &areaId) const;
    [[nodiscard]] bool isAreaSubscribed(const QString &areaId) const;
    /// -1 when absent.
    [[nodiscard]] int getAreaIndexInSubscribedAreaListById(const QString &areaId) const;
    [[nodiscard]] QList<AreaItemWithUnReadMessageStatus> subscribedAreaListWithUnreadStatus() const;
    [[nodiscard]] QStringList areaIds() const;
};

} // namespace zeph
