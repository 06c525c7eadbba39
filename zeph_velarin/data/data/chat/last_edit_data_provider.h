#pragma once

#include "data/models/message.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// The unsent draft of one chat.
struct LastEditData {
    QString lastText;
    bool importantMessagesEnabled = false;
    bool officialMessagesEnabled = false;
    bool musicMode = false;
    QList<Message> replyMessages;

    [[nodiscard]] QString toString() const;
    friend bool operator==(const LastEditData &, const LastEditData &) = default;
};

/// Drafts per chat ("<area id>,<chat id>") for this run; cleared at every sign-in.
class LastEditDataProvider {
public:
    [[nodiscard]] static LastEditDataProvider &instance();

    void setCache(const QString &areaId, const QString &chatId, const LastEditData &draft);
    [[nodiscard]] std::optional<LastEditData> getCache(const QString &areaId, const QString &chatId) const;
    void clear();

    [[nodiscard]] static QString chatKey(const QString &areaId, const QString &chatId);

private:
    LastEditDataProvider() = default;
    QHash<QString, LastEditData> m_drafts;
};

/// The user's last send time per chat, in ms since the epoch, for this run; cleared at sign-in.
class LastSendTimestampDataProvider {
public:
    [[nodiscard]] static LastSendTimestampDataProvider &instance();

    void setCache(const QString &areaId, const QString &chatId, qint64 milliseconds);
    /// 0 when none is stored.
    [[nodiscard]] qint64 getCache(const QString &areaId, const QString &chatId) const;
    void clear();

private:
    LastSendTimestampDataProvider() = default;
    QHash<QString, qint64> m_times;
};

} // namespace zeph
