#pragma once

#include "data/models/message.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// The pinned messages of the area channel on screen, which one the bar shows, whether the bar
/// and the panel are shown, and the last request to jump to a pinned message.
struct TopMessageState {
    QString sessionId;
    QString areaId;
    /// "" for none.
    QString barMessageId;
    /// The message of the last jump request; not part of equality.
    QString scrollingMessageId;
    /// Milliseconds since the epoch of the last jump request; each request sets a new value.
    qint64 scrollingTimestamp = 0;
    /// The engine's bar flag of the channel.
    bool showBar = false;
    bool showList = false;
    /// In the engine's order.
    QList<Message> messages;

    [[nodiscard]] int getIndexByMessageId(const QString &id) const;
    [[nodiscard]] int barMessageIndex() const { return getIndexByMessageId(barMessageId); }
    [[nodiscard]] bool containsMessageById(const QString &id) const { return getIndexByMessageId(id) >= 0; }
    [[nodiscard]] std::optional<Message> barMessage() const;
    /// The message before the bar's; "" when the bar shows the first one or none.
    [[nodiscard]] QString previousBarMessageId() const;
    /// The last message's id while the bar message is held; "" otherwise.
    [[nodiscard]] QString latestMessageId() const;

    /// The choice of the bar after a reload from `oldList` to `newList`, with `barMessageId`
    /// the current choice: a longer list shows its last message; a kept bar message stays; an
    /// unpinned one gives way to the message before it (or the new first, or the last).
    [[nodiscard]] static QString chooseBarMessage(const QList<Message> &oldList, const QList<Message> &newList,
                                                  const QString &barMessageId);

    /// Compares ids, refresh stamps and statuses of the messages, not the records themselves.
    friend bool operator==(const TopMessageState &a, const TopMessageState &b);
};

} // namespace zeph
