#include "data/sdk/im/corvane_decoders.h"

#include "data/sdk/im/engine_error.h"

#include <limits>

namespace zeph {
namespace {

[[noreturn]] void typeError(const char *expected, const WireValue &got)
{
    throw BridgeError(QStringLiteral("type error: expected %1 but got %2").arg(QLatin1String(expected),
                                                                               QLatin1String(got.kindName())));
}

// The record's slots after the list and exact length checks.
const WireValue::List &slotsOf(const WireValue &payload, size_t expected)
{
    const auto *list = payload.asList();
    if (list == nullptr) {
        typeError("list", payload);
    }
    if (list->size() != expected) {
        throw BridgeError(QStringLiteral("unexpected arr length: expect %1 but see %2").arg(expected).arg(list->size()));
    }
    return *list;
}

bool flag(const WireValue &v)
{
    if (const bool *b = v.asBool()) {
        return *b;
    }
    typeError("bool", v);
}

qint64 integer(const WireValue &v)
{
    if (const qint64 *i = v.asInt()) {
        return *i;
    }
    typeError("int", v);
}

template <class Int>
Int ranged(const WireValue &v)
{
    const qint64 i = integer(v);
    if (i < qint64(std::numeric_limits<Int>::min()) || i > qint64(std::numeric_limits<Int>::max())) {
        throw BridgeError(QStringLiteral("type error: integer %1 out of range").arg(i));
    }
    return Int(i);
}

QString text(const WireValue &v)
{
    if (const QString *t = v.asText()) {
        return *t;
    }
    typeError("text", v);
}

template <class Decode>
auto optional(const WireValue &v, Decode decode) -> std::optional<decltype(decode(v))>
{
    if (v.isNull()) {
        return std::nullopt;
    }
    return decode(v);
}

std::optional<QString> optText(const WireValue &v) { return optional(v, text); }

template <class T>
QList<T> listOf(const WireValue &v, T (*decode)(const WireValue &))
{
    const auto *list = v.asList();
    if (list == nullptr) {
        typeError("list", v);
    }
    QList<T> out;
    out.reserve(qsizetype(list->size()));
    for (const auto &item : *list) {
        out.push_back(decode(item));
    }
    return out;
}

} // namespace

void wire2api_unit(const WireValue &) {}
bool wire2api_bool(const WireValue &payload) { return flag(payload); }
QString wire2api_String(const WireValue &payload) { return text(payload); }
std::optional<QString> wire2api_opt_String(const WireValue &payload) { return optText(payload); }
qint32 wire2api_i32(const WireValue &payload) { return ranged<qint32>(payload); }
qint64 wire2api_i64(const WireValue &payload) { return integer(payload); }

QStringList wire2api_StringList(const WireValue &payload)
{
    const auto *list = payload.asList();
    if (list == nullptr) {
        typeError("list", payload);
    }
    QStringList out;
    out.reserve(qsizetype(list->size()));
    for (const auto &item : *list) {
        out.push_back(text(item));
    }
    return out;
}

std::exception_ptr wire2api_engine_error(const WireValue &payload)
{
    return std::make_exception_ptr(EngineError(text(payload)));
}

namespace corvane {

Attachment wire2api_attachment(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 11);
    Attachment a;
    a.extraText1 = optText(s[0]);
    a.extraText2 = optText(s[1]);
    a.extraText3 = optText(s[2]);
    a.fileKey = optText(s[3]);
    // Sizes travel as unsigned 64-bit values in the signed integer form.
    a.size = optional(s[4], [](const WireValue &v) { return quint64(integer(v)); });
    a.width = optional(s[5], ranged<qint16>);
    a.height = optional(s[6], ranged<qint16>);
    a.md5 = optText(s[7]);
    a.path = optText(s[8]);
    a.saveAsPath = optText(s[9]);
    a.progress = optText(s[10]);
    return a;
}

Area wire2api_area(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 8);
    Area a;
    a.id = text(s[0]);
    a.name = text(s[1]);
    a.avatar = text(s[2]);
    a.extraText = optText(s[3]);
    a.banner = optText(s[4]);
    a.extraNumber1 = optional(s[5], integer);
    a.extraFlag = optional(s[6], flag);
    a.extraNumber2 = optional(s[7], integer);
    return a;
}

TextMessage wire2api_text_message(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 2);
    return TextMessage{optText(s[0]), text(s[1])};
}

ImageMessage wire2api_image_message(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 5);
    ImageMessage m;
    m.extra = optText(s[0]);
    m.animated = flag(s[1]);
    m.fileName = text(s[2]);
    m.thumbnail = optional(s[3], wire2api_attachment);
    m.original = optional(s[4], wire2api_attachment);
    return m;
}

VideoMessage wire2api_video_message(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 5);
    VideoMessage m;
    m.extra = optText(s[0]);
    m.extraNumber = ranged<qint32>(s[1]);
    m.fileName = text(s[2]);
    m.cover = optional(s[3], wire2api_attachment);
    m.video = optional(s[4], wire2api_attachment);
    return m;
}

AudioMessage wire2api_audio_message(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 4);
    AudioMessage m;
    m.extra = optText(s[0]);
    m.extraNumber = ranged<qint32>(s[1]);
    m.fileName = text(s[2]);
    m.attachment = optional(s[3], wire2api_attachment);
    return m;
}

FileMessage wire2api_file_message(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 3);
    return FileMessage{optText(s[0]), text(s[1]), optional(s[2], wire2api_attachment)};
}

StickerMessage wire2api_sticker_message(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 5);
    StickerMessage m;
    m.extra = optText(s[0]);
    m.stickerId = text(s[1]);
    m.fileKey = text(s[2]);
    m.localPath = optText(s[3]);
    m.animated = flag(s[4]);
    return m;
}

InviteMessage wire2api_invite_message(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 5);
    InviteMessage m;
    m.extra = optText(s[0]);
    m.invitationToken = text(s[1]);
    m.extraText1 = optText(s[2]);
    m.extraText2 = optText(s[3]);
    m.area = optional(s[4], wire2api_area);
    return m;
}

Mention wire2api_mention(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 4);
    return Mention{text(s[0]), flag(s[1]), text(s[2]), ranged<qint32>(s[3])};
}

Reaction wire2api_reaction(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 5);
    Reaction r;
    r.extraText = text(s[0]);
    r.emoji = text(s[1]);
    r.count = ranged<qint32>(s[2]);
    r.selfReacted = flag(s[3]);
    r.extraNumber = optional(s[4], integer);
    return r;
}

Message wire2api_message(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 24);
    Message m;
    m.id = text(s[0]);
    m.remoteId = optText(s[1]);
    m.senderId = text(s[2]);
    m.receiverId = optText(s[3]);
    m.isBot = flag(s[4]);
    m.botType = optText(s[5]);
    m.isMentionAll = flag(s[6]);
    m.mentions = listOf(s[7], wire2api_mention);
    m.areaId = optText(s[8]);
    m.channelId = text(s[9]);
    m.messageType = text(s[10]);
    m.status = optText(s[11]);
    m.reactions = optional(s[12], [](const WireValue &v) { return listOf(v, wire2api_reaction); });
    m.timestamp = integer(s[13]);
    m.textMessage = optional(s[14], wire2api_text_message);
    m.imageMessage = optional(s[15], wire2api_image_message);
    m.videoMessage = optional(s[16], wire2api_video_message);
    m.stickerMessage = optional(s[17], wire2api_sticker_message);
    m.audioMessage = optional(s[18], wire2api_audio_message);
    m.fileMessage = optional(s[19], wire2api_file_message);
    m.inviteMessage = optional(s[20], wire2api_invite_message);
    m.styleTags = wire2api_StringList(s[21]);
    m.referencedId = optText(s[22]);
    m.extra = optText(s[23]);
    return m;
}

Sticker wire2api_sticker(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 4);
    return Sticker{text(s[0]), text(s[1]), optText(s[2]), flag(s[3])};
}

Session wire2api_session(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 6);
    Session session;
    session.sessionId = text(s[0]);
    session.unread = integer(s[1]);
    session.mute = flag(s[2]);
    session.targetUid = text(s[3]);
    (void)optional(s[4], ranged<qint32>);
    (void)flag(s[5]);
    return session;
}

ChannelMentionUnreadCount wire2api_channel_mention_unread_count(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 3);
    return ChannelMentionUnreadCount{text(s[0]), text(s[1]), integer(s[2])};
}

AreaMentionUnreadCount wire2api_area_mention_unread_count(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 2);
    return AreaMentionUnreadCount{text(s[0]), integer(s[1])};
}

QList<Message> wire2api_list_message(const WireValue &payload) { return listOf(payload, wire2api_message); }
QList<Session> wire2api_list_session(const WireValue &payload) { return listOf(payload, wire2api_session); }

QList<ChannelMentionUnreadCount> wire2api_list_channel_mention_unread_count(const WireValue &payload)
{
    return listOf(payload, wire2api_channel_mention_unread_count);
}

QList<AreaMentionUnreadCount> wire2api_list_area_mention_unread_count(const WireValue &payload)
{
    return listOf(payload, wire2api_area_mention_unread_count);
}

std::optional<ChannelMentionUnreadCount> wire2api_opt_box_autoadd_channel_mention_unread_count(const WireValue &payload)
{
    return optional(payload, wire2api_channel_mention_unread_count);
}

std::optional<AreaMentionUnreadCount> wire2api_opt_box_autoadd_area_mention_unread_count(const WireValue &payload)
{
    return optional(payload, wire2api_area_mention_unread_count);
}

LogEvent wire2api_log_event(const WireValue &payload) { return LogEvent{text(slotsOf(payload, 1)[0])}; }
ErrorEvent wire2api_error_event(const WireValue &payload) { return ErrorEvent{text(slotsOf(payload, 1)[0])}; }

ToastEvent wire2api_toast_event(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 2);
    return ToastEvent{flag(s[0]), text(s[1])};
}

DataBaseStatusChanged wire2api_data_base_status_changed(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 2);
    return DataBaseStatusChanged{text(s[0]), flag(s[1])};
}

BaseEvent wire2api_base_event(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 2);
    return BaseEvent{integer(s[0]), text(s[1])};
}

StateChangeEvent wire2api_state_change_event(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 4);
    return StateChangeEvent{flag(s[0]), text(s[1]), optText(s[2]), optional(s[3], ranged<quint16>)};
}

AreaMessageComing wire2api_area_message_coming(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 4);
    return AreaMessageComing{text(s[0]), text(s[1]), text(s[2]), integer(s[3])};
}

MessageComing wire2api_message_coming(const WireValue &payload) { return {wire2api_message(slotsOf(payload, 1)[0])}; }
MessageStatusChanged wire2api_message_status_changed(const WireValue &payload) { return {wire2api_message(slotsOf(payload, 1)[0])}; }
MessageListChanged wire2api_message_list_changed(const WireValue &payload) { return {wire2api_message(slotsOf(payload, 1)[0])}; }
AttachmentStatusChanged wire2api_attachment_status_changed(const WireValue &payload) { return {wire2api_message(slotsOf(payload, 1)[0])}; }
MessageTrackEvent wire2api_message_track_event(const WireValue &payload) { return {wire2api_message(slotsOf(payload, 1)[0])}; }
StickerEvent wire2api_sticker_event(const WireValue &payload) { return {wire2api_sticker(slotsOf(payload, 1)[0])}; }

SessionListChanged wire2api_session_list_changed(const WireValue &payload)
{
    (void)flag(slotsOf(payload, 1)[0]);
    return {};
}

PlaySessionSound wire2api_play_session_sound(const WireValue &payload)
{
    (void)flag(slotsOf(payload, 1)[0]);
    return {};
}

SessionReady wire2api_session_ready(const WireValue &payload) { return {text(slotsOf(payload, 1)[0])}; }

TopMessageStateChangedEvent wire2api_top_message_state_changed_event(const WireValue &payload)
{
    return {text(slotsOf(payload, 1)[0])};
}

MessageUnreadChangedEvent wire2api_message_unread_changed_event(const WireValue &payload)
{
    const auto &s = slotsOf(payload, 4);
    return MessageUnreadChangedEvent{optText(s[0]), flag(s[1]), wire2api_StringList(s[2]), wire2api_StringList(s[3])};
}

} // namespace corvane
} // namespace zeph
