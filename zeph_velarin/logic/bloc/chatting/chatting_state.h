#pragma once

#include "data/models/message.h"
#include "data/models/list_message_ext.h"
#include "logic/bloc/chatting/timeline_people.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace zeph {

/// The loaded window of one conversation and what the message list needs besides it. A value:
/// copies share the message list; the list is only replaced through `withMessages`, which
/// keeps a fingerprint of the list so equality never walks an unchanged window.
class ChattingState {
public:
    QString areaId;
    bool pending = true;
    qint64 selfMessageComingTimestamp = -1;
    qint64 othersMessageComingTimestamp = -1;
    std::optional<QDateTime> lastReadTime;
    QString anchorMessageStartId;
    QString anchorMessageEndId;
    QString sessionId;
    qint64 unreadCount = 0;
    /// The senders, mentioned members and quoted senders of the window, as the holder resolved
    /// them: what the rows show of them comes from here, never from a lookup of their own.
    TimelinePeople people;

    [[nodiscard]] const QList<Message> &messages() const { return m_messages; }
    /// A copy with `messages` as the window.
    [[nodiscard]] ChattingState withMessages(QList<Message> messages) const;

    // Queries.
    [[nodiscard]] int getMessageIndexById(const QString &id) const;
    [[nodiscard]] int anchorMessageStartIndex() const { return getMessageIndexById(anchorMessageStartId); }
    [[nodiscard]] int anchorMessageEndIndex() const { return getMessageIndexById(anchorMessageEndId); }
    [[nodiscard]] int firstFetchMessageCount() const;
    [[nodiscard]] int indexOffset() const;
    [[nodiscard]] int upperMessagesLength() const { return indexOffset() + 1; }
    [[nodiscard]] int bottomMessagesLength() const;
    [[nodiscard]] std::optional<Message> getUpperMessages(int i) const;
    [[nodiscard]] std::optional<Message> getBottomMessages(int i) const;
    [[nodiscard]] QList<Message> middleMessages() const;
    [[nodiscard]] std::optional<Message> getMiddleMessageByIndex(int i, bool reversed) const;
    [[nodiscard]] QString middleMessagesKeys() const;
    [[nodiscard]] std::optional<Message> getMessageByIndex(int i) const;
    [[nodiscard]] std::optional<Message> getMessageById(const QString &id) const;
    [[nodiscard]] std::optional<Message> firstMessage() const;
    [[nodiscard]] std::optional<Message> lastMessage() const;
    [[nodiscard]] bool hasFirstMessage() const;
    [[nodiscard]] bool ready() const { return !pending && !m_messages.isEmpty(); }
    [[nodiscard]] bool isFirst(const Message &message) const;
    [[nodiscard]] bool isLast(const Message &message) const;
    [[nodiscard]] bool hasDataSplit(const Message &message) const;
    [[nodiscard]] bool previousIsFirstMessage(const Message &message) const;
    [[nodiscard]] bool previousIsMessage(const Message &message) const;
    [[nodiscard]] QList<Message> messageWithoutRecalled() const;
    [[nodiscard]] ChattingState replaceMessage(const Message &message) const;

    /// The fields of the equality, in its order; the messages by count, `refresh` and `state`;
    /// the people by their table.
    friend bool operator==(const ChattingState &a, const ChattingState &b);

private:
    // Position by identity of the record; -1 when the record is not in the window.
    [[nodiscard]] int positionOf(const Message &message) const;
    [[nodiscard]] const QHash<QString, int> &idIndex() const;

    QList<Message> m_messages;
    std::uint64_t m_fingerprint = 0;
    // Built on first lookup and shared by the copies that keep this list.
    mutable std::shared_ptr<const QHash<QString, int>> m_index;
};

/// The date-time text of the timeline's log lines and debug toasts.
[[nodiscard]] QString chattingTimeText(const QDateTime &time);

} // namespace zeph
