#include "arguments.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace corvane_lib {
namespace {

std::mutex &allocationMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<void *, AllocationKind> &allocations()
{
    static auto *map = new std::unordered_map<void *, AllocationKind>();
    return *map;
}

// Removes the pointer from the live set; false when it is unknown or of another kind.
bool release(void *pointer, AllocationKind kind)
{
    std::lock_guard lock(allocationMutex());
    auto found = allocations().find(pointer);
    if (found == allocations().end() || found->second != kind) {
        return false;
    }
    allocations().erase(found);
    return true;
}

[[noreturn]] void reject(const std::string &field, const char *why)
{
    throw InvalidArgument(field + ": " + why);
}

template <class T>
T *takeBox(T *box, AllocationKind kind, const std::string &field)
{
    if (box != nullptr && !release(box, kind)) {
        reject(field, "not allocated by this library");
    }
    return box;
}

Json optionalInt16(int16_t *box, const std::string &field)
{
    if (takeBox(box, AllocationKind::boxI16, field) == nullptr) {
        return nullptr;
    }
    Json value = *box;
    std::free(box);
    return value;
}

Json optionalInt64(int64_t *box, const std::string &field)
{
    if (takeBox(box, AllocationKind::boxI64, field) == nullptr) {
        return nullptr;
    }
    Json value = *box;
    std::free(box);
    return value;
}

Json optionalUint64(uint64_t *box, const std::string &field)
{
    if (takeBox(box, AllocationKind::boxU64, field) == nullptr) {
        return nullptr;
    }
    // Payload integers are signed; sizes beyond that range do not occur for real files.
    Json value = static_cast<int64_t>(*box);
    std::free(box);
    return value;
}

Json optionalFlag(bool *box, const std::string &field)
{
    if (takeBox(box, AllocationKind::boxBool, field) == nullptr) {
        return nullptr;
    }
    Json value = *box;
    std::free(box);
    return value;
}

Json attachment(wire_Attachment *a, const std::string &field)
{
    if (takeBox(a, AllocationKind::attachment, field) == nullptr) {
        return nullptr;
    }
    Json slots = Json::array({
        takeOptionalText(a->extra_text1, (field + ".extraText1").c_str()),
        takeOptionalText(a->extra_text2, (field + ".extraText2").c_str()),
        takeOptionalText(a->extra_text3, (field + ".extraText3").c_str()),
        takeOptionalText(a->file_key, (field + ".fileKey").c_str()),
        optionalUint64(a->size, field + ".size"),
        optionalInt16(a->width, field + ".width"),
        optionalInt16(a->height, field + ".height"),
        takeOptionalText(a->md5, (field + ".md5").c_str()),
        takeOptionalText(a->path, (field + ".path").c_str()),
        takeOptionalText(a->save_as_path, (field + ".saveAsPath").c_str()),
        takeOptionalText(a->progress, (field + ".progress").c_str()),
    });
    std::free(a);
    return slots;
}

Json area(wire_Area *a)
{
    if (takeBox(a, AllocationKind::area, "inviteMessage.area") == nullptr) {
        return nullptr;
    }
    Json slots = Json::array({
        takeText(a->id, "area.id"),
        takeText(a->name, "area.name"),
        takeText(a->avatar, "area.avatar"),
        takeOptionalText(a->extra_text, "area.extraText"),
        takeOptionalText(a->banner, "area.banner"),
        optionalInt64(a->extra_number1, "area.extraNumber1"),
        optionalFlag(a->extra_flag, "area.extraFlag"),
        optionalInt64(a->extra_number2, "area.extraNumber2"),
    });
    std::free(a);
    return slots;
}

Json mentions(wire_list_mention *list)
{
    if (list == nullptr) {
        reject("mentions", "missing (an empty list is required)");
    }
    takeBox(list, AllocationKind::mentionList, "mentions");
    Json result = Json::array();
    for (int32_t i = 0; i < list->len; ++i) {
        wire_Mention &m = list->ptr[i];
        result.push_back(Json::array({takeText(m.uid, "mention.uid"), m.is_bot,
                                      takeText(m.bot_type, "mention.botType"), m.offset}));
    }
    std::free(list->ptr);
    std::free(list);
    return result;
}

Json reactions(wire_list_reaction *list)
{
    if (takeBox(list, AllocationKind::reactionList, "reactions") == nullptr) {
        return nullptr;
    }
    Json result = Json::array();
    for (int32_t i = 0; i < list->len; ++i) {
        wire_Reaction &r = list->ptr[i];
        result.push_back(Json::array({takeText(r.extra_text, "reaction.extraText"),
                                      takeText(r.emoji, "reaction.emoji"), r.count, r.self_reacted,
                                      optionalInt64(r.extra_number, "reaction.extraNumber")}));
    }
    std::free(list->ptr);
    std::free(list);
    return result;
}

template <class T>
T *takePart(T *part, AllocationKind kind, const char *field)
{
    return takeBox(part, kind, field);
}

} // namespace

void rememberAllocation(void *pointer, AllocationKind kind)
{
    std::lock_guard lock(allocationMutex());
    allocations()[pointer] = kind;
}

Json takeText(wire_uint_8_list *text, const char *field)
{
    if (text == nullptr) {
        reject(field, "missing text");
    }
    return takeOptionalText(text, field);
}

Json takeOptionalText(wire_uint_8_list *text, const char *field)
{
    if (text == nullptr) {
        return nullptr;
    }
    if (!release(text, AllocationKind::bytes)) {
        reject(field, "text not allocated by this library");
    }
    std::string value(reinterpret_cast<const char *>(text->ptr), static_cast<size_t>(text->len));
    std::free(text->ptr);
    std::free(text);
    return value;
}

Json takeStringList(wire_StringList *list, const char *field)
{
    if (list == nullptr) {
        reject(field, "missing list");
    }
    if (!release(list, AllocationKind::stringList)) {
        reject(field, "list not allocated by this library");
    }
    Json result = Json::array();
    for (int32_t i = 0; i < list->len; ++i) {
        result.push_back(takeText(list->ptr[i], field));
    }
    std::free(list->ptr);
    std::free(list);
    return result;
}

Json takeMessage(wire_Message *m)
{
    if (m == nullptr) {
        reject("message", "null pointer");
    }
    if (!release(m, AllocationKind::message)) {
        reject("message", "not a wire_Message from new_box_autoadd_message_0");
    }
    Json slots = Json::array();
    slots.push_back(takeText(m->id, "id"));
    slots.push_back(takeOptionalText(m->remote_id, "remoteId"));
    slots.push_back(takeText(m->sender_id, "senderId"));
    slots.push_back(takeOptionalText(m->receiver_id, "receiverId"));
    slots.push_back(m->is_bot);
    slots.push_back(takeOptionalText(m->bot_type, "botType"));
    slots.push_back(m->is_mention_all);
    slots.push_back(mentions(m->mentions));
    slots.push_back(takeOptionalText(m->area_id, "areaId"));
    slots.push_back(takeText(m->channel_id, "channelId"));
    slots.push_back(takeText(m->message_type, "messageType"));
    slots.push_back(takeOptionalText(m->status, "status"));
    slots.push_back(reactions(m->reactions));
    slots.push_back(m->timestamp);

    Json text = nullptr;
    if (auto *p = takePart(m->text_message, AllocationKind::textPart, "textMessage")) {
        text = Json::array({takeOptionalText(p->extra, "textMessage.extra"), takeText(p->content, "textMessage.content")});
        std::free(p);
    }
    Json image = nullptr;
    if (auto *p = takePart(m->image_message, AllocationKind::imagePart, "imageMessage")) {
        image = Json::array({takeOptionalText(p->extra, "imageMessage.extra"), p->animated,
                             takeText(p->file_name, "imageMessage.fileName"), attachment(p->thumbnail, "thumbnail"),
                             attachment(p->original, "original")});
        std::free(p);
    }
    Json video = nullptr;
    if (auto *p = takePart(m->video_message, AllocationKind::videoPart, "videoMessage")) {
        video = Json::array({takeOptionalText(p->extra, "videoMessage.extra"), p->extra_number,
                             takeText(p->file_name, "videoMessage.fileName"), attachment(p->cover, "cover"),
                             attachment(p->video, "video")});
        std::free(p);
    }
    Json sticker = nullptr;
    if (auto *p = takePart(m->sticker_message, AllocationKind::stickerPart, "stickerMessage")) {
        sticker = Json::array({takeOptionalText(p->extra, "stickerMessage.extra"),
                               takeText(p->sticker_id, "stickerMessage.stickerId"),
                               takeText(p->file_key, "stickerMessage.fileKey"),
                               takeOptionalText(p->local_path, "stickerMessage.localPath"), p->animated});
        std::free(p);
    }
    Json audio = nullptr;
    if (auto *p = takePart(m->audio_message, AllocationKind::audioPart, "audioMessage")) {
        audio = Json::array({takeOptionalText(p->extra, "audioMessage.extra"), p->extra_number,
                             takeText(p->file_name, "audioMessage.fileName"), attachment(p->attachment, "attachment")});
        std::free(p);
    }
    Json file = nullptr;
    if (auto *p = takePart(m->file_message, AllocationKind::filePart, "fileMessage")) {
        file = Json::array({takeOptionalText(p->extra, "fileMessage.extra"), takeText(p->file_name, "fileMessage.fileName"),
                            attachment(p->attachment, "attachment")});
        std::free(p);
    }
    Json invite = nullptr;
    if (auto *p = takePart(m->invite_message, AllocationKind::invitePart, "inviteMessage")) {
        invite = Json::array({takeOptionalText(p->extra, "inviteMessage.extra"),
                              takeText(p->invitation_token, "inviteMessage.invitationToken"),
                              takeOptionalText(p->extra_text1, "inviteMessage.extraText1"),
                              takeOptionalText(p->extra_text2, "inviteMessage.extraText2"), area(p->area)});
        std::free(p);
    }
    for (Json *part : {&text, &image, &video, &sticker, &audio, &file, &invite}) {
        slots.push_back(std::move(*part));
    }
    slots.push_back(takeStringList(m->style_tags, "styleTags"));
    slots.push_back(takeOptionalText(m->referenced_id, "referencedId"));
    slots.push_back(takeOptionalText(m->extra, "extra"));
    std::free(m);

    // Exactly the part that the type names must be present, and no other.
    static const char *const kTypes[] = {"TEXT", "IMAGE", "VIDEO", "STICKER", "AUDIO", "FILE", "INVITE"};
    const std::string type = slots[10].get<std::string>();
    int present = 0;
    int matching = -1;
    for (int i = 0; i < 7; ++i) {
        if (!slots[14 + i].is_null()) {
            ++present;
        }
        if (type == kTypes[i]) {
            matching = i;
        }
    }
    if (matching < 0) {
        reject("messageType", "unknown message type");
    }
    if (present != 1 || slots[14 + matching].is_null()) {
        reject("message", "exactly the kind part named by messageType must be set");
    }
    return slots;
}

} // namespace corvane_lib
