#pragma once

#include "data/models/message.h"
#include "data/models/sticker.h"
#include "logic/bloc/sender/sender_state.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace zeph {

struct SenderInitial {
    bool enabledInviteMessage = true;
    bool enabledMediaMessage = true;
};
struct SenderSessionChanged {
    QString sessionId;
    int textGapSeconds = 0;
    std::optional<QString> receivedId;
    QString text; ///< the text in the field when the conversation changes
    QString areaId;
};
struct SenderSessionCloseNotSave {};
struct SenderCacheEditing {
    QString text;
};
struct SenderModeChanged {
    SenderMode mode = SenderMode::text;
};
/// A question for the chat bot or a song request. `onResult` hears once whether the command
/// was taken (the field keeps a refused question).
struct SenderCommandSubmitted {
    QString text;
    QString voiceChannelId;
    QString voiceAreaId;
    std::optional<SendTarget> target;
    std::function<void(bool accepted)> onResult;
};
struct SenderReplyMessageUpdated {
    std::optional<Message> message;
};
struct SenderSendMessageDone {
    std::optional<qint64> time;
};
/// Every send carries its target when the send bar decided it; without one the state at the
/// handler's turn decides.
struct SenderSendTextMessage {
    QString text;
    bool isMentionAll = false;
    QList<Mention> mentions;
    QList<MessageBackgroundStyle> styles;
    std::optional<SendTarget> target;
};
struct SenderSendImageMessage {
    QString path;
    QString name;
    std::optional<SendTarget> target;
};
struct SenderSendVideoMessage {
    QString path;
    QString name;
    std::optional<SendTarget> target;
};
struct SenderSendAudioMessage {
    QString path;
    QString name;
    std::optional<SendTarget> target;
};
struct SenderSendFileMessage {
    QString path;
    QString name;
    std::optional<SendTarget> target;
};
struct SenderSendStickerMessage {
    Sticker sticker;
    std::optional<SendTarget> target;
};
struct SenderSetTextGap {
    int seconds = 0;
};
struct SenderShake {
    std::optional<qint64> time;
};
struct SenderChangeSpecialMessageTagState {
    RichEditorButtonType type = RichEditorButtonType::important;
    bool enable = false;
};

using SenderEvent = std::variant<SenderInitial, SenderSessionChanged, SenderSessionCloseNotSave, SenderCacheEditing,
                                 SenderModeChanged, SenderCommandSubmitted, SenderReplyMessageUpdated,
                                 SenderSendMessageDone, SenderSendTextMessage, SenderSendImageMessage,
                                 SenderSendVideoMessage, SenderSendAudioMessage, SenderSendFileMessage,
                                 SenderSendStickerMessage, SenderSetTextGap, SenderShake,
                                 SenderChangeSpecialMessageTagState>;

} // namespace zeph
