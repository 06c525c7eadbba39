#include "data/sdk/im/corvane_platform.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace zeph {
namespace {

std::atomic_bool g_registered{false};

// Pixel sizes travel in 16 bits; larger values are clamped rather than wrapped negative.
int16_t pixelSize(int value)
{
    return int16_t(std::clamp(value, 0, 32767));
}

} // namespace

CorvanePlatform::CorvanePlatform(std::unique_ptr<CorvaneWire> wire) : m_wire(std::move(wire))
{
    if (g_registered.exchange(true)) {
        throw BridgeError(QStringLiteral("the engine binding is already registered in this process"));
    }
    BridgeRuntime::instance(); // created here, on the UI thread, before any answer can arrive
    try {
        m_wire->store_post_object(&BridgeRuntime::postObject);
    } catch (...) {
        g_registered = false;
        throw;
    }
}

void CorvanePlatform::resetRegistrationForTesting()
{
    g_registered = false;
}

wire_uint_8_list *CorvanePlatform::api2wire_String(const QString &text)
{
    return api2wire_uint_8_list(text.toUtf8());
}

wire_uint_8_list *CorvanePlatform::api2wire_opt_String(const std::optional<QString> &text)
{
    return text ? api2wire_String(*text) : nullptr;
}

wire_uint_8_list *CorvanePlatform::api2wire_uint_8_list(const QByteArray &bytes)
{
    wire_uint_8_list *list = m_wire->new_uint_8_list_0(int32_t(bytes.size()));
    if (!bytes.isEmpty()) {
        std::memcpy(list->ptr, bytes.constData(), size_t(bytes.size()));
    }
    return list;
}

wire_StringList *CorvanePlatform::api2wire_StringList(const QStringList &texts)
{
    wire_StringList *list = m_wire->new_StringList_0(int32_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        list->ptr[i] = api2wire_String(texts[i]);
    }
    return list;
}

bool *CorvanePlatform::api2wire_box_autoadd_bool(bool value) { return m_wire->new_box_autoadd_bool_0(value); }
int16_t *CorvanePlatform::api2wire_box_autoadd_i16(int16_t value) { return m_wire->new_box_autoadd_i16_0(value); }
int64_t *CorvanePlatform::api2wire_box_autoadd_i64(int64_t value) { return m_wire->new_box_autoadd_i64_0(value); }
uint64_t *CorvanePlatform::api2wire_box_autoadd_u64(uint64_t value) { return m_wire->new_box_autoadd_u64_0(value); }

bool *CorvanePlatform::api2wire_opt_box_autoadd_bool(const std::optional<bool> &value)
{
    return value ? api2wire_box_autoadd_bool(*value) : nullptr;
}

int16_t *CorvanePlatform::api2wire_opt_box_autoadd_i16(const std::optional<int> &value)
{
    return value ? api2wire_box_autoadd_i16(pixelSize(*value)) : nullptr;
}

int64_t *CorvanePlatform::api2wire_opt_box_autoadd_i64(const std::optional<qint64> &value)
{
    return value ? api2wire_box_autoadd_i64(*value) : nullptr;
}

uint64_t *CorvanePlatform::api2wire_opt_box_autoadd_u64(const std::optional<quint64> &value)
{
    return value ? api2wire_box_autoadd_u64(*value) : nullptr;
}

wire_Message *CorvanePlatform::api2wire_box_autoadd_message(const corvane::Message &message)
{
    wire_Message *out = m_wire->new_box_autoadd_message_0();
    fillMessage(message, out);
    return out;
}

void CorvanePlatform::fillMessage(const corvane::Message &m, wire_Message *out)
{
    out->id = api2wire_String(m.id);
    out->remoteId = api2wire_opt_String(m.remoteId);
    out->senderId = api2wire_String(m.senderId);
    out->receiverId = api2wire_opt_String(m.receiverId);
    out->isBot = m.isBot;
    out->botType = api2wire_opt_String(m.botType);
    out->isMentionAll = m.isMentionAll;
    out->mentions = api2wire_list_mention(m.mentions);
    out->areaId = api2wire_opt_String(m.areaId);
    out->channelId = api2wire_String(m.channelId);
    out->messageType = api2wire_String(m.messageType);
    out->status = api2wire_opt_String(m.status);
    out->reactions = api2wire_opt_list_reaction(m.reactions);
    out->timestamp = m.timestamp;
    out->textMessage = api2wire_opt_box_autoadd_text_message(m.textMessage);
    out->imageMessage = api2wire_opt_box_autoadd_image_message(m.imageMessage);
    out->videoMessage = api2wire_opt_box_autoadd_video_message(m.videoMessage);
    out->stickerMessage = api2wire_opt_box_autoadd_sticker_message(m.stickerMessage);
    out->audioMessage = api2wire_opt_box_autoadd_audio_message(m.audioMessage);
    out->fileMessage = api2wire_opt_box_autoadd_file_message(m.fileMessage);
    out->inviteMessage = api2wire_opt_box_autoadd_invite_message(m.inviteMessage);
    out->styleTags = api2wire_StringList(m.styleTags);
    out->referencedId = api2wire_opt_String(m.referencedId);
    out->extra = api2wire_opt_String(m.extra);
}

wire_TextMessage *CorvanePlatform::api2wire_opt_box_autoadd_text_message(const std::optional<corvane::TextMessage> &part)
{
    if (!part) {
        return nullptr;
    }
    wire_TextMessage *out = m_wire->new_box_autoadd_text_message_0();
    out->extra = api2wire_opt_String(part->extra);
    out->content = api2wire_String(part->content);
    return out;
}

wire_ImageMessage *CorvanePlatform::api2wire_opt_box_autoadd_image_message(const std::optional<corvane::ImageMessage> &part)
{
    if (!part) {
        return nullptr;
    }
    wire_ImageMessage *out = m_wire->new_box_autoadd_image_message_0();
    out->extra = api2wire_opt_String(part->extra);
    out->animated = part->animated;
    out->fileName = api2wire_String(part->fileName);
    out->thumbnail = api2wire_opt_box_autoadd_attachment(part->thumbnail);
    out->original = api2wire_opt_box_autoadd_attachment(part->original);
    return out;
}

wire_VideoMessage *CorvanePlatform::api2wire_opt_box_autoadd_video_message(const std::optional<corvane::VideoMessage> &part)
{
    if (!part) {
        return nullptr;
    }
    wire_VideoMessage *out = m_wire->new_box_autoadd_video_message_0();
    out->extra = api2wire_opt_String(part->extra);
    out->extraNumber = part->extraNumber;
    out->fileName = api2wire_String(part->fileName);
    out->cover = api2wire_opt_box_autoadd_attachment(part->cover);
    out->video = api2wire_opt_box_autoadd_attachment(part->video);
    return out;
}

wire_AudioMessage *CorvanePlatform::api2wire_opt_box_autoadd_audio_message(const std::optional<corvane::AudioMessage> &part)
{
    if (!part) {
        return nullptr;
    }
    wire_AudioMessage *out = m_wire->new_box_autoadd_audio_message_0();
    out->extra = api2wire_opt_String(part->extra);
    out->extraNumber = part->extraNumber;
    out->fileName = api2wire_String(part->fileName);
    out->attachment = api2wire_opt_box_autoadd_attachment(part->attachment);
    return out;
}

wire_FileMessage *CorvanePlatform::api2wire_opt_box_autoadd_file_message(const std::optional<corvane::FileMessage> &part)
{
    if (!part) {
        return nullptr;
    }
    wire_FileMessage *out = m_wire->new_box_autoadd_file_message_0();
    out->extra = api2wire_opt_String(part->extra);
    out->fileName = api2wire_String(part->fileName);
    out->attachment = api2wire_opt_box_autoadd_attachment(part->attachment);
    return out;
}

wire_StickerMessage *CorvanePlatform::api2wire_opt_box_autoadd_sticker_message(const std::optional<corvane::StickerMessage> &part)
{
    if (!part) {
        return nullptr;
    }
    wire_StickerMessage *out = m_wire->new_box_autoadd_sticker_message_0();
    out->extra = api2wire_opt_String(part->extra);
    out->stickerId = api2wire_String(part->stickerId);
    out->fileKey = api2wire_String(part->fileKey);
    out->localPath = api2wire_opt_String(part->localPath);
    out->animated = part->animated;
    return out;
}

wire_InviteMessage *CorvanePlatform::api2wire_opt_box_autoadd_invite_message(const std::optional<corvane::InviteMessage> &part)
{
    if (!part) {
        return nullptr;
    }
    wire_InviteMessage *out = m_wire->new_box_autoadd_invite_message_0();
    out->extra = api2wire_opt_String(part->extra);
    out->invitationToken = api2wire_String(part->invitationToken);
    out->extraText1 = api2wire_opt_String(part->extraText1);
    out->extraText2 = api2wire_opt_String(part->extraText2);
    out->area = api2wire_opt_box_autoadd_area(part->area);
    return out;
}

wire_Area *CorvanePlatform::api2wire_opt_box_autoadd_area(const std::optional<corvane::Area> &area)
{
    if (!area) {
        return nullptr;
    }
    wire_Area *out = m_wire->new_box_autoadd_area_0();
    fillArea(*area, out);
    return out;
}

void CorvanePlatform::fillArea(const corvane::Area &a, wire_Area *out)
{
    out->id = api2wire_String(a.id);
    out->name = api2wire_String(a.name);
    out->avatar = api2wire_String(a.avatar);
    out->extraText = api2wire_opt_String(a.extraText);
    out->banner = api2wire_opt_String(a.banner);
    out->extraNumber1 = api2wire_opt_box_autoadd_i64(a.extraNumber1);
    out->extraFlag = api2wire_opt_box_autoadd_bool(a.extraFlag);
    out->extraNumber2 = api2wire_opt_box_autoadd_i64(a.extraNumber2);
}

wire_Attachment *CorvanePlatform::api2wire_opt_box_autoadd_attachment(const std::optional<corvane::Attachment> &attachment)
{
    if (!attachment) {
        return nullptr;
    }
    wire_Attachment *out = m_wire->new_box_autoadd_attachment_0();
    fillAttachment(*attachment, out);
    return out;
}

void CorvanePlatform::fillAttachment(const corvane::Attachment &a, wire_Attachment *out)
{
    out->extraText1 = api2wire_opt_String(a.extraText1);
    out->extraText2 = api2wire_opt_String(a.extraText2);
    out->extraText3 = api2wire_opt_String(a.extraText3);
    out->fileKey = api2wire_opt_String(a.fileKey);
    out->size = api2wire_opt_box_autoadd_u64(a.size);
    out->width = api2wire_opt_box_autoadd_i16(a.width);
    out->height = api2wire_opt_box_autoadd_i16(a.height);
    out->md5 = api2wire_opt_String(a.md5);
    out->path = api2wire_opt_String(a.path);
    out->saveAsPath = api2wire_opt_String(a.saveAsPath);
    out->progress = api2wire_opt_String(a.progress);
}

wire_list_mention *CorvanePlatform::api2wire_list_mention(const QList<corvane::Mention> &mentions)
{
    wire_list_mention *list = m_wire->new_list_mention_0(int32_t(mentions.size()));
    for (qsizetype i = 0; i < mentions.size(); ++i) {
        wire_Mention &out = list->ptr[i];
        out.uid = api2wire_String(mentions[i].uid);
        out.isBot = mentions[i].isBot;
        out.botType = api2wire_String(mentions[i].botType);
        out.offset = mentions[i].offset;
    }
    return list;
}

wire_list_reaction *CorvanePlatform::api2wire_opt_list_reaction(const std::optional<QList<corvane::Reaction>> &reactions)
{
    if (!reactions) {
        return nullptr;
    }
    wire_list_reaction *list = m_wire->new_list_reaction_0(int32_t(reactions->size()));
    for (qsizetype i = 0; i < reactions->size(); ++i) {
        const corvane::Reaction &r = (*reactions)[i];
        wire_Reaction &out = list->ptr[i];
        out.extraText = api2wire_String(r.extraText);
        out.emoji = api2wire_String(r.emoji);
        out.count = r.count;
        out.selfReacted = r.selfReacted;
        out.extraNumber = api2wire_opt_box_autoadd_i64(r.extraNumber);
    }
    return list;
}

} // namespace zeph
