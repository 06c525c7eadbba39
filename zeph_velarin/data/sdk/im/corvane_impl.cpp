#include "data/sdk/im/corvane_impl.h"

namespace zeph {

namespace {

const EngineTaskMeta kInitMeta{"init", {"enableLog"}};
const EngineTaskMeta kStartConnectMeta{"start_connect", {"enable"}};
const EngineTaskMeta kSetLoginInfoMeta{"set_login_info", {"deviceId", "person", "signature"}};
const EngineTaskMeta kSetServerAddressMeta{"set_server_address", {"goServerAddress", "socketServerAddress"}};
const EngineTaskMeta kSocketLogoutMeta{"socket_logout", {"enable"}};
const EngineTaskMeta kSetLastReadMessageIdMeta{"set_last_read_message_id", {"messageId", "areaId"}};
const EngineTaskMeta kGetUnreadMessageCountMeta{"get_unread_message_count", {"areaId", "channelId"}};
const EngineTaskMeta kInitChannelReadMessageMeta{"init_channel_read_message", {"areaId"}};
const EngineTaskMeta kGetAreaUnreadMessageCountMeta{"get_area_unread_message_count", {"areaId"}};
const EngineTaskMeta kSendMessageMeta{"send_message", {"message", "optReferencedId"}};
const EngineTaskMeta kRecallMessageMeta{"recall_message", {"id"}};
const EngineTaskMeta kDeleteMessageMeta{"delete_message", {"id"}};
const EngineTaskMeta kGetLatestMessageListMeta{"get_latest_message_list", {"channel", "size", "areaId"}};
const EngineTaskMeta kGetBeforeMessageListMeta{"get_before_message_list", {"channel", "id", "size", "areaId"}};
const EngineTaskMeta kGetAfterMessageListMeta{"get_after_message_list", {"channel", "id", "size", "areaId"}};
const EngineTaskMeta kGetMessagesBetweenIdsMeta{"get_messages_between_ids", {"channelId", "startMessageId", "endMessageId"}};
const EngineTaskMeta kGetMessageByIdMeta{"get_message_by_id", {"id"}};
const EngineTaskMeta kCheckLatestMessageMeta{"check_latest_message", {"sessionId", "messageId"}};
const EngineTaskMeta kSetSandboxPathMeta{"set_sandbox_path", {"path"}};
const EngineTaskMeta kDownloadMessageAttachmentMeta{"download_message_attachment", {"id", "attachmentType", "savePath", "imageParam"}};
const EngineTaskMeta kCheckAttachmentExistsMeta{"check_attachment_exists", {"id", "attachmentType"}};
const EngineTaskMeta kFetchStickerMeta{"fetch_sticker", {"msgId", "stickerId", "fileKey", "animated"}};
const EngineTaskMeta kCancelUploadMeta{"cancel_upload", {"messageId"}};
const EngineTaskMeta kCancelDownloadMeta{"cancel_download", {"messageId"}};
const EngineTaskMeta kSendAckMeta{"send_ack", {"ackId", "result"}};
const EngineTaskMeta kGetSessionListMeta{"get_session_list", {}};
const EngineTaskMeta kInitChannelListMeta{"init_channel_list", {"areaId"}};
const EngineTaskMeta kCloseSessionVoiceMeta{"close_session_voice", {"target", "mute"}};
const EngineTaskMeta kAddSessionMeta{"add_session", {"target"}};
const EngineTaskMeta kRemoveSessionMeta{"remove_session", {"target"}};
const EngineTaskMeta kEnterSessionMeta{"enter_session", {"areaId", "sessionId"}};
const EngineTaskMeta kCreateLogStreamMeta{"create_log_stream", {}};
const EngineTaskMeta kCreateMessageStatusChangedMeta{"create_message_status_changed", {}};
const EngineTaskMeta kCreateMessageComingMeta{"create_message_coming", {}};
const EngineTaskMeta kCreateMessageListChangedMeta{"create_message_list_changed", {}};
const EngineTaskMeta kCreateAttachmentStatusChangedMeta{"create_attachment_status_changed", {}};
const EngineTaskMeta kCreateBaseStreamMeta{"create_base_stream", {}};
const EngineTaskMeta kCreateToastStreamMeta{"create_toast_stream", {}};
const EngineTaskMeta kCreateStickerChangeStreamMeta{"create_sticker_change_stream", {}};
const EngineTaskMeta kCreateStateChangeStreamMeta{"create_state_change_stream", {}};
const EngineTaskMeta kCreateAreaMessageComingMeta{"create_area_message_coming", {}};
const EngineTaskMeta kCreateDataBaseStatusChangeStreamMeta{"create_data_base_status_change_stream", {}};
const EngineTaskMeta kCreateSessionListChangedMeta{"create_session_list_changed", {}};
const EngineTaskMeta kCreatePlaySessionSoundMeta{"create_play_session_sound", {}};
const EngineTaskMeta kCreateSessionReadyMeta{"create_session_ready", {}};
const EngineTaskMeta kCreateTopMessageStateChangedStreamMeta{"create_top_message_state_changed_stream", {}};
const EngineTaskMeta kCreateMessageUnreadChangedStreamMeta{"create_message_unread_changed_stream", {}};
const EngineTaskMeta kCreateErrorStreamMeta{"create_error_stream", {}};
const EngineTaskMeta kCreateMessageTrackStreamMeta{"create_message_track_stream", {}};
const EngineTaskMeta kGetConnectingNetworkTimeMeta{"get_connecting_network_time", {}};
const EngineTaskMeta kGetConnectedNetworkTimeMeta{"get_connected_network_time", {}};
const EngineTaskMeta kHandleSocketReconnectMeta{"handle_socket_reconnect", {}};
const EngineTaskMeta kGetAreaMentionUnreadCountFromRemoteMeta{"get_area_mention_unread_count_from_remote", {}};
const EngineTaskMeta kGetAreaMentionUnreadCountFromLocalMeta{"get_area_mention_unread_count_from_local", {}};
const EngineTaskMeta kGetSingleAreaMentionUnreadCountFromRemoteMeta{"get_single_area_mention_unread_count_from_remote", {"area"}};
const EngineTaskMeta kGetChannelMentionUnreadCountByAreaFromRemoteMeta{"get_channel_mention_unread_count_by_area_from_remote", {"area"}};
const EngineTaskMeta kGetChannelMentionUnreadCountByAreaFromLocalMeta{"get_channel_mention_unread_count_by_area_from_local", {"area"}};
const EngineTaskMeta kGetChannelMentionUnreadCountByChannelFromLocalMeta{"get_channel_mention_unread_count_by_channel_from_local", {"channel"}};
const EngineTaskMeta kGetTopMessageListMeta{"get_top_message_list", {"areaId", "sessionId"}};
const EngineTaskMeta kToggleTopMessageMeta{"toggle_top_message", {"messageId", "isTop"}};
const EngineTaskMeta kToggleTopMessageBarMeta{"toggle_top_message_bar", {"sessionId", "isEnabled"}};
const EngineTaskMeta kIsTopMessageBarEnabledMeta{"is_top_message_bar_enabled", {"sessionId"}};
const EngineTaskMeta kSetReactionMeta{"set_reaction", {"messageId", "emoji", "isReply"}};
const EngineTaskMeta kGetReactionReplyPersonsMeta{"get_reaction_reply_persons", {"messageId", "emoji", "page", "pageSize"}};
const EngineTaskMeta kFetchBulkReferencedMessagesMeta{"fetch_bulk_referenced_messages", {"optAreaId", "channelId", "clientMessageIds"}};
const EngineTaskMeta kProcessWebsocketEventMeta{"process_websocket_event", {"packageType", "content"}};
const EngineTaskMeta kProcessWebsocketReconnectionMeta{"process_websocket_reconnection", {"isReconnected"}};

} // namespace

QList<const EngineTaskMeta *> CorvaneImpl::operationMetas()
{
    return {
        &kInitMeta,
        &kStartConnectMeta,
        &kSetLoginInfoMeta,
        &kSetServerAddressMeta,
        &kSocketLogoutMeta,
        &kSetLastReadMessageIdMeta,
        &kGetUnreadMessageCountMeta,
        &kInitChannelReadMessageMeta,
        &kGetAreaUnreadMessageCountMeta,
        &kSendMessageMeta,
        &kRecallMessageMeta,
        &kDeleteMessageMeta,
        &kGetLatestMessageListMeta,
        &kGetBeforeMessageListMeta,
        &kGetAfterMessageListMeta,
        &kGetMessagesBetweenIdsMeta,
        &kGetMessageByIdMeta,
        &kCheckLatestMessageMeta,
        &kSetSandboxPathMeta,
        &kDownloadMessageAttachmentMeta,
        &kCheckAttachmentExistsMeta,
        &kFetchStickerMeta,
        &kCancelUploadMeta,
        &kCancelDownloadMeta,
        &kSendAckMeta,
        &kGetSessionListMeta,
        &kInitChannelListMeta,
        &kCloseSessionVoiceMeta,
        &kAddSessionMeta,
        &kRemoveSessionMeta,
        &kEnterSessionMeta,
        &kCreateLogStreamMeta,
        &kCreateMessageStatusChangedMeta,
        &kCreateMessageComingMeta,
        &kCreateMessageListChangedMeta,
        &kCreateAttachmentStatusChangedMeta,
        &kCreateBaseStreamMeta,
        &kCreateToastStreamMeta,
        &kCreateStickerChangeStreamMeta,
        &kCreateStateChangeStreamMeta,
        &kCreateAreaMessageComingMeta,
        &kCreateDataBaseStatusChangeStreamMeta,
        &kCreateSessionListChangedMeta,
        &kCreatePlaySessionSoundMeta,
        &kCreateSessionReadyMeta,
        &kCreateTopMessageStateChangedStreamMeta,
        &kCreateMessageUnreadChangedStreamMeta,
        &kCreateErrorStreamMeta,
        &kCreateMessageTrackStreamMeta,
        &kGetConnectingNetworkTimeMeta,
        &kGetConnectedNetworkTimeMeta,
        &kHandleSocketReconnectMeta,
        &kGetAreaMentionUnreadCountFromRemoteMeta,
        &kGetAreaMentionUnreadCountFromLocalMeta,
        &kGetSingleAreaMentionUnreadCountFromRemoteMeta,
        &kGetChannelMentionUnreadCountByAreaFromRemoteMeta,
        &kGetChannelMentionUnreadCountByAreaFromLocalMeta,
        &kGetChannelMentionUnreadCountByChannelFromLocalMeta,
        &kGetTopMessageListMeta,
        &kToggleTopMessageMeta,
        &kToggleTopMessageBarMeta,
        &kIsTopMessageBarEnabledMeta,
        &kSetReactionMeta,
        &kGetReactionReplyPersonsMeta,
        &kFetchBulkReferencedMessagesMeta,
        &kProcessWebsocketEventMeta,
        &kProcessWebsocketReconnectionMeta,
    };
}

QCoro::Task<void> CorvaneImpl::init(bool enableLog)
{
    auto arg0 = enableLog;
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kInitMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_init(port, arg0); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::startConnect(bool enable)
{
    auto arg0 = enable;
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kStartConnectMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_start_connect(port, arg0); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<QString> CorvaneImpl::setLoginInfo(const QString &deviceId, const QString &person, const QString &signature)
{
    auto arg0 = m_platform->api2wire_String(deviceId);
    auto arg1 = m_platform->api2wire_String(person);
    auto arg2 = m_platform->api2wire_String(signature);
    return BridgeRuntime::instance().executeNormal(EngineTask<QString>{
        &kSetLoginInfoMeta, [wire = &m_platform->wire(), arg0, arg1, arg2](qint64 port) { wire->wire_set_login_info(port, arg0, arg1, arg2); },
        &wire2api_String, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::setServerAddress(const QString &goServerAddress, const QString &socketServerAddress)
{
    auto arg0 = m_platform->api2wire_String(goServerAddress);
    auto arg1 = m_platform->api2wire_String(socketServerAddress);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kSetServerAddressMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_set_server_address(port, arg0, arg1); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::socketLogout(bool enable)
{
    auto arg0 = enable;
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kSocketLogoutMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_socket_logout(port, arg0); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::setLastReadMessageId(const QString &messageId, const std::optional<QString> &areaId)
{
    auto arg0 = m_platform->api2wire_String(messageId);
    auto arg1 = m_platform->api2wire_opt_String(areaId);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kSetLastReadMessageIdMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_set_last_read_message_id(port, arg0, arg1); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<qint32> CorvaneImpl::getUnreadMessageCount(const std::optional<QString> &areaId, const QString &channelId)
{
    auto arg0 = m_platform->api2wire_opt_String(areaId);
    auto arg1 = m_platform->api2wire_String(channelId);
    return BridgeRuntime::instance().executeNormal(EngineTask<qint32>{
        &kGetUnreadMessageCountMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_get_unread_message_count(port, arg0, arg1); },
        &wire2api_i32, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::initChannelReadMessage(const std::optional<QString> &areaId)
{
    auto arg0 = m_platform->api2wire_opt_String(areaId);
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kInitChannelReadMessageMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_init_channel_read_message(port, arg0); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<qint32> CorvaneImpl::getAreaUnreadMessageCount(const QString &areaId)
{
    auto arg0 = m_platform->api2wire_String(areaId);
    return BridgeRuntime::instance().executeNormal(EngineTask<qint32>{
        &kGetAreaUnreadMessageCountMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_get_area_unread_message_count(port, arg0); },
        &wire2api_i32, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::sendMessage(const corvane::Message &message, const std::optional<QString> &optReferencedId)
{
    auto arg0 = m_platform->api2wire_box_autoadd_message(message);
    auto arg1 = m_platform->api2wire_opt_String(optReferencedId);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kSendMessageMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_send_message(port, arg0, arg1); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::recallMessage(const QString &id)
{
    auto arg0 = m_platform->api2wire_String(id);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kRecallMessageMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_recall_message(port, arg0); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::deleteMessage(const QString &id)
{
    auto arg0 = m_platform->api2wire_String(id);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kDeleteMessageMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_delete_message(port, arg0); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::Message>> CorvaneImpl::getLatestMessageList(const QString &channel, quint64 size, const std::optional<QString> &areaId)
{
    auto arg0 = m_platform->api2wire_String(channel);
    auto arg1 = static_cast<uintptr_t>(size);
    auto arg2 = m_platform->api2wire_opt_String(areaId);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::Message>>{
        &kGetLatestMessageListMeta, [wire = &m_platform->wire(), arg0, arg1, arg2](qint64 port) { wire->wire_get_latest_message_list(port, arg0, arg1, arg2); },
        &corvane::wire2api_list_message, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::Message>> CorvaneImpl::getBeforeMessageList(const QString &channel, const QString &id, quint64 size, const std::optional<QString> &areaId)
{
    auto arg0 = m_platform->api2wire_String(channel);
    auto arg1 = m_platform->api2wire_String(id);
    auto arg2 = static_cast<uintptr_t>(size);
    auto arg3 = m_platform->api2wire_opt_String(areaId);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::Message>>{
        &kGetBeforeMessageListMeta, [wire = &m_platform->wire(), arg0, arg1, arg2, arg3](qint64 port) { wire->wire_get_before_message_list(port, arg0, arg1, arg2, arg3); },
        &corvane::wire2api_list_message, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::Message>> CorvaneImpl::getAfterMessageList(const QString &channel, const QString &id, qint32 size, const std::optional<QString> &areaId)
{
    auto arg0 = m_platform->api2wire_String(channel);
    auto arg1 = m_platform->api2wire_String(id);
    auto arg2 = size;
    auto arg3 = m_platform->api2wire_opt_String(areaId);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::Message>>{
        &kGetAfterMessageListMeta, [wire = &m_platform->wire(), arg0, arg1, arg2, arg3](qint64 port) { wire->wire_get_after_message_list(port, arg0, arg1, arg2, arg3); },
        &corvane::wire2api_list_message, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::Message>> CorvaneImpl::getMessagesBetweenIds(const QString &channelId, const QString &startMessageId, const QString &endMessageId)
{
    auto arg0 = m_platform->api2wire_String(channelId);
    auto arg1 = m_platform->api2wire_String(startMessageId);
    auto arg2 = m_platform->api2wire_String(endMessageId);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::Message>>{
        &kGetMessagesBetweenIdsMeta, [wire = &m_platform->wire(), arg0, arg1, arg2](qint64 port) { wire->wire_get_messages_between_ids(port, arg0, arg1, arg2); },
        &corvane::wire2api_list_message, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::Message>> CorvaneImpl::getMessageById(const QString &id)
{
    auto arg0 = m_platform->api2wire_String(id);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::Message>>{
        &kGetMessageByIdMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_get_message_by_id(port, arg0); },
        &corvane::wire2api_list_message, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::checkLatestMessage(const QString &sessionId, const QString &messageId)
{
    auto arg0 = m_platform->api2wire_String(sessionId);
    auto arg1 = m_platform->api2wire_String(messageId);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kCheckLatestMessageMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_check_latest_message(port, arg0, arg1); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::setSandboxPath(const QString &path)
{
    auto arg0 = m_platform->api2wire_String(path);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kSetSandboxPathMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_set_sandbox_path(port, arg0); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::downloadMessageAttachment(const QString &id, const QString &attachmentType, const std::optional<QString> &savePath, const std::optional<QString> &imageParam)
{
    auto arg0 = m_platform->api2wire_String(id);
    auto arg1 = m_platform->api2wire_String(attachmentType);
    auto arg2 = m_platform->api2wire_opt_String(savePath);
    auto arg3 = m_platform->api2wire_opt_String(imageParam);
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kDownloadMessageAttachmentMeta, [wire = &m_platform->wire(), arg0, arg1, arg2, arg3](qint64 port) { wire->wire_download_message_attachment(port, arg0, arg1, arg2, arg3); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::checkAttachmentExists(const QString &id, const QString &attachmentType)
{
    auto arg0 = m_platform->api2wire_String(id);
    auto arg1 = m_platform->api2wire_String(attachmentType);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kCheckAttachmentExistsMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_check_attachment_exists(port, arg0, arg1); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::fetchSticker(const std::optional<QString> &msgId, const QString &stickerId, const QString &fileKey, bool animated)
{
    auto arg0 = m_platform->api2wire_opt_String(msgId);
    auto arg1 = m_platform->api2wire_String(stickerId);
    auto arg2 = m_platform->api2wire_String(fileKey);
    auto arg3 = animated;
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kFetchStickerMeta, [wire = &m_platform->wire(), arg0, arg1, arg2, arg3](qint64 port) { wire->wire_fetch_sticker(port, arg0, arg1, arg2, arg3); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::cancelUpload(const QString &messageId)
{
    auto arg0 = m_platform->api2wire_String(messageId);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kCancelUploadMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_cancel_upload(port, arg0); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::cancelDownload(const QString &messageId)
{
    auto arg0 = m_platform->api2wire_String(messageId);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kCancelDownloadMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_cancel_download(port, arg0); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::sendAck(const QString &ackId, bool result)
{
    auto arg0 = m_platform->api2wire_String(ackId);
    auto arg1 = result;
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kSendAckMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_send_ack(port, arg0, arg1); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::Session>> CorvaneImpl::getSessionList()
{
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::Session>>{
        &kGetSessionListMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_get_session_list(port); },
        &corvane::wire2api_list_session, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::initChannelList(const QString &areaId)
{
    auto arg0 = m_platform->api2wire_String(areaId);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kInitChannelListMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_init_channel_list(port, arg0); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::closeSessionVoice(const QString &target, bool mute)
{
    auto arg0 = m_platform->api2wire_String(target);
    auto arg1 = mute;
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kCloseSessionVoiceMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_close_session_voice(port, arg0, arg1); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<std::optional<QString>> CorvaneImpl::addSession(const QString &target)
{
    auto arg0 = m_platform->api2wire_String(target);
    return BridgeRuntime::instance().executeNormal(EngineTask<std::optional<QString>>{
        &kAddSessionMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_add_session(port, arg0); },
        &wire2api_opt_String, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::removeSession(const QString &target)
{
    auto arg0 = m_platform->api2wire_String(target);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kRemoveSessionMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_remove_session(port, arg0); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::enterSession(const std::optional<QString> &areaId, const QString &sessionId)
{
    auto arg0 = m_platform->api2wire_opt_String(areaId);
    auto arg1 = m_platform->api2wire_String(sessionId);
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kEnterSessionMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_enter_session(port, arg0, arg1); },
        &wire2api_unit, &wire2api_engine_error});
}

EngineStream<corvane::LogEvent> CorvaneImpl::createLogStream()
{
    return EngineStream<corvane::LogEvent>(EngineTask<corvane::LogEvent>{
        &kCreateLogStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_log_stream(port); },
        &corvane::wire2api_log_event, &wire2api_engine_error});
}

EngineStream<corvane::MessageStatusChanged> CorvaneImpl::createMessageStatusChanged()
{
    return EngineStream<corvane::MessageStatusChanged>(EngineTask<corvane::MessageStatusChanged>{
        &kCreateMessageStatusChangedMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_message_status_changed(port); },
        &corvane::wire2api_message_status_changed, &wire2api_engine_error});
}

EngineStream<corvane::MessageComing> CorvaneImpl::createMessageComing()
{
    return EngineStream<corvane::MessageComing>(EngineTask<corvane::MessageComing>{
        &kCreateMessageComingMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_message_coming(port); },
        &corvane::wire2api_message_coming, &wire2api_engine_error});
}

EngineStream<corvane::MessageListChanged> CorvaneImpl::createMessageListChanged()
{
    return EngineStream<corvane::MessageListChanged>(EngineTask<corvane::MessageListChanged>{
        &kCreateMessageListChangedMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_message_list_changed(port); },
        &corvane::wire2api_message_list_changed, &wire2api_engine_error});
}

EngineStream<corvane::AttachmentStatusChanged> CorvaneImpl::createAttachmentStatusChanged()
{
    return EngineStream<corvane::AttachmentStatusChanged>(EngineTask<corvane::AttachmentStatusChanged>{
        &kCreateAttachmentStatusChangedMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_attachment_status_changed(port); },
        &corvane::wire2api_attachment_status_changed, &wire2api_engine_error});
}

EngineStream<corvane::BaseEvent> CorvaneImpl::createBaseStream()
{
    return EngineStream<corvane::BaseEvent>(EngineTask<corvane::BaseEvent>{
        &kCreateBaseStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_base_stream(port); },
        &corvane::wire2api_base_event, &wire2api_engine_error});
}

EngineStream<corvane::ToastEvent> CorvaneImpl::createToastStream()
{
    return EngineStream<corvane::ToastEvent>(EngineTask<corvane::ToastEvent>{
        &kCreateToastStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_toast_stream(port); },
        &corvane::wire2api_toast_event, &wire2api_engine_error});
}

EngineStream<corvane::StickerEvent> CorvaneImpl::createStickerChangeStream()
{
    return EngineStream<corvane::StickerEvent>(EngineTask<corvane::StickerEvent>{
        &kCreateStickerChangeStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_sticker_change_stream(port); },
        &corvane::wire2api_sticker_event, &wire2api_engine_error});
}

EngineStream<corvane::StateChangeEvent> CorvaneImpl::createStateChangeStream()
{
    return EngineStream<corvane::StateChangeEvent>(EngineTask<corvane::StateChangeEvent>{
        &kCreateStateChangeStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_state_change_stream(port); },
        &corvane::wire2api_state_change_event, &wire2api_engine_error});
}

EngineStream<corvane::AreaMessageComing> CorvaneImpl::createAreaMessageComing()
{
    return EngineStream<corvane::AreaMessageComing>(EngineTask<corvane::AreaMessageComing>{
        &kCreateAreaMessageComingMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_area_message_coming(port); },
        &corvane::wire2api_area_message_coming, &wire2api_engine_error});
}

EngineStream<corvane::DataBaseStatusChanged> CorvaneImpl::createDataBaseStatusChangeStream()
{
    return EngineStream<corvane::DataBaseStatusChanged>(EngineTask<corvane::DataBaseStatusChanged>{
        &kCreateDataBaseStatusChangeStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_data_base_status_change_stream(port); },
        &corvane::wire2api_data_base_status_changed, &wire2api_engine_error});
}

EngineStream<corvane::SessionListChanged> CorvaneImpl::createSessionListChanged()
{
    return EngineStream<corvane::SessionListChanged>(EngineTask<corvane::SessionListChanged>{
        &kCreateSessionListChangedMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_session_list_changed(port); },
        &corvane::wire2api_session_list_changed, &wire2api_engine_error});
}

EngineStream<corvane::PlaySessionSound> CorvaneImpl::createPlaySessionSound()
{
    return EngineStream<corvane::PlaySessionSound>(EngineTask<corvane::PlaySessionSound>{
        &kCreatePlaySessionSoundMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_play_session_sound(port); },
        &corvane::wire2api_play_session_sound, &wire2api_engine_error});
}

EngineStream<corvane::SessionReady> CorvaneImpl::createSessionReady()
{
    return EngineStream<corvane::SessionReady>(EngineTask<corvane::SessionReady>{
        &kCreateSessionReadyMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_session_ready(port); },
        &corvane::wire2api_session_ready, &wire2api_engine_error});
}

EngineStream<corvane::TopMessageStateChangedEvent> CorvaneImpl::createTopMessageStateChangedStream()
{
    return EngineStream<corvane::TopMessageStateChangedEvent>(EngineTask<corvane::TopMessageStateChangedEvent>{
        &kCreateTopMessageStateChangedStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_top_message_state_changed_stream(port); },
        &corvane::wire2api_top_message_state_changed_event, &wire2api_engine_error});
}

EngineStream<corvane::MessageUnreadChangedEvent> CorvaneImpl::createMessageUnreadChangedStream()
{
    return EngineStream<corvane::MessageUnreadChangedEvent>(EngineTask<corvane::MessageUnreadChangedEvent>{
        &kCreateMessageUnreadChangedStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_message_unread_changed_stream(port); },
        &corvane::wire2api_message_unread_changed_event, &wire2api_engine_error});
}

EngineStream<corvane::ErrorEvent> CorvaneImpl::createErrorStream()
{
    return EngineStream<corvane::ErrorEvent>(EngineTask<corvane::ErrorEvent>{
        &kCreateErrorStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_error_stream(port); },
        &corvane::wire2api_error_event, &wire2api_engine_error});
}

EngineStream<corvane::MessageTrackEvent> CorvaneImpl::createMessageTrackStream()
{
    return EngineStream<corvane::MessageTrackEvent>(EngineTask<corvane::MessageTrackEvent>{
        &kCreateMessageTrackStreamMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_create_message_track_stream(port); },
        &corvane::wire2api_message_track_event, &wire2api_engine_error});
}

QCoro::Task<qint64> CorvaneImpl::getConnectingNetworkTime()
{
    return BridgeRuntime::instance().executeNormal(EngineTask<qint64>{
        &kGetConnectingNetworkTimeMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_get_connecting_network_time(port); },
        &wire2api_i64, nullptr});
}

QCoro::Task<qint64> CorvaneImpl::getConnectedNetworkTime()
{
    return BridgeRuntime::instance().executeNormal(EngineTask<qint64>{
        &kGetConnectedNetworkTimeMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_get_connected_network_time(port); },
        &wire2api_i64, nullptr});
}

QCoro::Task<void> CorvaneImpl::handleSocketReconnect()
{
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kHandleSocketReconnectMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_handle_socket_reconnect(port); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::AreaMentionUnreadCount>> CorvaneImpl::getAreaMentionUnreadCountFromRemote()
{
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::AreaMentionUnreadCount>>{
        &kGetAreaMentionUnreadCountFromRemoteMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_get_area_mention_unread_count_from_remote(port); },
        &corvane::wire2api_list_area_mention_unread_count, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::AreaMentionUnreadCount>> CorvaneImpl::getAreaMentionUnreadCountFromLocal()
{
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::AreaMentionUnreadCount>>{
        &kGetAreaMentionUnreadCountFromLocalMeta, [wire = &m_platform->wire()](qint64 port) { wire->wire_get_area_mention_unread_count_from_local(port); },
        &corvane::wire2api_list_area_mention_unread_count, &wire2api_engine_error});
}

QCoro::Task<std::optional<corvane::AreaMentionUnreadCount>> CorvaneImpl::getSingleAreaMentionUnreadCountFromRemote(const QString &area)
{
    auto arg0 = m_platform->api2wire_String(area);
    return BridgeRuntime::instance().executeNormal(EngineTask<std::optional<corvane::AreaMentionUnreadCount>>{
        &kGetSingleAreaMentionUnreadCountFromRemoteMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_get_single_area_mention_unread_count_from_remote(port, arg0); },
        &corvane::wire2api_opt_box_autoadd_area_mention_unread_count, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::ChannelMentionUnreadCount>> CorvaneImpl::getChannelMentionUnreadCountByAreaFromRemote(const QString &area)
{
    auto arg0 = m_platform->api2wire_String(area);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::ChannelMentionUnreadCount>>{
        &kGetChannelMentionUnreadCountByAreaFromRemoteMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_get_channel_mention_unread_count_by_area_from_remote(port, arg0); },
        &corvane::wire2api_list_channel_mention_unread_count, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::ChannelMentionUnreadCount>> CorvaneImpl::getChannelMentionUnreadCountByAreaFromLocal(const QString &area)
{
    auto arg0 = m_platform->api2wire_String(area);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::ChannelMentionUnreadCount>>{
        &kGetChannelMentionUnreadCountByAreaFromLocalMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_get_channel_mention_unread_count_by_area_from_local(port, arg0); },
        &corvane::wire2api_list_channel_mention_unread_count, &wire2api_engine_error});
}

QCoro::Task<std::optional<corvane::ChannelMentionUnreadCount>> CorvaneImpl::getChannelMentionUnreadCountByChannelFromLocal(const QString &channel)
{
    auto arg0 = m_platform->api2wire_String(channel);
    return BridgeRuntime::instance().executeNormal(EngineTask<std::optional<corvane::ChannelMentionUnreadCount>>{
        &kGetChannelMentionUnreadCountByChannelFromLocalMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_get_channel_mention_unread_count_by_channel_from_local(port, arg0); },
        &corvane::wire2api_opt_box_autoadd_channel_mention_unread_count, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::Message>> CorvaneImpl::getTopMessageList(const QString &areaId, const QString &sessionId)
{
    auto arg0 = m_platform->api2wire_String(areaId);
    auto arg1 = m_platform->api2wire_String(sessionId);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::Message>>{
        &kGetTopMessageListMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_get_top_message_list(port, arg0, arg1); },
        &corvane::wire2api_list_message, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::toggleTopMessage(const QString &messageId, bool isTop)
{
    auto arg0 = m_platform->api2wire_String(messageId);
    auto arg1 = isTop;
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kToggleTopMessageMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_toggle_top_message(port, arg0, arg1); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::toggleTopMessageBar(const QString &sessionId, bool isEnabled)
{
    auto arg0 = m_platform->api2wire_String(sessionId);
    auto arg1 = isEnabled;
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kToggleTopMessageBarMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_toggle_top_message_bar(port, arg0, arg1); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<bool> CorvaneImpl::isTopMessageBarEnabled(const QString &sessionId)
{
    auto arg0 = m_platform->api2wire_String(sessionId);
    return BridgeRuntime::instance().executeNormal(EngineTask<bool>{
        &kIsTopMessageBarEnabledMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_is_top_message_bar_enabled(port, arg0); },
        &wire2api_bool, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::setReaction(const QString &messageId, const QString &emoji, bool isReply)
{
    auto arg0 = m_platform->api2wire_String(messageId);
    auto arg1 = m_platform->api2wire_String(emoji);
    auto arg2 = isReply;
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kSetReactionMeta, [wire = &m_platform->wire(), arg0, arg1, arg2](qint64 port) { wire->wire_set_reaction(port, arg0, arg1, arg2); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<QStringList> CorvaneImpl::getReactionReplyPersons(const QString &messageId, const QString &emoji, qint32 page, qint32 pageSize)
{
    auto arg0 = m_platform->api2wire_String(messageId);
    auto arg1 = m_platform->api2wire_String(emoji);
    auto arg2 = page;
    auto arg3 = pageSize;
    return BridgeRuntime::instance().executeNormal(EngineTask<QStringList>{
        &kGetReactionReplyPersonsMeta, [wire = &m_platform->wire(), arg0, arg1, arg2, arg3](qint64 port) { wire->wire_get_reaction_reply_persons(port, arg0, arg1, arg2, arg3); },
        &wire2api_StringList, &wire2api_engine_error});
}

QCoro::Task<QList<corvane::Message>> CorvaneImpl::fetchBulkReferencedMessages(const std::optional<QString> &optAreaId, const QString &channelId, const QStringList &clientMessageIds)
{
    auto arg0 = m_platform->api2wire_opt_String(optAreaId);
    auto arg1 = m_platform->api2wire_String(channelId);
    auto arg2 = m_platform->api2wire_StringList(clientMessageIds);
    return BridgeRuntime::instance().executeNormal(EngineTask<QList<corvane::Message>>{
        &kFetchBulkReferencedMessagesMeta, [wire = &m_platform->wire(), arg0, arg1, arg2](qint64 port) { wire->wire_fetch_bulk_referenced_messages(port, arg0, arg1, arg2); },
        &corvane::wire2api_list_message, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::processWebsocketEvent(quint8 packageType, const QString &content)
{
    auto arg0 = packageType;
    auto arg1 = m_platform->api2wire_String(content);
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kProcessWebsocketEventMeta, [wire = &m_platform->wire(), arg0, arg1](qint64 port) { wire->wire_process_websocket_event(port, arg0, arg1); },
        &wire2api_unit, &wire2api_engine_error});
}

QCoro::Task<void> CorvaneImpl::processWebsocketReconnection(bool isReconnected)
{
    auto arg0 = isReconnected;
    return BridgeRuntime::instance().executeNormal(EngineTask<void>{
        &kProcessWebsocketReconnectionMeta, [wire = &m_platform->wire(), arg0](qint64 port) { wire->wire_process_websocket_reconnection(port, arg0); },
        &wire2api_unit, &wire2api_engine_error});
}

CorvaneImpl::CorvaneImpl(std::unique_ptr<CorvanePlatform> platform) : m_platform(std::move(platform)) {}

} // namespace zeph
