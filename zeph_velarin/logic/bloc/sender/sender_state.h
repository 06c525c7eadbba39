#pragma once

#include "data/data/chat/rich_editor_provider.h"
#include "data/models/message.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// What the composer's text is: an ordinary message, a song request for the music bot
/// ("name;;singer") or a question for the chat bot.
enum class SenderMode { text, music, chat };
enum class CommandState { idle, processing };

[[nodiscard]] QString toString(SenderMode mode);
[[nodiscard]] QString toString(RichEditorButtonType type);

/// The composer state of one chat page. Times are milliseconds since the epoch.
struct SenderState {
    int textGapSeconds = 0;
    QString areaId;
    QString sessionId;
    bool enabledInviteMessage = true;
    bool enabledMediaMessage = true;
    SenderMode mode = SenderMode::text;
    CommandState commandState = CommandState::idle;
    QList<Message> replyMessages;
    QString receivedId;
    QString lastEditText;
    qint64 sendTimestamp = 0;
    qint64 lastSendTimestamp = 0;
    qint64 lastVibratedTimestamp = 0;
    qint64 chatBotCommandTimestampAvailable = 0;
    QList<RichEditorButtonType> specialStyleList;

    [[nodiscard]] std::optional<Message> replyMessage() const;
    [[nodiscard]] bool hasReplyMessage() const { return !replyMessages.isEmpty(); }
    [[nodiscard]] bool importantSelected() const { return specialStyleList.contains(RichEditorButtonType::important); }
    [[nodiscard]] bool officialSelected() const { return specialStyleList.contains(RichEditorButtonType::official); }
    [[nodiscard]] bool botActivated() const { return mode == SenderMode::music || mode == SenderMode::chat; }
    [[nodiscard]] bool isInArea() const { return !areaId.isEmpty(); }
    /// When the running slow-mode interval ends.
    [[nodiscard]] qint64 nextSendTimestamp() const { return lastSendTimestamp + qint64(textGapSeconds) * 1000; }
    /// Whether slow mode holds sends back at `nowMs`; never without a gap.
    [[nodiscard]] bool disabledAt(qint64 nowMs) const { return textGapSeconds > 0 && nextSendTimestamp() > nowMs; }
    /// The message tags a text message carries.
    [[nodiscard]] QList<MessageBackgroundStyle> backgroundStyles() const;

    /// Equal when what the views show is equal: the reply by id and status, the tags as a list.
    friend bool operator==(const SenderState &a, const SenderState &b);
};

/// Where one send goes and whether it may go, decided once when the user submits: a send is
/// carried out for the conversation it was typed in, even when another conversation is shown
/// by the time its turn comes, and a send the bar allowed is never dropped by a later slow-mode
/// start (the field was already cleared).
struct SendTarget {
    QString areaId;
    QString sessionId;
    QString receivedId;
    std::optional<Message> replyMessage;
    bool disabled = false;
};

} // namespace zeph
