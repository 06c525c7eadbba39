#include "data/sdk/im/corvane_wire.h"

namespace zeph {
namespace {

const char *const kSymbolNames[] = {
    "wire_init",
    "wire_start_connect",
    "wire_set_login_info",
    "wire_set_server_address",
    "wire_socket_logout",
    "wire_set_last_read_message_id",
    "wire_get_unread_message_count",
    "wire_init_channel_read_message",
    "wire_get_area_unread_message_count",
    "wire_send_message",
    "wire_recall_message",
    "wire_delete_message",
    "wire_get_latest_message_list",
    "wire_get_before_message_list",
    "wire_get_after_message_list",
    "wire_get_messages_between_ids",
    "wire_get_message_by_id",
    "wire_check_latest_message",
    "wire_set_sandbox_path",
    "wire_download_message_attachment",
    "wire_check_attachment_exists",
    "wire_fetch_sticker",
    "wire_cancel_upload",
    "wire_cancel_download",
    "wire_send_ack",
    "wire_get_session_list",
    "wire_init_channel_list",
    "wire_close_session_voice",
    "wire_add_session",
    "wire_remove_session",
    "wire_enter_session",
    "wire_create_log_stream",
    "wire_create_message_status_changed",
    "wire_create_message_coming",
    "wire_create_message_list_changed",
    "wire_create_attachment_status_changed",
    "wire_create_base_stream",
    "wire_create_toast_stream",
    "wire_create_sticker_change_stream",
    "wire_create_state_change_stream",
    "wire_create_area_message_coming",
    "wire_create_data_base_status_change_stream",
    "wire_create_session_list_changed",
    "wire_create_play_session_sound",
    "wire_create_session_ready",
    "wire_create_top_message_state_changed_stream",
    "wire_create_message_unread_changed_stream",
    "wire_create_error_stream",
    "wire_create_message_track_stream",
    "wire_get_connecting_network_time",
    "wire_get_connected_network_time",
    "wire_handle_socket_reconnect",
    "wire_get_area_mention_unread_count_from_remote",
    "wire_get_area_mention_unread_count_from_local",
    "wire_get_single_area_mention_unread_count_from_remote",
    "wire_get_channel_mention_unread_count_by_area_from_remote",
    "wire_get_channel_mention_unread_count_by_area_from_local",
    "wire_get_channel_mention_unread_count_by_channel_from_local",
    "wire_get_top_message_list",
    "wire_toggle_top_message",
    "wire_toggle_top_message_bar",
    "wire_is_top_message_bar_enabled",
    "wire_set_reaction",
    "wire_get_reaction_reply_persons",
    "wire_fetch_bulk_referenced_messages",
    "wire_process_websocket_event",
    "wire_process_websocket_reconnection",
    "new_StringList_0",
    "new_box_autoadd_area_0",
    "new_box_autoadd_attachment_0",
    "new_box_autoadd_audio_message_0",
    "new_box_autoadd_bool_0",
    "new_box_autoadd_file_message_0",
    "new_box_autoadd_i16_0",
    "new_box_autoadd_i64_0",
    "new_box_autoadd_image_message_0",
    "new_box_autoadd_invite_message_0",
    "new_box_autoadd_message_0",
    "new_box_autoadd_sticker_message_0",
    "new_box_autoadd_text_message_0",
    "new_box_autoadd_u64_0",
    "new_box_autoadd_video_message_0",
    "new_list_mention_0",
    "new_list_reaction_0",
    "new_uint_8_list_0",
    "corvane_store_post_object",
};

static_assert(std::size(kSymbolNames) == CorvaneWire::kSymbolCount);

} // namespace

CorvaneWire::CorvaneWire(SymbolLookup lookup) : m_lookup(std::move(lookup)) {}

void *CorvaneWire::resolve(int index)
{
    void *&slot = m_resolved[size_t(index)];
    if (slot == nullptr) {
        void *symbol = m_lookup ? m_lookup(kSymbolNames[index]) : nullptr;
        if (symbol == nullptr) {
            throw BridgeError(QStringLiteral("failed to look up symbol '%1' in the engine library")
                                  .arg(QLatin1String(kSymbolNames[index])));
        }
        slot = symbol;
    }
    return slot;
}


void CorvaneWire::wire_init(int64_t port, bool enableLog)
{
    call<void(int64_t, bool)>(0, port, enableLog);
}

void CorvaneWire::wire_start_connect(int64_t port, bool enable)
{
    call<void(int64_t, bool)>(1, port, enable);
}

void CorvaneWire::wire_set_login_info(int64_t port, wire_uint_8_list *deviceId, wire_uint_8_list *person, wire_uint_8_list *signature)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, wire_uint_8_list *)>(2, port, deviceId, person, signature);
}

void CorvaneWire::wire_set_server_address(int64_t port, wire_uint_8_list *goServerAddress, wire_uint_8_list *socketServerAddress)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *)>(3, port, goServerAddress, socketServerAddress);
}

void CorvaneWire::wire_socket_logout(int64_t port, bool enable)
{
    call<void(int64_t, bool)>(4, port, enable);
}

void CorvaneWire::wire_set_last_read_message_id(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *areaId)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *)>(5, port, messageId, areaId);
}

void CorvaneWire::wire_get_unread_message_count(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *channelId)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *)>(6, port, areaId, channelId);
}

void CorvaneWire::wire_init_channel_read_message(int64_t port, wire_uint_8_list *areaId)
{
    call<void(int64_t, wire_uint_8_list *)>(7, port, areaId);
}

void CorvaneWire::wire_get_area_unread_message_count(int64_t port, wire_uint_8_list *areaId)
{
    call<void(int64_t, wire_uint_8_list *)>(8, port, areaId);
}

void CorvaneWire::wire_send_message(int64_t port, wire_Message *message, wire_uint_8_list *optReferencedId)
{
    call<void(int64_t, wire_Message *, wire_uint_8_list *)>(9, port, message, optReferencedId);
}

void CorvaneWire::wire_recall_message(int64_t port, wire_uint_8_list *id)
{
    call<void(int64_t, wire_uint_8_list *)>(10, port, id);
}

void CorvaneWire::wire_delete_message(int64_t port, wire_uint_8_list *id)
{
    call<void(int64_t, wire_uint_8_list *)>(11, port, id);
}

void CorvaneWire::wire_get_latest_message_list(int64_t port, wire_uint_8_list *channel, uintptr_t size, wire_uint_8_list *areaId)
{
    call<void(int64_t, wire_uint_8_list *, uintptr_t, wire_uint_8_list *)>(12, port, channel, size, areaId);
}

void CorvaneWire::wire_get_before_message_list(int64_t port, wire_uint_8_list *channel, wire_uint_8_list *id, uintptr_t size, wire_uint_8_list *areaId)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, uintptr_t, wire_uint_8_list *)>(13, port, channel, id, size, areaId);
}

void CorvaneWire::wire_get_after_message_list(int64_t port, wire_uint_8_list *channel, wire_uint_8_list *id, int32_t size, wire_uint_8_list *areaId)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, int32_t, wire_uint_8_list *)>(14, port, channel, id, size, areaId);
}

void CorvaneWire::wire_get_messages_between_ids(int64_t port, wire_uint_8_list *channelId, wire_uint_8_list *startMessageId, wire_uint_8_list *endMessageId)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, wire_uint_8_list *)>(15, port, channelId, startMessageId, endMessageId);
}

void CorvaneWire::wire_get_message_by_id(int64_t port, wire_uint_8_list *id)
{
    call<void(int64_t, wire_uint_8_list *)>(16, port, id);
}

void CorvaneWire::wire_check_latest_message(int64_t port, wire_uint_8_list *sessionId, wire_uint_8_list *messageId)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *)>(17, port, sessionId, messageId);
}

void CorvaneWire::wire_set_sandbox_path(int64_t port, wire_uint_8_list *path)
{
    call<void(int64_t, wire_uint_8_list *)>(18, port, path);
}

void CorvaneWire::wire_download_message_attachment(int64_t port, wire_uint_8_list *id, wire_uint_8_list *attachmentType, wire_uint_8_list *savePath, wire_uint_8_list *imageParam)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, wire_uint_8_list *, wire_uint_8_list *)>(19, port, id, attachmentType, savePath, imageParam);
}

void CorvaneWire::wire_check_attachment_exists(int64_t port, wire_uint_8_list *id, wire_uint_8_list *attachmentType)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *)>(20, port, id, attachmentType);
}

void CorvaneWire::wire_fetch_sticker(int64_t port, wire_uint_8_list *msgId, wire_uint_8_list *stickerId, wire_uint_8_list *fileKey, bool animated)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, wire_uint_8_list *, bool)>(21, port, msgId, stickerId, fileKey, animated);
}

void CorvaneWire::wire_cancel_upload(int64_t port, wire_uint_8_list *messageId)
{
    call<void(int64_t, wire_uint_8_list *)>(22, port, messageId);
}

void CorvaneWire::wire_cancel_download(int64_t port, wire_uint_8_list *messageId)
{
    call<void(int64_t, wire_uint_8_list *)>(23, port, messageId);
}

void CorvaneWire::wire_send_ack(int64_t port, wire_uint_8_list *ackId, bool result)
{
    call<void(int64_t, wire_uint_8_list *, bool)>(24, port, ackId, result);
}

void CorvaneWire::wire_get_session_list(int64_t port)
{
    call<void(int64_t)>(25, port);
}

void CorvaneWire::wire_init_channel_list(int64_t port, wire_uint_8_list *areaId)
{
    call<void(int64_t, wire_uint_8_list *)>(26, port, areaId);
}

void CorvaneWire::wire_close_session_voice(int64_t port, wire_uint_8_list *target, bool mute)
{
    call<void(int64_t, wire_uint_8_list *, bool)>(27, port, target, mute);
}

void CorvaneWire::wire_add_session(int64_t port, wire_uint_8_list *target)
{
    call<void(int64_t, wire_uint_8_list *)>(28, port, target);
}

void CorvaneWire::wire_remove_session(int64_t port, wire_uint_8_list *target)
{
    call<void(int64_t, wire_uint_8_list *)>(29, port, target);
}

void CorvaneWire::wire_enter_session(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *sessionId)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *)>(30, port, areaId, sessionId);
}

void CorvaneWire::wire_create_log_stream(int64_t port)
{
    call<void(int64_t)>(31, port);
}

void CorvaneWire::wire_create_message_status_changed(int64_t port)
{
    call<void(int64_t)>(32, port);
}

void CorvaneWire::wire_create_message_coming(int64_t port)
{
    call<void(int64_t)>(33, port);
}

void CorvaneWire::wire_create_message_list_changed(int64_t port)
{
    call<void(int64_t)>(34, port);
}

void CorvaneWire::wire_create_attachment_status_changed(int64_t port)
{
    call<void(int64_t)>(35, port);
}

void CorvaneWire::wire_create_base_stream(int64_t port)
{
    call<void(int64_t)>(36, port);
}

void CorvaneWire::wire_create_toast_stream(int64_t port)
{
    call<void(int64_t)>(37, port);
}

void CorvaneWire::wire_create_sticker_change_stream(int64_t port)
{
    call<void(int64_t)>(38, port);
}

void CorvaneWire::wire_create_state_change_stream(int64_t port)
{
    call<void(int64_t)>(39, port);
}

void CorvaneWire::wire_create_area_message_coming(int64_t port)
{
    call<void(int64_t)>(40, port);
}

void CorvaneWire::wire_create_data_base_status_change_stream(int64_t port)
{
    call<void(int64_t)>(41, port);
}

void CorvaneWire::wire_create_session_list_changed(int64_t port)
{
    call<void(int64_t)>(42, port);
}

void CorvaneWire::wire_create_play_session_sound(int64_t port)
{
    call<void(int64_t)>(43, port);
}

void CorvaneWire::wire_create_session_ready(int64_t port)
{
    call<void(int64_t)>(44, port);
}

void CorvaneWire::wire_create_top_message_state_changed_stream(int64_t port)
{
    call<void(int64_t)>(45, port);
}

void CorvaneWire::wire_create_message_unread_changed_stream(int64_t port)
{
    call<void(int64_t)>(46, port);
}

void CorvaneWire::wire_create_error_stream(int64_t port)
{
    call<void(int64_t)>(47, port);
}

void CorvaneWire::wire_create_message_track_stream(int64_t port)
{
    call<void(int64_t)>(48, port);
}

void CorvaneWire::wire_get_connecting_network_time(int64_t port)
{
    call<void(int64_t)>(49, port);
}

void CorvaneWire::wire_get_connected_network_time(int64_t port)
{
    call<void(int64_t)>(50, port);
}

void CorvaneWire::wire_handle_socket_reconnect(int64_t port)
{
    call<void(int64_t)>(51, port);
}

void CorvaneWire::wire_get_area_mention_unread_count_from_remote(int64_t port)
{
    call<void(int64_t)>(52, port);
}

void CorvaneWire::wire_get_area_mention_unread_count_from_local(int64_t port)
{
    call<void(int64_t)>(53, port);
}

void CorvaneWire::wire_get_single_area_mention_unread_count_from_remote(int64_t port, wire_uint_8_list *area)
{
    call<void(int64_t, wire_uint_8_list *)>(54, port, area);
}

void CorvaneWire::wire_get_channel_mention_unread_count_by_area_from_remote(int64_t port, wire_uint_8_list *area)
{
    call<void(int64_t, wire_uint_8_list *)>(55, port, area);
}

void CorvaneWire::wire_get_channel_mention_unread_count_by_area_from_local(int64_t port, wire_uint_8_list *area)
{
    call<void(int64_t, wire_uint_8_list *)>(56, port, area);
}

void CorvaneWire::wire_get_channel_mention_unread_count_by_channel_from_local(int64_t port, wire_uint_8_list *channel)
{
    call<void(int64_t, wire_uint_8_list *)>(57, port, channel);
}

void CorvaneWire::wire_get_top_message_list(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *sessionId)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *)>(58, port, areaId, sessionId);
}

void CorvaneWire::wire_toggle_top_message(int64_t port, wire_uint_8_list *messageId, bool isTop)
{
    call<void(int64_t, wire_uint_8_list *, bool)>(59, port, messageId, isTop);
}

void CorvaneWire::wire_toggle_top_message_bar(int64_t port, wire_uint_8_list *sessionId, bool isEnabled)
{
    call<void(int64_t, wire_uint_8_list *, bool)>(60, port, sessionId, isEnabled);
}

void CorvaneWire::wire_is_top_message_bar_enabled(int64_t port, wire_uint_8_list *sessionId)
{
    call<void(int64_t, wire_uint_8_list *)>(61, port, sessionId);
}

void CorvaneWire::wire_set_reaction(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *emoji, bool isReply)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, bool)>(62, port, messageId, emoji, isReply);
}

void CorvaneWire::wire_get_reaction_reply_persons(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *emoji, int32_t page, int32_t pageSize)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, int32_t, int32_t)>(63, port, messageId, emoji, page, pageSize);
}

void CorvaneWire::wire_fetch_bulk_referenced_messages(int64_t port, wire_uint_8_list *optAreaId, wire_uint_8_list *channelId, wire_StringList *clientMessageIds)
{
    call<void(int64_t, wire_uint_8_list *, wire_uint_8_list *, wire_StringList *)>(64, port, optAreaId, channelId, clientMessageIds);
}

void CorvaneWire::wire_process_websocket_event(int64_t port, uint8_t packageType, wire_uint_8_list *content)
{
    call<void(int64_t, uint8_t, wire_uint_8_list *)>(65, port, packageType, content);
}

void CorvaneWire::wire_process_websocket_reconnection(int64_t port, bool isReconnected)
{
    call<void(int64_t, bool)>(66, port, isReconnected);
}

wire_StringList *CorvaneWire::new_StringList_0(int32_t len)
{
    return call<wire_StringList *(int32_t)>(67, len);
}

wire_Area *CorvaneWire::new_box_autoadd_area_0()
{
    return call<wire_Area *()>(68);
}

wire_Attachment *CorvaneWire::new_box_autoadd_attachment_0()
{
    return call<wire_Attachment *()>(69);
}

wire_AudioMessage *CorvaneWire::new_box_autoadd_audio_message_0()
{
    return call<wire_AudioMessage *()>(70);
}

bool *CorvaneWire::new_box_autoadd_bool_0(bool value)
{
    return call<bool *(bool)>(71, value);
}

wire_FileMessage *CorvaneWire::new_box_autoadd_file_message_0()
{
    return call<wire_FileMessage *()>(72);
}

int16_t *CorvaneWire::new_box_autoadd_i16_0(int16_t value)
{
    return call<int16_t *(int16_t)>(73, value);
}

int64_t *CorvaneWire::new_box_autoadd_i64_0(int64_t value)
{
    return call<int64_t *(int64_t)>(74, value);
}

wire_ImageMessage *CorvaneWire::new_box_autoadd_image_message_0()
{
    return call<wire_ImageMessage *()>(75);
}

wire_InviteMessage *CorvaneWire::new_box_autoadd_invite_message_0()
{
    return call<wire_InviteMessage *()>(76);
}

wire_Message *CorvaneWire::new_box_autoadd_message_0()
{
    return call<wire_Message *()>(77);
}

wire_StickerMessage *CorvaneWire::new_box_autoadd_sticker_message_0()
{
    return call<wire_StickerMessage *()>(78);
}

wire_TextMessage *CorvaneWire::new_box_autoadd_text_message_0()
{
    return call<wire_TextMessage *()>(79);
}

uint64_t *CorvaneWire::new_box_autoadd_u64_0(uint64_t value)
{
    return call<uint64_t *(uint64_t)>(80, value);
}

wire_VideoMessage *CorvaneWire::new_box_autoadd_video_message_0()
{
    return call<wire_VideoMessage *()>(81);
}

wire_list_mention *CorvaneWire::new_list_mention_0(int32_t len)
{
    return call<wire_list_mention *(int32_t)>(82, len);
}

wire_list_reaction *CorvaneWire::new_list_reaction_0(int32_t len)
{
    return call<wire_list_reaction *(int32_t)>(83, len);
}

wire_uint_8_list *CorvaneWire::new_uint_8_list_0(int32_t len)
{
    return call<wire_uint_8_list *(int32_t)>(84, len);
}

void CorvaneWire::store_post_object(PostObjectFn post)
{
    call<void(PostObjectFn)>(85, post);
}

} // namespace zeph
