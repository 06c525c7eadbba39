#pragma once

#include "data/sdk/im/bridge_runtime.h"
#include "data/sdk/im/wire_structs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace zeph {

/// The library's entry points, one method per exported symbol. Each symbol is looked up by
/// name on its first call and kept; a missing one throws BridgeError on every call and is
/// looked up again next time.
class CorvaneWire {
public:
    using SymbolLookup = std::function<void *(const char *name)>;
    static constexpr int kSymbolCount = 86;

    explicit CorvaneWire(SymbolLookup lookup);

    void wire_init(int64_t port, bool enableLog);
    void wire_start_connect(int64_t port, bool enable);
    void wire_set_login_info(int64_t port, wire_uint_8_list *deviceId, wire_uint_8_list *person, wire_uint_8_list *signature);
    void wire_set_server_address(int64_t port, wire_uint_8_list *goServerAddress, wire_uint_8_list *socketServerAddress);
    void wire_socket_logout(int64_t port, bool enable);
    void wire_set_last_read_message_id(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *areaId);
    void wire_get_unread_message_count(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *channelId);
    void wire_init_channel_read_message(int64_t port, wire_uint_8_list *areaId);
    void wire_get_area_unread_message_count(int64_t port, wire_uint_8_list *areaId);
    void wire_send_message(int64_t port, wire_Message *message, wire_uint_8_list *optReferencedId);
    void wire_recall_message(int64_t port, wire_uint_8_list *id);
    void wire_delete_message(int64_t port, wire_uint_8_list *id);
    void wire_get_latest_message_list(int64_t port, wire_uint_8_list *channel, uintptr_t size, wire_uint_8_list *areaId);
    void wire_get_before_message_list(int64_t port, wire_uint_8_list *channel, wire_uint_8_list *id, uintptr_t size, wire_uint_8_list *areaId);
    void wire_get_after_message_list(int64_t port, wire_uint_8_list *channel, wire_uint_8_list *id, int32_t size, wire_uint_8_list *areaId);
    void wire_get_messages_between_ids(int64_t port, wire_uint_8_list *channelId, wire_uint_8_list *startMessageId, wire_uint_8_list *endMessageId);
    void wire_get_message_by_id(int64_t port, wire_uint_8_list *id);
    void wire_check_latest_message(int64_t port, wire_uint_8_list *sessionId, wire_uint_8_list *messageId);
    void wire_set_sandbox_path(int64_t port, wire_uint_8_list *path);
    void wire_download_message_attachment(int64_t port, wire_uint_8_list *id, wire_uint_8_list *attachmentType, wire_uint_8_list *savePath, wire_uint_8_list *imageParam);
    void wire_check_attachment_exists(int64_t port, wire_uint_8_list *id, wire_uint_8_list *attachmentType);
    void wire_fetch_sticker(int64_t port, wire_uint_8_list *msgId, wire_uint_8_list *stickerId, wire_uint_8_list *fileKey, bool animated);
    void wire_cancel_upload(int64_t port, wire_uint_8_list *messageId);
    void wire_cancel_download(int64_t port, wire_uint_8_list *messageId);
    void wire_send_ack(int64_t port, wire_uint_8_list *ackId, bool result);
    void wire_get_session_list(int64_t port);
    void wire_init_channel_list(int64_t port, wire_uint_8_list *areaId);
    void wire_close_session_voice(int64_t port, wire_uint_8_list *target, bool mute);
    void wire_add_session(int64_t port, wire_uint_8_list *target);
    void wire_remove_session(int64_t port, wire_uint_8_list *target);
    void wire_enter_session(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *sessionId);
    void wire_create_log_stream(int64_t port);
    void wire_create_message_status_changed(int64_t port);
    void wire_create_message_coming(int64_t port);
    void wire_create_message_list_changed(int64_t port);
    void wire_create_attachment_status_changed(int64_t port);
    void wire_create_base_stream(int64_t port);
    void wire_create_toast_stream(int64_t port);
    void wire_create_sticker_change_stream(int64_t port);
    void wire_create_state_change_stream(int64_t port);
    void wire_create_area_message_coming(int64_t port);
    void wire_create_data_base_status_change_stream(int64_t port);
    void wire_create_session_list_changed(int64_t port);
    void wire_create_play_session_sound(int64_t port);
    void wire_create_session_ready(int64_t port);
    void wire_create_top_message_state_changed_stream(int64_t port);
    void wire_create_message_unread_changed_stream(int64_t port);
    void wire_create_error_stream(int64_t port);
    void wire_create_message_track_stream(int64_t port);
    void wire_get_connecting_network_time(int64_t port);
    void wire_get_connected_network_time(int64_t port);
    void wire_handle_socket_reconnect(int64_t port);
    void wire_get_area_mention_unread_count_from_remote(int64_t port);
    void wire_get_area_mention_unread_count_from_local(int64_t port);
    void wire_get_single_area_mention_unread_count_from_remote(int64_t port, wire_uint_8_list *area);
    void wire_get_channel_mention_unread_count_by_area_from_remote(int64_t port, wire_uint_8_list *area);
    void wire_get_channel_mention_unread_count_by_area_from_local(int64_t port, wire_uint_8_list *area);
    void wire_get_channel_mention_unread_count_by_channel_from_local(int64_t port, wire_uint_8_list *channel);
    void wire_get_top_message_list(int64_t port, wire_uint_8_list *areaId, wire_uint_8_list *sessionId);
    void wire_toggle_top_message(int64_t port, wire_uint_8_list *messageId, bool isTop);
    void wire_toggle_top_message_bar(int64_t port, wire_uint_8_list *sessionId, bool isEnabled);
    void wire_is_top_message_bar_enabled(int64_t port, wire_uint_8_list *sessionId);
    void wire_set_reaction(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *emoji, bool isReply);
    void wire_get_reaction_reply_persons(int64_t port, wire_uint_8_list *messageId, wire_uint_8_list *emoji, int32_t page, int32_t pageSize);
    void wire_fetch_bulk_referenced_messages(int64_t port, wire_uint_8_list *optAreaId, wire_uint_8_list *channelId, wire_StringList *clientMessageIds);
    void wire_process_websocket_event(int64_t port, uint8_t packageType, wire_uint_8_list *content);
    void wire_process_websocket_reconnection(int64_t port, bool isReconnected);
    wire_StringList *new_StringList_0(int32_t len);
    wire_Area *new_box_autoadd_area_0();
    wire_Attachment *new_box_autoadd_attachment_0();
    wire_AudioMessage *new_box_autoadd_audio_message_0();
    bool *new_box_autoadd_bool_0(bool value);
    wire_FileMessage *new_box_autoadd_file_message_0();
    int16_t *new_box_autoadd_i16_0(int16_t value);
    int64_t *new_box_autoadd_i64_0(int64_t value);
    wire_ImageMessage *new_box_autoadd_image_message_0();
    wire_InviteMessage *new_box_autoadd_invite_message_0();
    wire_Message *new_box_autoadd_message_0();
    wire_StickerMessage *new_box_autoadd_sticker_message_0();
    wire_TextMessage *new_box_autoadd_text_message_0();
    uint64_t *new_box_autoadd_u64_0(uint64_t value);
    wire_VideoMessage *new_box_autoadd_video_message_0();
    wire_list_mention *new_list_mention_0(int32_t len);
    wire_list_reaction *new_list_reaction_0(int32_t len);
    wire_uint_8_list *new_uint_8_list_0(int32_t len);
    /// The post-object hook: hands the library the function through which it answers.
    void store_post_object(PostObjectFn post);

private:
    void *resolve(int index);

    template <class Signature, class... Args>
    auto call(int index, Args... args)
    {
        return reinterpret_cast<std::add_pointer_t<Signature>>(resolve(index))(args...);
    }

    SymbolLookup m_lookup;
    std::array<void *, kSymbolCount> m_resolved{};
};

} // namespace zeph
