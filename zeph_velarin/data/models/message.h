#pragma once

#include "data/models/area_detail.h"
#include "constants/emoji.h"
#include "data/models/message_attachment.h"
#include "data/models/robot_type.h"
#include "data/models/user_id.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace zeph {

class EmojiDataProvider;

enum class MessageStatus { sending, failed, success, unknown, recall, deleted };
enum class MessageBackgroundStyle { important, official, unknown };
enum class ChatType { singleChat, groupChat };
enum class MessageCardTypes { music, file };
enum class MessageCardButtonType { play, openFolder, download, fileAbsent, error };
enum class MessageHelloCardType { chatBot, create, invite };

[[nodiscard]] QString toString(MessageStatus value);
[[nodiscard]] QString toString(MessageBackgroundStyle value);
[[nodiscard]] QString toString(ChatType value);
/// Engine status text: "Sending", "SendSuccess"/"ReceiveSuccess", "SendFail", "Recalled", "Deleted".
[[nodiscard]] MessageStatus messageStatusFromWire(const std::optional<QString> &text);
/// Style tags "IMPORTANT", "OFFICIAL"; any other tag is `unknown`.
[[nodiscard]] MessageBackgroundStyle backgroundStyleFromTag(const QString &tag);

struct Mention {
    QString uid;          ///< "All" for everybody
    bool isBot = false;
    int offset = -1;      ///< -1 when found in the text rather than given by the engine
    RobotType botType = RobotType::unknown;

    [[nodiscard]] UserId userId() const { return UserId{uid, isBot, botType}; }
    /// "Mention { uid: <uid>, isBot: <isBot>, botType: <botType>, offset: <offset> }".
    [[nodiscard]] QString toString() const;
    friend bool operator==(const Mention &, const Mention &) = default;
};

/// One user offered in the mention picker.
struct MentionMember {
    QString uid;
    [[nodiscard]] json_qt::Json toJson() const;
    friend bool operator==(const MentionMember &, const MentionMember &) = default;
};

struct MessageReaction {
    Emoji emoji;
    int count = 0;
    bool mine = false;
    friend bool operator==(const MessageReaction &, const MessageReaction &) = default;
};

/// Fields shared by every message kind.
struct MessageCommon {
    QString id;         ///< the engine's id; "" until stored
    QString remoteId;   ///< the service's id; "" when unknown
    bool fromSelf = false;
    QString senderUid;
    bool isBot = false;
    std::optional<RobotType> botType;
    QString receiverId; ///< other party of a direct chat; "" in an area channel
    QString areaId;
    QString channelId;  ///< channel id, or the session id of a direct chat
    MessageStatus state = MessageStatus::unknown;
    qint64 timestamp = 0; ///< microseconds since the epoch
    qint64 refresh = 0;   ///< ms at which the record was built from an engine record
    bool isMentionAll = false;
    QList<Mention> mentions;
    QList<MessageBackgroundStyle> styles;
    QList<MessageReaction> reactions;
};

enum class MessageKind { text, image, video, audio, file, sticker, invite, first };

class Message;
struct MessageData;
struct TextMessage;
struct ImageMessage;
struct VideoMessage;
struct AudioMessage;
struct FileMessage;
struct StickerMessage;
struct InviteMessage;
struct FirstMessage;
struct TextMessageChanges;
struct ImageMessageChanges;
struct VideoMessageChanges;
struct AudioMessageChanges;
struct FileMessageChanges;
struct StickerMessageChanges;
struct InviteMessageChanges;

/// An immutable chat message of any kind. Copies share the record; equality is identity, as
/// for every record without value semantics. Build one from a kind (`Message(TextMessage{...})`).
class Message {
public:
    Message(const TextMessage &message);
    Message(const ImageMessage &message);
    Message(const VideoMessage &message);
    Message(const AudioMessage &message);
    Message(const FileMessage &message);
    Message(const StickerMessage &message);
    Message(const InviteMessage &message);
    Message(const FirstMessage &message);

    [[nodiscard]] MessageKind kind() const;
    [[nodiscard]] const MessageCommon &common() const;
    /// The kind's record, or nullptr when the message is of another kind.
    template <typename T>
    [[nodiscard]] const T *as() const;

    [[nodiscard]] const QString &id() const { return common().id; }
    [[nodiscard]] MessageStatus state() const { return common().state; }

    friend bool operator==(const Message &a, const Message &b) { return a.m_data == b.m_data; }

private:
    std::shared_ptr<const MessageData> m_data;
};

struct TextMessage : MessageCommon {
    QString content;
    QList<Message> replyMessages;
    QString referencedId;

    [[nodiscard]] std::optional<Message> replyMessage() const;
    /// The one emoji of the catalogue the whole content is, for texts of at most 12 UTF-16 units.
    [[nodiscard]] std::optional<Emoji> onlyEmoji(const EmojiDataProvider &catalogue) const;
    [[nodiscard]] TextMessage copyWith(const TextMessageChanges &changes) const;
};

struct ImageMessage : MessageCommon {
    MessageAttachmentImage attachment;

    /// Sent to the engine with the image as given by the service contract (".jpeg"/".jpg").
    [[nodiscard]] bool animated() const;
    [[nodiscard]] QString thumbnailSuffix2x() const;
    [[nodiscard]] ImageMessage copyWith(const ImageMessageChanges &changes) const;
};

struct VideoMessage : MessageCommon {
    MessageAttachmentVideo attachment;
    QString name;

    [[nodiscard]] QString fileName() const;
    [[nodiscard]] QString fileSizeReadable() const;
    [[nodiscard]] QString progressedFileSizedReadable() const;
    [[nodiscard]] QString progressAsText() const;
    [[nodiscard]] VideoMessage copyWith(const VideoMessageChanges &changes) const;
};

struct AudioMessage : MessageCommon {
    MessageAttachmentAudio attachment;
    QString name;

    [[nodiscard]] QString fileSizeReadable() const;
    [[nodiscard]] QString progressedFileSizedReadable() const;
    [[nodiscard]] QString progressAsText() const;
    [[nodiscard]] AudioMessage copyWith(const AudioMessageChanges &changes) const;
};

struct FileMessage : MessageCommon {
    MessageAttachmentFile attachment;
    QString name;

    [[nodiscard]] QString fileSizeReadable() const;
    [[nodiscard]] QString progressedFileSizedReadable() const;
    [[nodiscard]] QString progressAsText() const;
    [[nodiscard]] FileMessage copyWith(const FileMessageChanges &changes) const;
};

struct StickerMessage : MessageCommon {
    MessageAttachmentSticker attachment;
    [[nodiscard]] StickerMessage copyWith(const StickerMessageChanges &changes) const;
};

struct InviteMessage : MessageCommon {
    QString link;            ///< "zephchat://area/invite" when composed locally
    QString invitationToken;
    AreaDetail areaDetail;
    [[nodiscard]] InviteMessage copyWith(const InviteMessageChanges &changes) const;
};

/// Marks the first message of a channel; never rendered.
struct FirstMessage : MessageCommon {
    bool isFirst = true;
};

inline constexpr auto kLocalInviteLink = "zephchat://area/invite";

struct TextMessageChanges {
    std::optional<QString> id;
    std::optional<QList<Message>> replyMessages;
    std::optional<MessageStatus> state;
};
struct ImageMessageChanges {
    std::optional<MessageAttachmentImage> attachment;
    std::optional<QString> id;
    std::optional<qint64> refresh;
    std::optional<MessageStatus> state;
};
struct VideoMessageChanges {
    std::optional<MessageAttachmentVideo> attachment;
    std::optional<QString> id;
    std::optional<qint64> refresh;
    std::optional<MessageStatus> state;
};
struct AudioMessageChanges {
    std::optional<MessageAttachmentAudio> attachment;
    std::optional<QString> id;
    std::optional<qint64> refresh;
    std::optional<MessageStatus> state;
};
struct FileMessageChanges {
    std::optional<MessageAttachmentFile> attachment;
    std::optional<QString> id;
    std::optional<qint64> refresh;
    std::optional<MessageStatus> state;
};
struct StickerMessageChanges {
    std::optional<QString> id;
    std::optional<MessageStatus> state;
};
struct InviteMessageChanges {
    std::optional<QString> id;
    std::optional<qint64> refresh;
    std::optional<MessageStatus> state;
};

struct MessageData : std::variant<TextMessage, ImageMessage, VideoMessage, AudioMessage, FileMessage,
                                  StickerMessage, InviteMessage, FirstMessage> {
    using variant::variant;
};

template <typename T>
const T *Message::as() const
{
    return std::get_if<T>(static_cast<const MessageData::variant *>(m_data.get()));
}

namespace MessageExtension {
[[nodiscard]] UserId senderId(const Message &message);
[[nodiscard]] ChatType chatType(const Message &message);
[[nodiscard]] bool isGroupChat(const Message &message);
/// One line: the readable text of a text message (mentions named through `nameOf`), "[<word>]"
/// for the other kinds.
[[nodiscard]] QString renderText(const Message &message,
                                 const std::function<std::optional<QString>(const QString &uid)> &nameOf);
} // namespace MessageExtension

namespace ExtensionMessageTimestamp {
[[nodiscard]] bool isInArea(const Message &message);
[[nodiscard]] QDateTime dateTime(const Message &message);
[[nodiscard]] QString date(const Message &message);
[[nodiscard]] bool isThisYear(const Message &message, const QDateTime &now = QDateTime::currentDateTime());
[[nodiscard]] QString time(const Message &message, const QDateTime &now = QDateTime::currentDateTime());
} // namespace ExtensionMessageTimestamp

namespace ExtensionMessageStatus {
[[nodiscard]] bool isRecall(const Message &message);
[[nodiscard]] bool isFailed(const Message &message);
[[nodiscard]] bool isDeleted(const Message &message);
[[nodiscard]] bool isVisible(const Message &message);
} // namespace ExtensionMessageStatus

namespace ExtensionBackgroundStyle {
[[nodiscard]] QStringList styleTags(const Message &message);
} // namespace ExtensionBackgroundStyle

namespace GetAttachmentPath {
/// The local file of the attachment; absent for text, invite and first messages.
[[nodiscard]] std::optional<QString> getAttachmentPath(const Message &message);
} // namespace GetAttachmentPath

} // namespace zeph
