// The exported C entry points: operations, allocators, the post-object hook and the
// test control entry. Entry points only copy their arguments out of caller memory, free it
// and queue the work; answers are posted later from the engine thread.

#include "arguments.h"
#include "engine.h"

#include <cstdlib>
#include <cstring>
#include <string>

#define CORVANE_API extern "C" __attribute__((visibility("default")))

using corvane_lib::AllocationKind;
using corvane_lib::Engine;
using corvane_lib::Json;
using corvane_lib::takeMessage;
using corvane_lib::takeOptionalText;
using corvane_lib::takeStringList;
using corvane_lib::takeText;

namespace {

template <class Decode>
void dispatch(int64_t port, const char *operation, Decode decode)
{
    Json args;
    try {
        args = decode();
    } catch (const corvane_lib::InvalidArgument &invalid) {
        Engine::instance().rejectCall(port, operation, invalid.what());
        return;
    }
    Engine::instance().call(port, operation, std::move(args));
}

template <class T>
T *allocate(AllocationKind kind)
{
    auto *object = static_cast<T *>(std::calloc(1, sizeof(T)));
    corvane_lib::rememberAllocation(object, kind);
    return object;
}

template <class T>
T *allocateBox(AllocationKind kind, T value)
{
    T *box = allocate<T>(kind);
    *box = value;
    return box;
}

template <class List, class Element>
List *allocateList(AllocationKind kind, int32_t count)
{
    List *list = allocate<List>(kind);
    const int32_t length = count < 0 ? 0 : count;
    list->ptr = static_cast<Element *>(std::calloc(static_cast<size_t>(length) + 1, sizeof(Element)));
    list->len = length;
    return list;
}

} // namespace

CORVANE_API void corvane_store_post_object(corvane_post_object_fn post)
{
    Engine::instance().setPostObject(post);
}

CORVANE_API wire_uint_8_list *new_uint_8_list_0(int32_t len)
{
    return allocateList<wire_uint_8_list, uint8_t>(AllocationKind::bytes, len);
}

CORVANE_API wire_StringList *new_StringList_0(int32_t len)
{
    return allocateList<wire_StringList, wire_uint_8_list *>(AllocationKind::stringList, len);
}

CORVANE_API wire_list_mention *new_list_mention_0(int32_t len)
{
    return allocateList<wire_list_mention, wire_Mention>(AllocationKind::mentionList, len);
}

CORVANE_API wire_list_reaction *new_list_reaction_0(int32_t len)
{
    return allocateList<wire_list_reaction, wire_Reaction>(AllocationKind::reactionList, len);
}

CORVANE_API wire_Area *new_box_autoadd_area_0() { return allocate<wire_Area>(AllocationKind::area); }
CORVANE_API wire_Attachment *new_box_autoadd_attachment_0() { return allocate<wire_Attachment>(AllocationKind::attachment); }
CORVANE_API wire_AudioMessage *new_box_autoadd_audio_message_0() { return allocate<wire_AudioMessage>(AllocationKind::audioPart); }
CORVANE_API bool *new_box_autoadd_bool_0(bool value) { return allocateBox<bool>(AllocationKind::boxBool, value); }
CORVANE_API wire_FileMessage *new_box_autoadd_file_message_0() { return allocate<wire_FileMessage>(AllocationKind::filePart); }
CORVANE_API int16_t *new_box_autoadd_i16_0(int16_t value) { return allocateBox<int16_t>(AllocationKind::boxI16, value); }
CORVANE_API int64_t *new_box_autoadd_i64_0(int64_t value) { return allocateBox<int64_t>(AllocationKind::boxI64, value); }
CORVANE_API wire_ImageMessage *new_box_autoadd_image_message_0() { return allocate<wire_ImageMessage>(AllocationKind::imagePart); }
CORVANE_API wire_InviteMessage *new_box_autoadd_invite_message_0() { return allocate<wire_InviteMessage>(AllocationKind::invitePart); }
CORVANE_API wire_Message *new_box_autoadd_message_0() { return allocate<wire_Message>(AllocationKind::message); }
CORVANE_API wire_StickerMessage *new_box_autoadd_sticker_message_0() { return allocate<wire_StickerMessage>(AllocationKind::stickerPart); }
CORVANE_API wire_TextMessage *new_box_autoadd_text_message_0() { return allocate<wire_TextMessage>(AllocationKind::textPart); }
CORVANE_API uint64_t *new_box_autoadd_u64_0(uint64_t value) { return allocateBox<uint64_t>(AllocationKind::boxU64, value); }
CORVANE_API wire_VideoMessage *new_box_autoadd_video_message_0() { return allocate<wire_VideoMessage>(AllocationKind::videoPart); }

#ifdef CORVANE_TEST_CONTROL
// TEST ONLY (built with CORVANE_TEST_CONTROL): drives the engine from tests. `command` is a
// JSON object {"op": ...}; the JSON answer is written to `out` (NUL-terminated, cut to
// `capacity`); returns the answer's full length, or -1 for a bad command. Commands:
// reset; calls (every call with its decoded arguments); reads {clear} (calls of read operations
// per operation since the last reset or clearing; `clear` starts counting again); script {operation, reply} (the next
// call of that operation answers with `reply` as posted, e.g. [1,"boom"], [3,"x"], [7]);
// delay {operation, ms}; emit {stream, payload | payloads, delayMs} (success events);
// post {stream, reply | payloads} (raw replies, e.g. [2] to close); listeners {stream};
// seed {messages: [24-slot messages]} (gives the stored ids); failSends {value} (sends end in
// SendFail with a toast).
CORVANE_API int64_t corvane_test_control(const char *command, char *out, int64_t capacity)
{
    std::string answer;
    try {
        answer = Engine::instance().control(Json::parse(command == nullptr ? "" : command)).dump();
    } catch (const std::exception &error) {
        answer = Json{{"error", error.what()}}.dump();
        if (out != nullptr && capacity > 0) {
            std::strncpy(out, answer.c_str(), static_cast<size_t>(capacity - 1));
            out[capacity - 1] = '\0';
        }
        return -1;
    }
    if (out != nullptr && capacity > 0) {
        std::strncpy(out, answer.c_str(), static_cast<size_t>(capacity - 1));
        out[capacity - 1] = '\0';
    }
    return static_cast<int64_t>(answer.size());
}
#endif

CORVANE_API void wire_init(int64_t port, bool enableLog)
{
    dispatch(port, "init", [&] { return Json::array({enableLog}); });
}

CORVANE_API void wire_start_connect(int64_t port, bool enable)
{
    dispatch(port, "start_connect", [&] { return Json::array({enable}); });
}

CORVANE_API void wire_set_login_info(int64_t port, wire_uint_8_list *deviceId, wire_uint_8_list *person, wire_uint_8_list *signature)
{
    dispatch(port, "set_login_info", [&] { return Json::array({takeText(deviceId, "deviceId"), takeText(person, "person"), takeText(signature, "signature")}); });
}

CORVANE_API void wire_set_server_address(int64_t port, wire_uint_8_list *goServerAddress, wire_uint_8_list *socketServerAddress)
{
    dispatch(port, "set_server_address", [&] { return Json::array({takeText(goServerAddress, "goServerAddress"), takeText(socketServerAddress, "socketServerAddress")}); });
}

CORVANE_API void wire_socket_logout(int64_t port, bool enable)
{
    dispatch(port, "socket_logout", [&] { return Json::array({enable}); });
}

CORVANE_API void wire_set_last_read_message_id(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *areaId)
{
    dispatch(port, "set_last_read_message_id", [&] { return Json::array({takeText(messageId, "messageId"), takeOptionalText(areaId, "areaId")}); });
}

CORVANE_API void wire_get_unread_message_count(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *channelId)
{
    dispatch(port, "get_unread_message_count", [&] { return Json::array({takeOptionalText(areaId, "areaId"), takeText(channelId, "channelId")}); });
}

CORVANE_API void wire_init_channel_read_message(int64_t port, wire_uint_8_list *areaId)
{
    dispatch(port, "init_channel_read_message", [&] { return Json::array({takeOptionalText(areaId, "areaId")}); });
}

CORVANE_API void wire_get_area_unread_message_count(int64_t port, wire_uint_8_list *areaId)
{
    dispatch(port, "get_area_unread_message_count", [&] { return Json::array({takeText(areaId, "areaId")}); });
}

CORVANE_API void wire_send_message(int64_t port, wire_Message *message, wire_uint_8_list *optReferencedId)
{
    dispatch(port, "send_message", [&] { return Json::array({takeMessage(message), takeOptionalText(optReferencedId, "optReferencedId")}); });
}

CORVANE_API void wire_recall_message(int64_t port, wire_uint_8_list *id)
{
    dispatch(port, "recall_message", [&] { return Json::array({takeText(id, "id")}); });
}

CORVANE_API void wire_delete_message(int64_t port, wire_uint_8_list *id)
{
    dispatch(port, "delete_message", [&] { return Json::array({takeText(id, "id")}); });
}

CORVANE_API void wire_get_latest_message_list(int64_t port, wire_uint_8_list *channel, uintptr_t size, wire_uint_8_list *areaId)
{
    dispatch(port, "get_latest_message_list", [&] { return Json::array({takeText(channel, "channel"), static_cast<uint64_t>(size), takeOptionalText(areaId, "areaId")}); });
}

CORVANE_API void wire_get_before_message_list(int64_t port, wire_uint_8_list *channel, wire_uint_8_list *id, uintptr_t size, wire_uint_8_list *areaId)
{
    dispatch(port, "get_before_message_list", [&] { return Json::array({takeText(channel, "channel"), takeText(id, "id"), static_cast<uint64_t>(size), takeOptionalText(areaId, "areaId")}); });
}

CORVANE_API void wire_get_after_message_list(int64_t port, wire_uint_8_list *channel, wire_uint_8_list *id, int32_t size, wire_uint_8_list *areaId)
{
    dispatch(port, "get_after_message_list", [&] { return Json::array({takeText(channel, "channel"), takeText(id, "id"), size, takeOptionalText(areaId, "areaId")}); });
}

CORVANE_API void wire_get_messages_between_ids(int64_t port, wire_uint_8_list *channelId, wire_uint_8_list *startMessageId, wire_uint_8_list *endMessageId)
{
    dispatch(port, "get_messages_between_ids", [&] { return Json::array({takeText(channelId, "channelId"), takeText(startMessageId, "startMessageId"), takeText(endMessageId, "endMessageId")}); });
}

CORVANE_API void wire_get_message_by_id(int64_t port, wire_uint_8_list *id)
{
    dispatch(port, "get_message_by_id", [&] { return Json::array({takeText(id, "id")}); });
}

CORVANE_API void wire_check_latest_message(int64_t port, wire_uint_8_list *sessionId, wire_uint_8_list *messageId)
{
    dispatch(port, "check_latest_message", [&] { return Json::array({takeText(sessionId, "sessionId"), takeText(messageId, "messageId")}); });
}

CORVANE_API void wire_set_sandbox_path(int64_t port, wire_uint_8_list *path)
{
    dispatch(port, "set_sandbox_path", [&] { return Json::array({takeText(path, "path")}); });
}

CORVANE_API void wire_download_message_attachment(int64_t port, wire_uint_8_list *id, wire_uint_8_list *attachmentType, wire_uint_8_list *savePath, wire_uint_8_list *imageParam)
{
    dispatch(port, "download_message_attachment", [&] { return Json::array({takeText(id, "id"), takeText(attachmentType, "attachmentType"), takeOptionalText(savePath, "savePath"), takeOptionalText(imageParam, "imageParam")}); });
}

CORVANE_API void wire_check_attachment_exists(int64_t port, wire_uint_8_list *id, wire_uint_8_list *attachmentType)
{
    dispatch(port, "check_attachment_exists", [&] { return Json::array({takeText(id, "id"), takeText(attachmentType, "attachmentType")}); });
}

CORVANE_API void wire_fetch_sticker(int64_t port, wire_uint_8_list *msgId, wire_uint_8_list *stickerId, wire_uint_8_list *fileKey, bool animated)
{
    dispatch(port, "fetch_sticker", [&] { return Json::array({takeOptionalText(msgId, "msgId"), takeText(stickerId, "stickerId"), takeText(fileKey, "fileKey"), animated}); });
}

CORVANE_API void wire_cancel_upload(int64_t port, wire_uint_8_list *messageId)
{
    dispatch(port, "cancel_upload", [&] { return Json::array({takeText(messageId, "messageId")}); });
}

CORVANE_API void wire_cancel_download(int64_t port, wire_uint_8_list *messageId)
{
    dispatch(port, "cancel_download", [&] { return Json::array({takeText(messageId, "messageId")}); });
}

CORVANE_API void wire_send_ack(int64_t port, wire_uint_8_list *ackId, bool result)
{
    dispatch(port, "send_ack", [&] { return Json::array({takeText(ackId, "ackId"), result}); });
}

CORVANE_API void wire_get_session_list(int64_t port)
{
    dispatch(port, "get_session_list", [&] { return Json::array({}); });
}

CORVANE_API void wire_init_channel_list(int64_t port, wire_uint_8_list *areaId)
{
    dispatch(port, "init_channel_list", [&] { return Json::array({takeText(areaId, "areaId")}); });
}

CORVANE_API void wire_close_session_voice(int64_t port, wire_uint_8_list *target, bool mute)
{
    dispatch(port, "close_session_voice", [&] { return Json::array({takeText(target, "target"), mute}); });
}

CORVANE_API void wire_add_session(int64_t port, wire_uint_8_list *target)
{
    dispatch(port, "add_session", [&] { return Json::array({takeText(target, "target")}); });
}

CORVANE_API void wire_remove_session(int64_t port, wire_uint_8_list *target)
{
    dispatch(port, "remove_session", [&] { return Json::array({takeText(target, "target")}); });
}

CORVANE_API void wire_enter_session(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *sessionId)
{
    dispatch(port, "enter_session", [&] { return Json::array({takeOptionalText(areaId, "areaId"), takeText(sessionId, "sessionId")}); });
}

CORVANE_API void wire_create_log_stream(int64_t port)
{
    dispatch(port, "create_log_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_message_status_changed(int64_t port)
{
    dispatch(port, "create_message_status_changed", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_message_coming(int64_t port)
{
    dispatch(port, "create_message_coming", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_message_list_changed(int64_t port)
{
    dispatch(port, "create_message_list_changed", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_attachment_status_changed(int64_t port)
{
    dispatch(port, "create_attachment_status_changed", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_base_stream(int64_t port)
{
    dispatch(port, "create_base_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_toast_stream(int64_t port)
{
    dispatch(port, "create_toast_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_sticker_change_stream(int64_t port)
{
    dispatch(port, "create_sticker_change_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_state_change_stream(int64_t port)
{
    dispatch(port, "create_state_change_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_area_message_coming(int64_t port)
{
    dispatch(port, "create_area_message_coming", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_data_base_status_change_stream(int64_t port)
{
    dispatch(port, "create_data_base_status_change_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_session_list_changed(int64_t port)
{
    dispatch(port, "create_session_list_changed", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_play_session_sound(int64_t port)
{
    dispatch(port, "create_play_session_sound", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_session_ready(int64_t port)
{
    dispatch(port, "create_session_ready", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_top_message_state_changed_stream(int64_t port)
{
    dispatch(port, "create_top_message_state_changed_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_message_unread_changed_stream(int64_t port)
{
    dispatch(port, "create_message_unread_changed_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_error_stream(int64_t port)
{
    dispatch(port, "create_error_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_create_message_track_stream(int64_t port)
{
    dispatch(port, "create_message_track_stream", [&] { return Json::array({}); });
}

CORVANE_API void wire_get_connecting_network_time(int64_t port)
{
    dispatch(port, "get_connecting_network_time", [&] { return Json::array({}); });
}

CORVANE_API void wire_get_connected_network_time(int64_t port)
{
    dispatch(port, "get_connected_network_time", [&] { return Json::array({}); });
}

CORVANE_API void wire_handle_socket_reconnect(int64_t port)
{
    dispatch(port, "handle_socket_reconnect", [&] { return Json::array({}); });
}

CORVANE_API void wire_get_area_mention_unread_count_from_remote(int64_t port)
{
    dispatch(port, "get_area_mention_unread_count_from_remote", [&] { return Json::array({}); });
}

CORVANE_API void wire_get_area_mention_unread_count_from_local(int64_t port)
{
    dispatch(port, "get_area_mention_unread_count_from_local", [&] { return Json::array({}); });
}

CORVANE_API void wire_get_single_area_mention_unread_count_from_remote(int64_t port, wire_uint_8_list *area)
{
    dispatch(port, "get_single_area_mention_unread_count_from_remote", [&] { return Json::array({takeText(area, "area")}); });
}

CORVANE_API void wire_get_channel_mention_unread_count_by_area_from_remote(int64_t port, wire_uint_8_list *area)
{
    dispatch(port, "get_channel_mention_unread_count_by_area_from_remote", [&] { return Json::array({takeText(area, "area")}); });
}

CORVANE_API void wire_get_channel_mention_unread_count_by_area_from_local(int64_t port, wire_uint_8_list *area)
{
    dispatch(port, "get_channel_mention_unread_count_by_area_from_local", [&] { return Json::array({takeText(area, "area")}); });
}

CORVANE_API void wire_get_channel_mention_unread_count_by_channel_from_local(int64_t port, wire_uint_8_list *channel)
{
    dispatch(port, "get_channel_mention_unread_count_by_channel_from_local", [&] { return Json::array({takeText(channel, "channel")}); });
}

CORVANE_API void wire_get_top_message_list(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *sessionId)
{
    dispatch(port, "get_top_message_list", [&] { return Json::array({takeText(areaId, "areaId"), takeText(sessionId, "sessionId")}); });
}

CORVANE_API void wire_toggle_top_message(int64_t port, wire_uint_8_list *messageId, bool isTop)
{
    dispatch(port, "toggle_top_message", [&] { return Json::array({takeText(messageId, "messageId"), isTop}); });
}

CORVANE_API void wire_toggle_top_message_bar(int64_t port, wire_uint_8_list *sessionId, bool isEnabled)
{
    dispatch(port, "toggle_top_message_bar", [&] { return Json::array({takeText(sessionId, "sessionId"), isEnabled}); });
}

CORVANE_API void wire_is_top_message_bar_enabled(int64_t port, wire_uint_8_list *sessionId)
{
    dispatch(port, "is_top_message_bar_enabled", [&] { return Json::array({takeText(sessionId, "sessionId")}); });
}

CORVANE_API void wire_set_reaction(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *emoji, bool isReply)
{
    dispatch(port, "set_reaction", [&] { return Json::array({takeText(messageId, "messageId"), takeText(emoji, "emoji"), isReply}); });
}

CORVANE_API void wire_get_reaction_reply_persons(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *emoji, int32_t page, int32_t pageSize)
{
    dispatch(port, "get_reaction_reply_persons", [&] { return Json::array({takeText(messageId, "messageId"), takeText(emoji, "emoji"), page, pageSize}); });
}

CORVANE_API void wire_fetch_bulk_referenced_messages(int64_t port, wire_uint_8_list *optAreaId, wire_uint_8_list *channelId, wire_StringList *clientMessageIds)
{
    dispatch(port, "fetch_bulk_referenced_messages", [&] { return Json::array({takeOptionalText(optAreaId, "optAreaId"), takeText(channelId, "channelId"), takeStringList(clientMessageIds, "clientMessageIds")}); });
}

CORVANE_API void wire_process_websocket_event(int64_t port, uint8_t packageType, wire_uint_8_list *content)
{
    dispatch(port, "process_websocket_event", [&] { return Json::array({static_cast<int>(packageType), takeText(content, "content")}); });
}

CORVANE_API void wire_process_websocket_reconnection(int64_t port, bool isReconnected)
{
    dispatch(port, "process_websocket_reconnection", [&] { return Json::array({isReconnected}); });
}
