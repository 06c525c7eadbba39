// The engine's operations: one handler each, found through one table. Handlers run on the
// engine thread; a Failure becomes an error reply, anything else thrown a panic reply.
#include "engine.h"
#include "sticker_picture.h"

#include <filesystem>
#include <fstream>

#include "engine_support.h"

#include <algorithm>
#include <tuple>
#include <filesystem>
#include <unordered_map>

namespace corvane_lib {
namespace {

Json emptyAttachment()
{
    return Json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
}

// Where an attachment kind lives: the message slot of the part and the part slot.
std::pair<int, int> attachmentLocation(const std::string &type)
{
    if (type == "RawImage") return {kImagePart, 4};
    if (type == "ThumbImage") return {kImagePart, 3};
    if (type == "RawVideo") return {kVideoPart, 4};
    if (type == "PreviewImage") return {kVideoPart, 3};
    if (type == "Audio") return {kAudioPart, 3};
    if (type == "File") return {kFilePart, 2};
    return {-1, -1};
}

} // namespace

std::string Engine::Call::text(size_t index) const
{
    return textOf(args.at(index));
}

const std::unordered_map<std::string, Engine::Handler> &Engine::handlers()
{
    static const std::unordered_map<std::string, Handler> table = {
        {"init", &Engine::onInit},
        {"set_login_info", &Engine::onSetLoginInfo},
        {"set_server_address", &Engine::answerTrue},
        {"set_sandbox_path", &Engine::onSetSandboxPath},
        {"start_connect", &Engine::onStartConnect},
        {"socket_logout", &Engine::onSocketLogout},
        {"handle_socket_reconnect", &Engine::answerNull},
        {"process_websocket_reconnection", &Engine::answerNull},
        {"process_websocket_event", &Engine::onProcessWebsocketEvent},
        {"send_ack", &Engine::answerTrue},
        {"get_connecting_network_time", &Engine::onNetworkTime},
        {"get_connected_network_time", &Engine::onNetworkTime},
        {"send_message", &Engine::onSendMessage},
        {"recall_message", &Engine::onRecallMessage},
        {"delete_message", &Engine::onDeleteMessage},
        {"get_message_by_id", &Engine::onGetMessageById},
        {"get_before_message_list", &Engine::onGetBeforeMessageList},
        {"get_after_message_list", &Engine::onGetAfterMessageList},
        {"get_latest_message_list", &Engine::onGetLatestMessageList},
        {"get_messages_between_ids", &Engine::onGetMessagesBetweenIds},
        {"fetch_bulk_referenced_messages", &Engine::onFetchBulkReferencedMessages},
        {"check_latest_message", &Engine::onCheckLatestMessage},
        {"set_last_read_message_id", &Engine::onSetLastReadMessageId},
        {"get_unread_message_count", &Engine::onGetUnreadMessageCount},
        {"get_area_unread_message_count", &Engine::onGetAreaUnreadMessageCount},
        {"get_channel_mention_unread_count_by_channel_from_local", &Engine::onChannelMentionCountOfChannel},
        {"get_channel_mention_unread_count_by_area_from_local", &Engine::onChannelMentionCountsOfArea},
        {"get_channel_mention_unread_count_by_area_from_remote", &Engine::onChannelMentionCountsOfArea},
        {"get_single_area_mention_unread_count_from_remote", &Engine::onSingleAreaMentionCount},
        {"get_area_mention_unread_count_from_local", &Engine::onAreaMentionCounts},
        {"get_area_mention_unread_count_from_remote", &Engine::onAreaMentionCounts},
        {"init_channel_list", &Engine::answerTrue},
        {"init_channel_read_message", &Engine::answerNull},
        {"set_reaction", &Engine::onSetReaction},
        {"get_reaction_reply_persons", &Engine::onGetReactionReplyPersons},
        {"toggle_top_message", &Engine::onToggleTopMessage},
        {"toggle_top_message_bar", &Engine::onToggleTopMessageBar},
        {"is_top_message_bar_enabled", &Engine::onIsTopMessageBarEnabled},
        {"get_top_message_list", &Engine::onGetTopMessageList},
        {"download_message_attachment", &Engine::onDownloadMessageAttachment},
        {"check_attachment_exists", &Engine::onCheckAttachmentExists},
        {"cancel_upload", &Engine::onCancelTransfer},
        {"cancel_download", &Engine::onCancelTransfer},
        {"fetch_sticker", &Engine::onFetchSticker},
        {"add_session", &Engine::onAddSession},
        {"remove_session", &Engine::onRemoveSession},
        {"enter_session", &Engine::onEnterSession},
        {"close_session_voice", &Engine::onCloseSessionVoice},
        {"get_session_list", &Engine::onGetSessionList},
    };
    return table;
}

Json Engine::perform(const std::string &operation, const Json &args)
{
    const auto &table = handlers();
    const auto found = table.find(operation);
    if (found == table.end()) {
        throw Failure("unknown operation " + operation);
    }
    return (this->*found->second)(Call{operation, args});
}

Json Engine::answerNull(const Call &)
{
    return nullptr;
}

Json Engine::answerTrue(const Call &)
{
    return true;
}

// Start-up and connection.

Json Engine::onInit(const Call &call)
{
    m_logEnabled = call.arg(0).get<bool>();
    loadSeedFileOnce();
    emitEvent("create_data_base_status_change_stream", Json::array({"ready", true}));
    return nullptr;
}

Json Engine::onSetLoginInfo(const Call &call)
{
    m_user = call.text(1);
    return m_user;
}

Json Engine::onSetSandboxPath(const Call &call)
{
    // Files go under this folder by plain concatenation: a relative or empty one would scatter
    // them over the working folder or the root.
    const std::string path = call.text(0);
    if (!std::filesystem::path(path).is_absolute()) {
        throw Failure("set_sandbox_path: not an absolute path: \"" + path + "\"");
    }
    m_sandbox = path;
    return true;
}

Json Engine::onStartConnect(const Call &call)
{
    if (call.arg(0).get<bool>()) {
        m_connected = true;
        emitEvent("create_state_change_stream", Json::array({true, "Connected", nullptr, nullptr}));
    }
    return nullptr;
}

Json Engine::onSocketLogout(const Call &)
{
    if (m_connected) {
        m_connected = false;
        emitEvent("create_state_change_stream", Json::array({false, "Disconnected", "logout", nullptr}));
    }
    return nullptr;
}

Json Engine::onProcessWebsocketEvent(const Call &call)
{
    receivePacket(call.arg(0).get<int>(), call.text(1));
    return nullptr;
}

Json Engine::onNetworkTime(const Call &)
{
    return nowMicros() / 1000;
}

// Messages.

Json Engine::onSendMessage(const Call &call)
{
    Json message = call.arg(0);
    message[kId] = "";
    message[kStatus] = "Sending";
    message[kReferencedId] = call.arg(1);
    if (message[kReactions].is_null()) {
        message[kReactions] = Json::array();
    }
    // The engine stamps the message itself so that its order follows arrival.
    message[kTimestamp] = 0;
    Json &stored = *findMessage(storeMessage(message));
    emitEvent("create_message_status_changed", single(stored));
    const std::string id = stored[kId].get<std::string>();
    // Attachments count as uploaded at once.
    for (int part : {kImagePart, kVideoPart, kAudioPart, kFilePart}) {
        if (stored[part].is_null()) {
            continue;
        }
        for (auto &slot : stored[part]) {
            if (slot.is_array() && slot.size() == 11) {
                if (textOf(slot[kFileKey]).empty()) {
                    slot[kFileKey] = "key-" + id;
                }
                slot[kProgress] = "1.0";
            }
        }
    }
    if (m_failSends) {
        stored[kStatus] = "SendFail";
        emitEvent("create_message_status_changed", single(stored));
        emitEvent("create_toast_stream", Json::array({false, "message could not be sent"}));
        return false;
    }
    stored[kStatus] = "SendSuccess";
    stored[kRemoteId] = "r" + id;
    indexRemoteId(stored);
    emitEvent("create_message_status_changed", single(stored));
    if (textOf(stored[kAreaId]).empty() && m_sessions.contains(textOf(stored[kChannelId]))) {
        noticeSessionList(); // a message of a direct chat moves its session first
    }
    // The sender's own message comes back once on the incoming stream, as it would from the
    // service, so that the composer's slow mode starts from it.
    emitEvent("create_message_coming", single(stored));
    return true;
}

Json Engine::markMessage(const Call &call, const char *status)
{
    Json *message = findMessage(call.text(0));
    if (message == nullptr) {
        return false;
    }
    (*message)[kStatus] = status;
    emitEvent("create_message_status_changed", single(*message));
    return true;
}

Json Engine::onRecallMessage(const Call &call)
{
    return markMessage(call, "Recalled");
}

Json Engine::onDeleteMessage(const Call &call)
{
    return markMessage(call, "Deleted");
}

Json Engine::onGetMessageById(const Call &call)
{
    Json *message = findMessage(call.text(0));
    return message == nullptr ? Json::array() : Json::array({*message});
}

Json Engine::messagePage(const Call &call, bool before)
{
    const std::string channel = call.text(0);
    const Json *anchor = findMessage(call.text(1));
    const Json &sizeArg = call.arg(2);
    const uint64_t size = sizeArg.is_number_unsigned() ? sizeArg.get<uint64_t>()
                                                       : static_cast<uint64_t>(std::max<int64_t>(0, sizeArg.get<int64_t>()));
    const auto &order = conversation(channel);
    const auto count = static_cast<int64_t>(order.size());
    // [from, to) of the conversation's order: found through the index, never a scan of the store.
    int64_t at = before ? count : -1;
    if (anchor != nullptr) {
        if ((*anchor)[kChannelId] == channel) {
            at = positionInConversation(*anchor);
        } else {
            const int64_t stamp = (*anchor)[kTimestamp].get<int64_t>();
            auto it = std::lower_bound(order.begin(), order.end(), stamp, [this](size_t p, int64_t t) {
                return m_messages[p][kTimestamp].get<int64_t>() < t;
            });
            at = it - order.begin();
            if (!before) {
                while (at < count && m_messages[order[at]][kTimestamp].get<int64_t>() <= stamp) {
                    ++at;
                }
                --at;
            }
        }
    }
    const int64_t limit = static_cast<int64_t>(std::min<uint64_t>(size, static_cast<uint64_t>(count)));
    const int64_t from = before ? std::max<int64_t>(0, at - limit) : at + 1;
    const int64_t to = before ? at : std::min<int64_t>(count, at + 1 + limit);
    // Newest first, as pages are shown bottom-up.
    Json page = Json::array();
    for (int64_t i = to - 1; i >= from; --i) {
        page.push_back(m_messages[order[i]]);
    }
    return page;
}

Json Engine::onGetBeforeMessageList(const Call &call)
{
    return messagePage(call, true);
}

Json Engine::onGetAfterMessageList(const Call &call)
{
    return messagePage(call, false);
}

Json Engine::onGetLatestMessageList(const Call &call)
{
    const auto &order = conversation(call.text(0));
    const uint64_t size = call.arg(1).get<uint64_t>();
    Json page = Json::array();
    for (auto it = order.rbegin(); it != order.rend() && page.size() < size; ++it) {
        page.push_back(m_messages[*it]);
    }
    return page;
}

Json Engine::onGetMessagesBetweenIds(const Call &call)
{
    // Only the messages strictly between the two: the caller has both ends already.
    const std::string channel = call.text(0);
    const Json *first = findMessage(call.text(1));
    const Json *last = findMessage(call.text(2));
    if (first == nullptr || last == nullptr || (*first)[kChannelId] != channel || (*last)[kChannelId] != channel) {
        return Json::array();
    }
    int64_t from = positionInConversation(*first);
    int64_t to = positionInConversation(*last);
    if (from > to) {
        std::swap(from, to);
    }
    const auto &order = conversation(channel);
    Json between = Json::array();
    for (int64_t i = from + 1; i < to; ++i) {
        between.push_back(m_messages[order[i]]);
    }
    return between;
}

Json Engine::onFetchBulkReferencedMessages(const Call &call)
{
    Json found = Json::array();
    for (const auto &id : call.arg(2)) {
        const Json *message = findMessage(textOf(id));
        if (message != nullptr && !textOf((*message)[kReferencedId]).empty()) {
            if (const Json *referenced = findMessage(textOf((*message)[kReferencedId]))) {
                found.push_back(*referenced);
            }
        }
    }
    return found;
}

Json Engine::onCheckLatestMessage(const Call &call)
{
    const auto &order = conversation(call.text(0));
    return !order.empty() && m_messages[order.back()][kId] == call.text(1);
}

// Read marks and counts.

Json Engine::onSetLastReadMessageId(const Call &call)
{
    Json *message = findMessage(call.text(0));
    if (message == nullptr) {
        return false;
    }
    const std::string channel = textOf((*message)[kChannelId]);
    auto &mark = m_readMarks[channel];
    mark = std::max(mark, (*message)[kTimestamp].get<int64_t>());
    notifyUnread(*message, true);
    return true;
}

Json Engine::onGetUnreadMessageCount(const Call &call)
{
    return unreadCount(call.text(1));
}

Json Engine::onGetAreaUnreadMessageCount(const Call &call)
{
    int total = 0;
    for (const auto &channel : channelsOfArea(call.text(0))) {
        total += unreadCount(channel);
    }
    return total;
}

Json Engine::onChannelMentionCountOfChannel(const Call &call)
{
    return channelMentionCount(call.text(0));
}

Json Engine::onChannelMentionCountsOfArea(const Call &call)
{
    const std::string area = call.text(0);
    Json counts = Json::array();
    for (const auto &channel : channelsOfArea(area)) {
        counts.push_back(Json::array({area, channel, mentionCount(channel)}));
    }
    return counts;
}

Json Engine::onSingleAreaMentionCount(const Call &call)
{
    const std::string area = call.text(0);
    return channelsOfArea(area).empty() ? Json(nullptr) : areaMentionCount(area);
}

Json Engine::onAreaMentionCounts(const Call &)
{
    std::set<std::string> areas;
    for (const auto &[channel, order] : m_conversations) {
        if (m_messages[order.front()][kAreaId].is_string()) {
            areas.insert(m_messages[order.front()][kAreaId].get<std::string>());
        }
    }
    Json counts = Json::array();
    for (const auto &area : areas) {
        counts.push_back(areaMentionCount(area));
    }
    return counts;
}

// Reactions and pinned messages.

Json Engine::onSetReaction(const Call &call)
{
    Json *message = findMessage(call.text(0));
    if (message == nullptr) {
        throw Failure("set_reaction: no message " + call.text(0));
    }
    auto &users = m_reactionUsers[textOf((*message)[kId]) + "\n" + call.text(1)];
    if (std::find(users.begin(), users.end(), m_user) == users.end()) {
        users.push_back(m_user);
    } else {
        std::erase(users, m_user);
    }
    Json reactions = Json::array();
    const std::string prefix = textOf((*message)[kId]) + "\n";
    for (const auto &[key, who] : m_reactionUsers) {
        if (key.rfind(prefix, 0) == 0 && !who.empty()) {
            const bool mine = std::find(who.begin(), who.end(), m_user) != who.end();
            reactions.push_back(Json::array({"", key.substr(prefix.size()), static_cast<int>(who.size()), mine, nullptr}));
        }
    }
    (*message)[kReactions] = reactions;
    emitEvent("create_message_list_changed", single(*message));
    return nullptr;
}

Json Engine::onGetReactionReplyPersons(const Call &call)
{
    Json *message = findMessage(call.text(0));
    Json persons = Json::array();
    if (message == nullptr) {
        return persons;
    }
    const auto &users = m_reactionUsers[textOf((*message)[kId]) + "\n" + call.text(1)];
    const int page = std::max(1, call.arg(2).get<int>());
    const int pageSize = std::max(0, call.arg(3).get<int>());
    for (size_t i = static_cast<size_t>(page - 1) * pageSize;
         i < users.size() && persons.size() < static_cast<size_t>(pageSize); ++i) {
        persons.push_back(users[i]);
    }
    return persons;
}

Json Engine::onToggleTopMessage(const Call &call)
{
    Json *message = findMessage(call.text(0));
    if (message == nullptr) {
        throw Failure("toggle_top_message: no message " + call.text(0));
    }
    const std::string channel = textOf((*message)[kChannelId]);
    if (call.arg(1).get<bool>()) {
        m_pinned[channel].insert(textOf((*message)[kId]));
    } else {
        m_pinned[channel].erase(textOf((*message)[kId]));
    }
    emitEvent("create_top_message_state_changed_stream", single(channel));
    return nullptr;
}

Json Engine::onToggleTopMessageBar(const Call &call)
{
    m_topBarEnabled[call.text(0)] = call.arg(1).get<bool>();
    emitEvent("create_top_message_state_changed_stream", single(call.text(0)));
    return nullptr;
}

Json Engine::onIsTopMessageBarEnabled(const Call &call)
{
    const std::string session = call.text(0);
    auto found = m_topBarEnabled.find(session);
    return found == m_topBarEnabled.end() ? !m_pinned[session].empty() : found->second && !m_pinned[session].empty();
}

Json Engine::onGetTopMessageList(const Call &call)
{
    const auto &pinned = m_pinned[call.text(1)];
    return messageList([&](const Json &m) { return pinned.contains(textOf(m[kId])); });
}

// Attachments and stickers.

Json *Engine::findAttachmentPart(const Call &call, Json **message)
{
    *message = findMessage(call.text(0));
    const auto [part, slot] = attachmentLocation(call.text(1));
    if (*message == nullptr || part < 0 || (**message)[part].is_null()) {
        return nullptr;
    }
    return &(**message)[part][slot];
}

Json Engine::onCheckAttachmentExists(const Call &call)
{
    Json *message = nullptr;
    Json *attachment = findAttachmentPart(call, &message);
    return attachment != nullptr && attachment->is_array() && !textOf((*attachment)[kPath]).empty();
}

Json Engine::onDownloadMessageAttachment(const Call &call)
{
    Json *message = nullptr;
    Json *found = findAttachmentPart(call, &message);
    if (found == nullptr) {
        throw Failure("download_message_attachment: no " + call.text(1) + " attachment on message " + call.text(0));
    }
    Json &attachment = *found;
    if (!attachment.is_array()) {
        attachment = emptyAttachment();
    }
    attachment[kProgress] = "0.5";
    emitEvent("create_attachment_status_changed", single(*message));
    const bool saveAs = call.arg(2).is_string();
    std::string target = saveAs ? call.text(2) : m_sandbox + "/" + textOf((*message)[kId]) + "_" + call.text(1);
    if (saveAs && std::filesystem::is_directory(target)) {
        // A folder: the file goes inside under its own name, beside (never over) what is there.
        target = freeNameIn(target, seededFileName(textOf((*message)[kId]), call.text(1)));
    }
    // What the attachment names already (a sent file) is what a download of it brings.
    copySeededFile(textOf((*message)[kId]), call.text(1), target, textOf(attachment[kPath]));
    attachment[kPath] = target;
    if (saveAs) {
        attachment[kSaveAsPath] = target;
    }
    attachment[kProgress] = "1.0";
    emitEvent("create_attachment_status_changed", single(*message));
    return nullptr;
}

Json Engine::onCancelTransfer(const Call &call)
{
    return findMessage(call.text(0)) != nullptr;
}

Json Engine::onFetchSticker(const Call &call)
{
    // Leave a drawable file where the change says it is (the real engine downloads it there).
    const std::string stickerId = call.text(1);
    if (!stickerId.empty() && stickerId.find_first_of("/\\") == std::string::npos && stickerId != "." && stickerId != "..") {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::path(m_sandbox) / "stickers";
        std::filesystem::create_directories(folder, error);
        std::ofstream file(folder / stickerId, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(kStickerPicturePng), sizeof(kStickerPicturePng));
    }
    emitEvent("create_sticker_change_stream",
              single(Json::array({call.text(1), call.text(2), m_sandbox + "/stickers/" + call.text(1),
                                  call.arg(3).get<bool>()})));
    return nullptr;
}

// Sessions.

Json Engine::onAddSession(const Call &call)
{
    const std::string target = call.text(0);
    if (target.empty()) {
        return nullptr;
    }
    addSessionEntry(target);
    noticeSessionList();
    return target;
}

Json Engine::onRemoveSession(const Call &call)
{
    const bool removed = m_sessions.erase(call.text(0)) > 0;
    m_sessionAdded.erase(call.text(0));
    noticeSessionList();
    return removed;
}

Json Engine::onEnterSession(const Call &call)
{
    if (const std::string channel = call.text(1); !channel.empty() && !m_conversations.contains(channel)) {
        const int64_t stamp = std::max(nowMicros(), m_lastTimestamp + 1);
        m_lastTimestamp = stamp;
        conversation(channel, call.arg(0), stamp);
    }
    emitEvent("create_session_ready", single(call.text(1)));
    return nullptr;
}

Json Engine::onCloseSessionVoice(const Call &call)
{
    if (!m_sessions.contains(call.text(0))) {
        return false;
    }
    m_sessions[call.text(0)] = call.arg(1).get<bool>();
    noticeSessionList();
    return true;
}

Json Engine::onGetSessionList(const Call &)
{
    Json sessions = Json::array();
    for (const auto &[target, muted] : orderedSessions()) {
        sessions.push_back(Json::array({target, unreadCount(target), muted, target, nullptr, false}));
    }
    return sessions;
}

std::vector<std::pair<std::string, bool>> Engine::orderedSessions() const
{
    std::vector<std::tuple<int64_t, std::string, bool>> entries;
    entries.reserve(m_sessions.size());
    for (const auto &[target, muted] : m_sessions) {
        int64_t activity = 0;
        if (const auto added = m_sessionAdded.find(target); added != m_sessionAdded.end()) {
            activity = added->second;
        }
        if (const auto &order = conversation(target); order.size() > 1) {
            activity = std::max(activity, m_messages[order.back()][kTimestamp].get<int64_t>());
        }
        entries.emplace_back(activity, target, muted);
    }
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
    });
    std::vector<std::pair<std::string, bool>> listed;
    listed.reserve(entries.size());
    for (auto &[activity, target, muted] : entries) {
        listed.emplace_back(std::move(target), muted);
    }
    return listed;
}

void Engine::noticeSessionList()
{
    auto listed = orderedSessions();
    if (listed != m_reportedSessions) {
        m_reportedSessions = std::move(listed);
        emitEvent("create_session_list_changed", single(true));
    }
}

void Engine::addSessionEntry(const std::string &target)
{
    if (!m_sessions.contains(target)) {
        m_sessions[target] = false;
        const int64_t stamp = std::max(nowMicros(), m_lastTimestamp + 1);
        m_lastTimestamp = stamp;
        m_sessionAdded[target] = stamp;
    }
}

} // namespace corvane_lib
