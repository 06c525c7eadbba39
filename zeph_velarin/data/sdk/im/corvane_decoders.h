#pragma once
// Decoders from reply payloads to results and engine records. Each fails with BridgeError on
// a value of the wrong kind or a record of the wrong length ("unexpected arr length: expect
// N but see M"); nothing of a partly decoded record escapes.

#include "data/sdk/im/corvane_records.h"
#include "data/sdk/im/wire_value.h"

#include <exception>
#include <optional>

namespace zeph {

void wire2api_unit(const WireValue &payload);
bool wire2api_bool(const WireValue &payload);
QString wire2api_String(const WireValue &payload);
std::optional<QString> wire2api_opt_String(const WireValue &payload);
qint32 wire2api_i32(const WireValue &payload);
qint64 wire2api_i64(const WireValue &payload);
QStringList wire2api_StringList(const WireValue &payload);
/// The shared error decoder: a text payload becomes an EngineError.
std::exception_ptr wire2api_engine_error(const WireValue &payload);

namespace corvane {

Message wire2api_message(const WireValue &payload);
TextMessage wire2api_text_message(const WireValue &payload);
ImageMessage wire2api_image_message(const WireValue &payload);
VideoMessage wire2api_video_message(const WireValue &payload);
AudioMessage wire2api_audio_message(const WireValue &payload);
FileMessage wire2api_file_message(const WireValue &payload);
StickerMessage wire2api_sticker_message(const WireValue &payload);
InviteMessage wire2api_invite_message(const WireValue &payload);
Area wire2api_area(const WireValue &payload);
Attachment wire2api_attachment(const WireValue &payload);
Mention wire2api_mention(const WireValue &payload);
Reaction wire2api_reaction(const WireValue &payload);
Sticker wire2api_sticker(const WireValue &payload);
Session wire2api_session(const WireValue &payload);
ChannelMentionUnreadCount wire2api_channel_mention_unread_count(const WireValue &payload);
AreaMentionUnreadCount wire2api_area_mention_unread_count(const WireValue &payload);

QList<Message> wire2api_list_message(const WireValue &payload);
QList<Session> wire2api_list_session(const WireValue &payload);
QList<ChannelMentionUnreadCount> wire2api_list_channel_mention_unread_count(const WireValue &payload);
QList<AreaMentionUnreadCount> wire2api_list_area_mention_unread_count(const WireValue &payload);
std::optional<ChannelMentionUnreadCount> wire2api_opt_box_autoadd_channel_mention_unread_count(const WireValue &payload);
std::optional<AreaMentionUnreadCount> wire2api_opt_box_autoadd_area_mention_unread_count(const WireValue &payload);

LogEvent wire2api_log_event(const WireValue &payload);
ErrorEvent wire2api_error_event(const WireValue &payload);
ToastEvent wire2api_toast_event(const WireValue &payload);
DataBaseStatusChanged wire2api_data_base_status_changed(const WireValue &payload);
BaseEvent wire2api_base_event(const WireValue &payload);
StateChangeEvent wire2api_state_change_event(const WireValue &payload);
AreaMessageComing wire2api_area_message_coming(const WireValue &payload);
MessageComing wire2api_message_coming(const WireValue &payload);
MessageStatusChanged wire2api_message_status_changed(const WireValue &payload);
MessageListChanged wire2api_message_list_changed(const WireValue &payload);
AttachmentStatusChanged wire2api_attachment_status_changed(const WireValue &payload);
MessageTrackEvent wire2api_message_track_event(const WireValue &payload);
StickerEvent wire2api_sticker_event(const WireValue &payload);
SessionListChanged wire2api_session_list_changed(const WireValue &payload);
PlaySessionSound wire2api_play_session_sound(const WireValue &payload);
SessionReady wire2api_session_ready(const WireValue &payload);
TopMessageStateChangedEvent wire2api_top_message_state_changed_event(const WireValue &payload);
MessageUnreadChangedEvent wire2api_message_unread_changed_event(const WireValue &payload);

} // namespace corvane
} // namespace zeph
