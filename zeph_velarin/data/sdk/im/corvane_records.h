#pragma once
// Records in which the engine library hands results and events to the application (and the
// message record that travels the other way). Each travels as a list of its fields in this
// order; fields named extra... are carried, never read.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace zeph::corvane {

struct Attachment {
    std::optional<QString> extraText1;
    std::optional<QString> extraText2;
    std::optional<QString> extraText3;
    std::optional<QString> fileKey;
    std::optional<quint64> size;
    std::optional<int> width;  // 16-bit on the wire
    std::optional<int> height; // 16-bit on the wire
    std::optional<QString> md5;
    std::optional<QString> path;
    std::optional<QString> saveAsPath;
    std::optional<QString> progress;
    friend bool operator==(const Attachment &, const Attachment &) = default;
};

struct Area {
    QString id;
    QString name;
    QString avatar;
    std::optional<QString> extraText;
    std::optional<QString> banner;
    std::optional<qint64> extraNumber1;
    std::optional<bool> extraFlag;
    std::optional<qint64> extraNumber2;
    friend bool operator==(const Area &, const Area &) = default;
};

struct TextMessage {
    std::optional<QString> extra;
    QString content;
    friend bool operator==(const TextMessage &, const TextMessage &) = default;
};

struct ImageMessage {
    std::optional<QString> extra;
    bool animated = false;
    QString fileName;
    std::optional<Attachment> thumbnail;
    std::optional<Attachment> original;
    friend bool operator==(const ImageMessage &, const ImageMessage &) = default;
};

struct VideoMessage {
    std::optional<QString> extra;
    qint32 extraNumber = 0;
    QString fileName;
    std::optional<Attachment> cover;
    std::optional<Attachment> video;
    friend bool operator==(const VideoMessage &, const VideoMessage &) = default;
};

struct AudioMessage {
    std::optional<QString> extra;
    qint32 extraNumber = 0;
    QString fileName;
    std::optional<Attachment> attachment;
    friend bool operator==(const AudioMessage &, const AudioMessage &) = default;
};

struct FileMessage {
    std::optional<QString> extra;
    QString fileName;
    std::optional<Attachment> attachment;
    friend bool operator==(const FileMessage &, const FileMessage &) = default;
};

struct StickerMessage {
    std::optional<QString> extra;
    QString stickerId;
    QString fileKey;
    std::optional<QString> localPath;
    bool animated = false;
    friend bool operator==(const StickerMessage &, const StickerMessage &) = default;
};

struct InviteMessage {
    std::optional<QString> extra;
    QString invitationToken;
    std::optional<QString> extraText1;
    std::optional<QString> extraText2;
    std::optional<Area> area;
    friend bool operator==(const InviteMessage &, const InviteMessage &) = default;
};

struct Mention {
    QString uid;
    bool isBot = false;
    QString botType;
    qint32 offset = 0;
    friend bool operator==(const Mention &, const Mention &) = default;
};

struct Reaction {
    QString extraText;
    QString emoji;
    qint32 count = 0;
    bool selfReacted = false;
    std::optional<qint64> extraNumber;
    friend bool operator==(const Reaction &, const Reaction &) = default;
};

/// One message: 24 slots.
struct Message {
    QString id;
    std::optional<QString> remoteId;
    QString senderId;
    std::optional<QString> receiverId;
    bool isBot = false;
    std::optional<QString> botType;
    bool isMentionAll = false;
    QList<Mention> mentions;
    std::optional<QString> areaId;
    QString channelId;
    QString messageType;
    std::optional<QString> status;
    std::optional<QList<Reaction>> reactions;
    qint64 timestamp = 0; // microseconds since the epoch
    std::optional<TextMessage> textMessage;
    std::optional<ImageMessage> imageMessage;
    std::optional<VideoMessage> videoMessage;
    std::optional<StickerMessage> stickerMessage;
    std::optional<AudioMessage> audioMessage;
    std::optional<FileMessage> fileMessage;
    std::optional<InviteMessage> inviteMessage;
    QStringList styleTags;
    std::optional<QString> referencedId;
    std::optional<QString> extra;
    friend bool operator==(const Message &, const Message &) = default;
};

struct Sticker {
    QString id;
    QString fileKey;
    std::optional<QString> localPath;
    bool animated = false;
    friend bool operator==(const Sticker &, const Sticker &) = default;
};

/// A direct-chat session; the decoder checks six slots and keeps these four.
struct Session {
    QString sessionId;
    bool mute = false;
    QString targetUid;
    /// The session's unread messages as the engine counted them for the list.
    qint64 unread = 0;
    friend bool operator==(const Session &, const Session &) = default;
};

struct ChannelMentionUnreadCount {
    QString areaId;
    QString channelId;
    qint64 count = 0;
    friend bool operator==(const ChannelMentionUnreadCount &, const ChannelMentionUnreadCount &) = default;
};

struct AreaMentionUnreadCount {
    QString areaId;
    qint64 count = 0;
    friend bool operator==(const AreaMentionUnreadCount &, const AreaMentionUnreadCount &) = default;
};

// Events of the 18 streams.
struct LogEvent { QString content; friend bool operator==(const LogEvent &, const LogEvent &) = default; };
struct ErrorEvent { QString message; friend bool operator==(const ErrorEvent &, const ErrorEvent &) = default; };
struct ToastEvent {
    bool debug = false;
    QString message;
    friend bool operator==(const ToastEvent &, const ToastEvent &) = default;
};
struct DataBaseStatusChanged {
    QString status;
    bool ready = false;
    friend bool operator==(const DataBaseStatusChanged &, const DataBaseStatusChanged &) = default;
};
struct BaseEvent {
    qint64 type = 0;
    QString data;
    friend bool operator==(const BaseEvent &, const BaseEvent &) = default;
};
struct StateChangeEvent {
    bool connected = false;
    QString state;
    std::optional<QString> message;
    std::optional<quint16> code;
    friend bool operator==(const StateChangeEvent &, const StateChangeEvent &) = default;
};
struct AreaMessageComing {
    QString areaId;
    QString extraText1;
    QString extraText2;
    qint64 extraNumber = 0;
    friend bool operator==(const AreaMessageComing &, const AreaMessageComing &) = default;
};
struct MessageComing { Message message; friend bool operator==(const MessageComing &, const MessageComing &) = default; };
struct MessageStatusChanged { Message message; friend bool operator==(const MessageStatusChanged &, const MessageStatusChanged &) = default; };
struct MessageListChanged { Message message; friend bool operator==(const MessageListChanged &, const MessageListChanged &) = default; };
struct AttachmentStatusChanged { Message message; friend bool operator==(const AttachmentStatusChanged &, const AttachmentStatusChanged &) = default; };
struct MessageTrackEvent { Message message; friend bool operator==(const MessageTrackEvent &, const MessageTrackEvent &) = default; };
struct StickerEvent { Sticker sticker; friend bool operator==(const StickerEvent &, const StickerEvent &) = default; };
struct SessionListChanged { friend bool operator==(const SessionListChanged &, const SessionListChanged &) = default; };
struct PlaySessionSound { friend bool operator==(const PlaySessionSound &, const PlaySessionSound &) = default; };
struct SessionReady { QString sessionId; friend bool operator==(const SessionReady &, const SessionReady &) = default; };
struct TopMessageStateChangedEvent {
    QString sessionId;
    friend bool operator==(const TopMessageStateChangedEvent &, const TopMessageStateChangedEvent &) = default;
};
struct MessageUnreadChangedEvent {
    std::optional<QString> areaId;
    bool wholeArea = false;
    QStringList unreadChannelIds;
    QStringList mentionChannelIds;
    friend bool operator==(const MessageUnreadChangedEvent &, const MessageUnreadChangedEvent &) = default;
};

} // namespace zeph::corvane
