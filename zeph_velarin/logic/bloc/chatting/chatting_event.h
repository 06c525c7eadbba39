#pragma once

#include "data/models/message.h"
#include "data/models/user.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace zeph {

struct ChattingInitial {
    friend bool operator==(const ChattingInitial &, const ChattingInitial &) = default;
};
struct ChattingCreate {
    QString sessionId;
    QString areaId; ///< empty for a direct chat
    friend bool operator==(const ChattingCreate &, const ChattingCreate &) = default;
};
struct ChattingRecreate {
    friend bool operator==(const ChattingRecreate &, const ChattingRecreate &) = default;
};
struct ChattingHistoryInit {
    QString anchorId; ///< empty: the newest message
    int before = 15;
    int after = 0;
    friend bool operator==(const ChattingHistoryInit &, const ChattingHistoryInit &) = default;
};
struct ChattingMeetTop {
    int count = 50;
    qint64 timeBucket = currentBucket();
    /// Current time in microseconds divided by 300,000.
    [[nodiscard]] static qint64 currentBucket() { return QDateTime::currentMSecsSinceEpoch() * 1000 / 300000; }
    friend bool operator==(const ChattingMeetTop &a, const ChattingMeetTop &b) { return a.timeBucket == b.timeBucket; }
};
struct ChattingMeetBottom {
    QString messageId;
    friend bool operator==(const ChattingMeetBottom &, const ChattingMeetBottom &) = default;
};
/// The list rests at its end, its last `shownRows` rows on screen or close to it (0: it left
/// the end). Once it has stayed there a while, the holder lets the older messages go back to
/// the engine, which gives them again when the list is scrolled up.
struct ChattingRestAtEnd {
    int shownRows = 0;
    friend bool operator==(const ChattingRestAtEnd &, const ChattingRestAtEnd &) = default;
};
struct ChattingMessageComing {
    Message message;
    QDateTime receivedAt;
    friend bool operator==(const ChattingMessageComing &, const ChattingMessageComing &) = default;
};
struct ChattingReplaceMessage {
    Message message;
    [[nodiscard]] const QString &msgId() const { return message.id(); }
    friend bool operator==(const ChattingReplaceMessage &, const ChattingReplaceMessage &) = default;
};
struct ChattingMessagePending {
    QString sessionId;
    friend bool operator==(const ChattingMessagePending &, const ChattingMessagePending &) = default;
};
struct ChattingMessageUnreadCount {
    bool fromSelf = false;
    std::optional<int> count; ///< as counted for the unread event; none: ask for it
    friend bool operator==(const ChattingMessageUnreadCount &, const ChattingMessageUnreadCount &) = default;
};
struct ChattingMessageLastReadMessageIDSetting {
    QString id;
    QString sessionId;
    QDateTime time;
    bool isSuccess = false;
    friend bool operator==(const ChattingMessageLastReadMessageIDSetting &, const ChattingMessageLastReadMessageIDSetting &) = default;
};
struct ChattingRecallMessage {
    Message message;
    friend bool operator==(const ChattingRecallMessage &, const ChattingRecallMessage &) = default;
};
struct ChattingDeleteMessage {
    Message message;
    friend bool operator==(const ChattingDeleteMessage &a, const ChattingDeleteMessage &b)
    {
        return a.message.id() == b.message.id();
    }
};
struct ChattingResendMessage {
    Message message;
    friend bool operator==(const ChattingResendMessage &, const ChattingResendMessage &) = default;
};
struct ChattingStartDownload {
    Message message;
    QString savePath;
    friend bool operator==(const ChattingStartDownload &, const ChattingStartDownload &) = default;
};
struct ChattingCancelDownload {
    Message message;
    friend bool operator==(const ChattingCancelDownload &, const ChattingCancelDownload &) = default;
};
struct ChattingCancelUpload {
    Message message;
    friend bool operator==(const ChattingCancelUpload &, const ChattingCancelUpload &) = default;
};
struct ChattingRequestUpdateAttachmentEvent {
    Message message;
    friend bool operator==(const ChattingRequestUpdateAttachmentEvent &, const ChattingRequestUpdateAttachmentEvent &) = default;
};
struct ChattingTryDownloadMessageThumbnail {
    Message message;
    friend bool operator==(const ChattingTryDownloadMessageThumbnail &, const ChattingTryDownloadMessageThumbnail &) = default;
};

/// A record of someone the window shows arrived or changed in the user cache.
struct ChattingPersonPublished {
    std::shared_ptr<const User> user;
    friend bool operator==(const ChattingPersonPublished &a, const ChattingPersonPublished &b) { return a.user == b.user; }
};

using ChattingEvent = std::variant<ChattingInitial, ChattingCreate, ChattingRecreate, ChattingHistoryInit, ChattingMeetTop,
                                   ChattingMeetBottom, ChattingRestAtEnd, ChattingMessageComing, ChattingReplaceMessage, ChattingMessagePending,
                                   ChattingMessageUnreadCount, ChattingMessageLastReadMessageIDSetting, ChattingRecallMessage,
                                   ChattingDeleteMessage, ChattingResendMessage, ChattingStartDownload, ChattingCancelDownload,
                                   ChattingCancelUpload, ChattingRequestUpdateAttachmentEvent,
                                   ChattingTryDownloadMessageThumbnail, ChattingPersonPublished>;

} // namespace zeph
