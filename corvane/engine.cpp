#include "engine.h"

#include "engine_support.h"
#include "seed_document.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <memory>
#include <string_view>
#include <optional>
#include <stdexcept>
#include <thread>

namespace corvane_lib {
namespace {

constexpr size_t kCallLogLimit = 4096;

bool keepCallsAsked()
{
    const char *asked = std::getenv("CORVANE_CALL_LOG");
    return asked != nullptr && *asked != '\0' && std::string_view(asked) != "0";
}

// Operations that only read the store: what the read counter counts.
bool isRead(const std::string &operation)
{
    return operation.starts_with("get_") || operation == "fetch_bulk_referenced_messages"
        || operation == "check_latest_message" || operation == "is_top_message_bar_enabled";
}

// Where downloads and stickers go until the host names a sandbox.
std::string defaultSandbox()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation).toStdString();
}

// Owns the temporary object tree of one post; the host copies what it needs during the call.
struct ObjectArena {
    std::vector<std::unique_ptr<corvane_object>> objects;
    std::vector<std::unique_ptr<corvane_object *[]>> lists;
    std::vector<std::string> texts;

    corvane_object *build(const Json &value)
    {
        auto object = std::make_unique<corvane_object>();
        corvane_object *raw = object.get();
        objects.push_back(std::move(object));
        if (value.is_boolean()) {
            raw->kind = corvane_object_bool;
            raw->value.as_bool = value.get<bool>();
        } else if (value.is_number_integer()) {
            raw->kind = corvane_object_int;
            raw->value.as_int = value.is_number_unsigned() ? static_cast<int64_t>(value.get<uint64_t>())
                                                           : value.get<int64_t>();
        } else if (value.is_number()) {
            raw->kind = corvane_object_int;
            raw->value.as_int = static_cast<int64_t>(value.get<double>());
        } else if (value.is_string()) {
            raw->kind = corvane_object_text;
            texts.reserve(texts.size() + 1);
            const auto &text = value.get_ref<const std::string &>();
            raw->value.as_text.data = text.data();
            raw->value.as_text.length = static_cast<int64_t>(text.size());
        } else if (value.is_array()) {
            raw->kind = corvane_object_list;
            auto items = std::make_unique<corvane_object *[]>(value.size() + 1);
            for (size_t i = 0; i < value.size(); ++i) {
                items[i] = build(value[i]);
            }
            raw->value.as_list.items = items.get();
            raw->value.as_list.length = static_cast<int64_t>(value.size());
            lists.push_back(std::move(items));
        } else {
            raw->kind = corvane_object_null;
        }
        return raw;
    }
};

bool isStreamOperation(const std::string &operation)
{
    return operation.rfind("create_", 0) == 0;
}

} // namespace

Engine &Engine::instance()
{
    // Never destroyed: the engine thread may still be waiting when the process exits.
    static Engine *engine = new Engine();
    return *engine;
}

Engine::Engine()
    : m_keepCalls(keepCallsAsked())
    , m_sandbox(defaultSandbox())
{
    std::thread([this] { loop(); }).detach();
}

void Engine::trimCalls()
{
    if (m_calls.size() > kCallLogLimit) {
        // Long runs keep only the recent half of the call log.
        m_calls.erase(m_calls.begin(), m_calls.begin() + kCallLogLimit / 2);
    }
}

void Engine::setPostObject(corvane_post_object_fn post)
{
    std::lock_guard lock(m_mutex);
    m_post = post;
}

bool Engine::hasPostObject() const
{
    std::lock_guard lock(m_mutex);
    return m_post != nullptr;
}

void Engine::schedule(std::function<void()> run, std::chrono::milliseconds delay)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.emplace(std::make_pair(std::chrono::steady_clock::now() + delay, m_sequence++), std::move(run));
    }
    m_wake.notify_one();
}

void Engine::loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_queue.empty()) {
            m_wake.wait(lock);
            continue;
        }
        auto first = m_queue.begin();
        if (first->first.first > std::chrono::steady_clock::now()) {
            m_wake.wait_until(lock, first->first.first);
            continue;
        }
        auto run = std::move(first->second);
        m_queue.erase(first);
        lock.unlock();
        try {
            run();
        } catch (...) {
            // A fault in one task never stops the engine.
        }
        lock.lock();
    }
}

bool Engine::post(int64_t port, const Json &reply)
{
    corvane_post_object_fn postFn = nullptr;
    {
        std::lock_guard lock(m_mutex);
        postFn = m_post;
    }
    if (postFn == nullptr) {
        return false;
    }
    ObjectArena arena;
    return postFn(port, arena.build(reply));
}

void Engine::answer(int64_t port, const Json &reply)
{
    post(port, reply);
}

void Engine::postToStream(const std::string &stream, const Json &reply)
{
    auto &ports = m_streams[stream];
    std::erase_if(ports, [&](int64_t port) { return !post(port, reply); });
}

void Engine::emitEvent(const std::string &stream, const Json &payload)
{
    postToStream(stream, success(payload));
}

void Engine::log(const std::string &line)
{
    if (m_logEnabled) {
        emitEvent("create_log_stream", single("corvane: " + line));
    }
}

void Engine::call(int64_t port, const std::string &operation, Json args)
{
    int delay = 0;
    {
        std::lock_guard lock(m_mutex);
        Json recorded = args;
        if (operation == "set_login_info" && recorded.size() == 3) {
            recorded[2] = "<redacted>"; // the session signature never leaves the engine
        }
        if (isRead(operation)) {
            ++m_reads[operation];
        }
        if (m_keepCalls) {
            m_calls.push_back(Json{{"name", operation}, {"args", recorded}});
            trimCalls();
        }
        if (auto found = m_delays.find(operation); found != m_delays.end()) {
            delay = found->second;
        }
    }
    schedule([this, port, operation, args = std::move(args)] { handle(port, operation, args); },
             std::chrono::milliseconds(delay));
}

void Engine::rejectCall(int64_t port, const std::string &operation, const std::string &message)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_keepCalls) {
            m_calls.push_back(Json{{"name", operation}, {"rejected", message}});
            trimCalls();
        }
    }
    const std::string text = "invalid argument to " + operation + ": " + message;
    schedule([this, port, text] {
        answer(port, Json::array({1, text}));
        emitEvent("create_error_stream", single(text));
    });
}

void Engine::handle(int64_t port, const std::string &operation, const Json &args)
{
    std::optional<Json> scripted;
    {
        std::lock_guard lock(m_mutex);
        auto found = m_scriptedReplies.find(operation);
        if (found != m_scriptedReplies.end() && !found->second.empty()) {
            scripted = std::move(found->second.front());
            found->second.pop_front();
        }
    }
    if (isStreamOperation(operation)) {
        m_streams[operation].push_back(port);
        if (scripted) {
            post(port, *scripted);
        }
        return;
    }
    if (scripted) {
        answer(port, *scripted);
        return;
    }
    log(operation);
    try {
        answer(port, success(perform(operation, args)));
    } catch (const Failure &failure) {
        answer(port, Json::array({1, std::string(failure.what())}));
        emitEvent("create_error_stream", single(std::string(failure.what())));
    } catch (const std::exception &crash) {
        answer(port, Json::array({3, std::string(crash.what())}));
    }
}

Json *Engine::findMessage(const std::string &id)
{
    if (id.empty()) {
        return nullptr;
    }
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : &m_messages[found->second];
}

Json Engine::messageList(const std::function<bool(const Json &)> &keep) const
{
    std::vector<const Json *> kept;
    for (const auto &message : m_messages) {
        if (keep(message)) {
            kept.push_back(&message);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Json *a, const Json *b) {
        return (*a)[kTimestamp].get<int64_t>() < (*b)[kTimestamp].get<int64_t>();
    });
    Json list = Json::array();
    for (const Json *message : kept) {
        list.push_back(*message);
    }
    return list;
}

const std::vector<size_t> &Engine::conversation(const std::string &channel) const
{
    static const std::vector<size_t> none;
    const auto found = m_conversations.find(channel);
    return found == m_conversations.end() ? none : found->second;
}

int64_t Engine::positionInConversation(const Json &message) const
{
    const auto at = m_byId.find(textOf(message[kId]));
    if (at == m_byId.end()) {
        return -1;
    }
    const auto &order = conversation(textOf(message[kChannelId]));
    if (textOf(message[kType]) == "FIRST") {
        return order.empty() ? -1 : 0;
    }
    const int64_t stamp = message[kTimestamp].get<int64_t>();
    // Ordered by (time, store position): a binary search finds the message itself.
    auto it = std::lower_bound(order.begin() + 1, order.end(), std::make_pair(stamp, at->second),
                               [this](size_t position, const std::pair<int64_t, size_t> &key) {
                                   const int64_t t = m_messages[position][kTimestamp].get<int64_t>();
                                   return t < key.first || (t == key.first && position < key.second);
                               });
    return it != order.end() && *it == at->second ? it - order.begin() : -1;
}

void Engine::indexRemoteId(const Json &message)
{
    const std::string remote = textOf(message[kRemoteId]);
    const auto at = m_byId.find(textOf(message[kId]));
    if (!remote.empty() && at != m_byId.end()) {
        m_byId.emplace(remote, at->second);
    }
}

// Every conversation starts with a "FIRST" marker that the client never pages above; one
// entered before any message has just its marker, so its history is empty rather than absent.
std::vector<size_t> &Engine::conversation(const std::string &channel, const Json &areaId, int64_t stamp)
{
    auto &order = m_conversations[channel];
    if (order.empty()) {
        Json marker = Json::array();
        for (int slot = 0; slot <= kExtra; ++slot) {
            marker.push_back(nullptr);
        }
        marker[kId] = "first-" + channel;
        marker[kSenderId] = "";
        marker[kIsBot] = false;
        marker[kMentionAll] = false;
        marker[kMentions] = Json::array();
        marker[kAreaId] = areaId;
        marker[kChannelId] = channel;
        marker[kType] = "FIRST";
        marker[kStatus] = "ReceiveSuccess";
        marker[kReactions] = Json::array();
        marker[kTimestamp] = stamp - 1;
        marker[kStyleTags] = Json::array();
        m_byId[marker[kId].get<std::string>()] = m_messages.size();
        order.push_back(m_messages.size());
        m_messages.push_back(std::move(marker));
    }
    return order;
}

std::string Engine::storeMessage(Json message)
{
    if (textOf(message[kId]).empty() || m_byId.contains(textOf(message[kId]))) {
        message[kId] = "c" + std::to_string(m_nextId++);
    }
    // Times are unique and increasing per engine, so paging by anchor stays stable.
    int64_t stamp = message[kTimestamp].is_number_integer() ? message[kTimestamp].get<int64_t>() : 0;
    if (stamp <= 0) {
        stamp = std::max(nowMicros(), m_lastTimestamp + 1);
    }
    m_lastTimestamp = std::max(m_lastTimestamp, stamp);
    message[kTimestamp] = stamp;
    const std::string channel = textOf(message[kChannelId]);
    auto &order = conversation(channel, message[kAreaId], stamp);
    Json &marker = m_messages[order.front()];
    if (marker[kTimestamp].get<int64_t>() >= stamp) {
        marker[kTimestamp] = stamp - 1;
    }
    const std::string id = message[kId].get<std::string>();
    const size_t position = m_messages.size();
    m_byId[id] = position;
    m_messages.push_back(std::move(message));
    indexRemoteId(m_messages.back());
    // Arrivals come last; a seeded older message is put in its place.
    auto at = std::upper_bound(order.begin() + 1, order.end(), stamp, [this](int64_t t, size_t p) {
        return t < m_messages[p][kTimestamp].get<int64_t>();
    });
    order.insert(at, position);
    return id;
}

bool Engine::isUnreadFor(const Json &message, const std::string &channel) const
{
    if (message[kChannelId] != channel || message[kSenderId] == m_user || message[kType] == "FIRST") {
        return false;
    }
    const std::string status = textOf(message[kStatus]);
    if (status == "Recalled" || status == "Deleted") {
        return false;
    }
    auto mark = m_readMarks.find(channel);
    return mark == m_readMarks.end() || message[kTimestamp].get<int64_t>() > mark->second;
}

std::pair<std::vector<size_t>::const_iterator, std::vector<size_t>::const_iterator>
Engine::unreadRange(const std::string &channel) const
{
    // The order is sorted by time, so only what lies after the read mark is looked at: a read
    // mark near the end of a long history costs what is unread, not the whole history.
    const auto &order = conversation(channel);
    const auto mark = m_readMarks.find(channel);
    if (mark == m_readMarks.end()) {
        return {order.begin(), order.end()};
    }
    const auto from = std::upper_bound(order.begin(), order.end(), mark->second, [this](int64_t t, size_t p) {
        return t < m_messages[p][kTimestamp].get<int64_t>();
    });
    return {from, order.end()};
}

bool Engine::mentions(const Json &message) const
{
    if (message[kMentionAll].is_boolean() && message[kMentionAll].get<bool>()) {
        return true;
    }
    return std::any_of(message[kMentions].begin(), message[kMentions].end(),
                       [&](const Json &mention) { return mention[0] == m_user; });
}

int Engine::unreadCount(const std::string &channel) const
{
    const auto [from, to] = unreadRange(channel);
    return static_cast<int>(std::count_if(from, to, [&](size_t p) { return isUnreadFor(m_messages[p], channel); }));
}

int Engine::mentionCount(const std::string &channel) const
{
    const auto [from, to] = unreadRange(channel);
    return static_cast<int>(std::count_if(from, to, [&](size_t p) {
        const Json &m = m_messages[p];
        return isUnreadFor(m, channel) && mentions(m);
    }));
}

bool Engine::hasUnreadMention(const std::string &channel) const
{
    const auto [from, to] = unreadRange(channel);
    return std::any_of(from, to, [&](size_t p) {
        const Json &m = m_messages[p];
        return isUnreadFor(m, channel) && mentions(m);
    });
}

std::set<std::string> Engine::channelsOfArea(const std::string &area) const
{
    std::set<std::string> channels;
    for (const auto &[channel, order] : m_conversations) {
        if (!order.empty() && m_messages[order.front()][kAreaId] == area) {
            channels.insert(channel);
        }
    }
    return channels;
}

Json Engine::channelMentionCount(const std::string &channel) const
{
    const auto &order = conversation(channel);
    if (order.empty()) {
        return nullptr;
    }
    return Json::array({textOf(m_messages[order.front()][kAreaId]), channel, mentionCount(channel)});
}

Json Engine::areaMentionCount(const std::string &area) const
{
    int total = 0;
    for (const auto &channel : channelsOfArea(area)) {
        total += mentionCount(channel);
    }
    return Json::array({area, total});
}

void Engine::notifyUnread(const Json &message, bool mentionsMayHaveDropped)
{
    const std::string channel = textOf(message[kChannelId]);
    const bool mentioned = mentionsMayHaveDropped || hasUnreadMention(channel);
    emitEvent("create_message_unread_changed_stream",
              Json::array({message[kAreaId], false, Json::array({channel}),
                           mentioned ? Json::array({channel}) : Json::array()}));
}

void Engine::receivePacket(int packageType, const std::string &content)
{
    Json body = Json::parse(content, nullptr, false);
    if (!body.is_object()) {
        throw Failure("process_websocket_event: body of packet " + std::to_string(packageType)
                      + " is not a JSON object");
    }
    auto text = [&](const char *key) { return body.contains(key) && body[key].is_string() ? body[key] : Json(nullptr); };
    switch (packageType) {
    case 7:   // direct message
    case 9: { // channel message
        const std::string remoteId = textOf(text("id"));
        if (!remoteId.empty() && findMessage(remoteId) != nullptr) {
            return; // a packet that arrives twice adds the message once
        }
        const std::string sender = textOf(text("senderId"));
        std::string channel = textOf(text("channelId"));
        if (channel.empty()) {
            channel = packageType == 7 ? (sender == m_user ? textOf(text("receiverId")) : sender) : std::string();
        }
        if (channel.empty()) {
            throw Failure("process_websocket_event: message packet without a channel");
        }
        Json mentions = Json::array();
        if (body.contains("mentions") && body["mentions"].is_array()) {
            for (const auto &uid : body["mentions"]) {
                if (uid.is_string()) {
                    mentions.push_back(Json::array({uid, false, "", 0}));
                }
            }
        }
        Json styles = Json::array();
        if (body.contains("styleTags") && body["styleTags"].is_array()) {
            for (const auto &tag : body["styleTags"]) {
                if (tag.is_string()) {
                    styles.push_back(tag);
                }
            }
        }
        const bool isBot = body.value("isBot", false);
        const int64_t stamp = body.contains("timestamp") && body["timestamp"].is_number_integer()
                                  ? body["timestamp"].get<int64_t>() : 0;
        Json message = Json::array({"", remoteId.empty() ? Json(nullptr) : Json(remoteId), sender, text("receiverId"),
                                    isBot, text("botType"), body.value("isMentionAll", false), mentions,
                                    packageType == 9 ? text("areaId") : Json(nullptr), channel, "TEXT",
                                    "ReceiveSuccess", nullptr, stamp, Json::array({nullptr, textOf(text("content"))}),
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, styles,
                                    text("referencedId"), nullptr});
        const Json &stored = *findMessage(storeMessage(message));
        if (packageType == 7) {
            addSessionEntry(channel);
            noticeSessionList();
        }
        emitEvent("create_message_coming", single(stored));
        if (packageType == 9 && stored[kAreaId].is_string()) {
            emitEvent("create_area_message_coming", Json::array({stored[kAreaId], "", "", 0}));
        }
        if (packageType == 7 && !m_sessions[channel]) {
            emitEvent("create_play_session_sound", single(true));
        }
        notifyUnread(stored);
        return;
    }
    case 6:
    case 8: {
        Json *message = findMessage(textOf(text("id")));
        if (message != nullptr) {
            (*message)[kStatus] = "Recalled";
            emitEvent("create_message_status_changed", single(*message));
            notifyUnread(*message, mentions(*message));
        }
        return;
    }
    case 30: {
        const std::string id = textOf(text("id"));
        Json *message = findMessage(id);
        if (message != nullptr) {
            const std::string channel = textOf((*message)[kChannelId]);
            if (body.value("isTop", true)) {
                m_pinned[channel].insert(textOf((*message)[kId]));
            } else {
                m_pinned[channel].erase(textOf((*message)[kId]));
            }
            emitEvent("create_top_message_state_changed_stream", single(channel));
        }
        return;
    }
    case 31:
    case 32: {
        Json *message = findMessage(textOf(text("id")));
        const std::string emoji = textOf(text("emoji"));
        if (message == nullptr || emoji.empty()) {
            return;
        }
        auto &users = m_reactionUsers[textOf((*message)[kId]) + "\n" + emoji];
        const std::string uid = textOf(text("uid"));
        const bool add = body.value("add", true);
        if (add && std::find(users.begin(), users.end(), uid) == users.end()) {
            users.push_back(uid);
        } else if (!add) {
            std::erase(users, uid);
        }
        Json reactions = Json::array();
        for (const auto &[key, who] : m_reactionUsers) {
            if (key.rfind(textOf((*message)[kId]) + "\n", 0) == 0 && !who.empty()) {
                const bool mine = std::find(who.begin(), who.end(), m_user) != who.end();
                reactions.push_back(Json::array({"", key.substr(key.find('\n') + 1),
                                                 static_cast<int>(who.size()), mine, nullptr}));
            }
        }
        (*message)[kReactions] = reactions;
        emitEvent("create_message_list_changed", single(*message));
        return;
    }
    default:
        // Other packets carry no messages; the application handles them itself.
        return;
    }
}

void Engine::resetStore()
{
    m_streams.clear();
    m_messages.clear();
    m_byId.clear();
    m_conversations.clear();
    m_seedSources.clear();
    m_seedLoaded = false;
    m_readMarks.clear();
    m_pinned.clear();
    m_topBarEnabled.clear();
    m_sessions.clear();
    m_sessionAdded.clear();
    m_reportedSessions.clear();
    m_reactionUsers.clear();
    m_user.clear();
    m_sandbox = defaultSandbox();
    m_logEnabled = false;
    m_connected = false;
    m_failSends = false;
    m_nextId = 1;
    m_lastTimestamp = 0;
}

Json Engine::loadSeed(const SeedDocument &document)
{
    Json ids = Json::object();
    std::map<std::string, std::string> byKey;
    for (const auto &seed : document.messages) {
        Json payload = seed.payload;
        if (!seed.replyToKey.empty()) {
            // A quote of a message further down the document has nothing to point at yet.
            const auto quoted = byKey.find(seed.replyToKey);
            payload[kReferencedId] = quoted == byKey.end() ? Json(nullptr) : Json(quoted->second);
        }
        const std::string id = storeMessage(std::move(payload));
        if (!seed.key.empty()) {
            byKey[seed.key] = id;
            ids[seed.key] = id;
        }
        Json &stored = *findMessage(id);
        const std::string channel = textOf(stored[kChannelId]);
        if (seed.pinned) {
            m_pinned[channel].insert(id);
        }
        Json reactions = Json::array();
        for (const auto &[emoji, users] : seed.reactions) {
            auto &who = m_reactionUsers[id + "\n" + emoji];
            for (const auto &uid : users) {
                if (std::find(who.begin(), who.end(), uid) == who.end()) {
                    who.push_back(uid);
                }
            }
            if (!who.empty()) {
                const bool mine = std::find(who.begin(), who.end(), m_user) != who.end();
                reactions.push_back(Json::array({"", emoji, static_cast<int>(who.size()), mine, nullptr}));
            }
        }
        stored[kReactions] = reactions;
        for (const auto &[type, file] : seed.sources) {
            m_seedSources[id + "\n" + type] = file;
        }
        if (textOf(stored[kAreaId]).empty() && !textOf(stored[kReceiverId]).empty()) {
            addSessionEntry(channel); // a direct chat of the document
        }
    }
    for (const auto &[channel, key] : document.readMarks) {
        m_readMarks[channel] = (*findMessage(byKey.at(key)))[kTimestamp].get<int64_t>();
    }
    noticeSessionList();
    return ids;
}

void Engine::loadSeedFileOnce()
{
    if (m_seedLoaded) {
        return;
    }
    m_seedLoaded = true;
    const char *path = std::getenv("CORVANE_SEED_FILE");
    if (path == nullptr || *path == '\0') {
        return;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        emitEvent("create_error_stream", single(std::string("seed document cannot be read: ") + path));
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        const auto base = std::filesystem::path(path).parent_path().string();
        loadSeed(parseSeedDocument(text.str(), base.empty() ? "." : base, nowMicros()));
        log(std::string("seeded from ") + path);
    } catch (const SeedError &error) {
        // A broken document leaves the store empty and says why; the engine goes on.
        emitEvent("create_error_stream", single(std::string(error.what())));
    }
}

std::string Engine::seededFileName(const std::string &messageId, const std::string &type) const
{
    const auto source = m_seedSources.find(messageId + "\n" + type);
    if (source == m_seedSources.end()) {
        return messageId + "_" + type;
    }
    return std::filesystem::path(source->second).filename().string();
}

std::string Engine::freeNameIn(const std::string &folder, const std::string &name)
{
    namespace fs = std::filesystem;
    const fs::path base(name);
    fs::path candidate = fs::path(folder) / base;
    for (int n = 1; fs::exists(candidate); ++n) {
        candidate = fs::path(folder) / (base.stem().string() + " (" + std::to_string(n) + ")" + base.extension().string());
    }
    return candidate.string();
}

void Engine::copySeededFile(const std::string &messageId, const std::string &type, const std::string &target,
                            const std::string &held)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto seeded = m_seedSources.find(messageId + "\n" + type);
    std::string from;
    if (seeded != m_seedSources.end()) {
        from = seeded->second;
    } else if (!held.empty() && fs::is_regular_file(held, error) && !fs::equivalent(held, target, error)) {
        from = held;
    } else {
        return; // nothing to bring: the download only marks the target
    }
    const fs::path to(target);
    if (to.has_parent_path()) {
        fs::create_directories(to.parent_path(), error);
    }
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) {
        throw Failure("download_message_attachment: " + target + ": " + error.message());
    }
}

Json Engine::control(const Json &command)
{
    const std::string op = command.value("op", "");
    if (op == "reset") {
        std::promise<void> done;
        {
            std::lock_guard lock(m_mutex);
            m_scriptedReplies.clear();
            m_delays.clear();
            m_calls = Json::array();
            m_keepCalls = keepCallsAsked();
            m_reads.clear();
        }
        schedule([this, &done] {
            resetStore();
            done.set_value();
        });
        done.get_future().wait();
        return true;
    }
    if (op == "calls") {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    if (op == "keepCalls") {
        std::lock_guard lock(m_mutex);
        m_keepCalls = command.value("on", true);
        if (!m_keepCalls) {
            m_calls = Json::array();
        }
        return true;
    }
    if (op == "reads") {
        std::lock_guard lock(m_mutex);
        Json counts = Json::object();
        for (const auto &[operation, count] : m_reads) {
            counts[operation] = count;
        }
        if (command.value("clear", false)) {
            m_reads.clear();
        }
        return counts;
    }
    if (op == "script") {
        std::lock_guard lock(m_mutex);
        m_scriptedReplies[command.at("operation").get<std::string>()].push_back(command.at("reply"));
        return true;
    }
    if (op == "delay") {
        std::lock_guard lock(m_mutex);
        m_delays[command.at("operation").get<std::string>()] = command.at("ms").get<int>();
        return true;
    }
    if (op == "emit" || op == "post") {
        // "emit" wraps each payload as a success; "post" sends the replies as they are.
        const std::string stream = command.at("stream").get<std::string>();
        Json items = command.contains("payloads") ? command["payloads"]
                                                  : Json::array({command.contains("payload") ? command["payload"]
                                                                                              : command.at("reply")});
        const int delay = command.value("delayMs", 0);
        schedule([this, stream, items, wrap = op == "emit"] {
            for (const auto &item : items) {
                postToStream(stream, wrap ? success(item) : item);
            }
        }, std::chrono::milliseconds(delay));
        return true;
    }
    if (op == "failSends") {
        const bool fail = command.value("value", true);
        schedule([this, fail] { m_failSends = fail; });
        return true;
    }
    if (op == "listeners") {
        std::promise<Json> result;
        const std::string stream = command.at("stream").get<std::string>();
        schedule([this, &result, stream] { result.set_value(static_cast<int>(m_streams[stream].size())); });
        return result.get_future().get();
    }
    if (op == "seedDocument") {
        // The document's text and its media folder, as CORVANE_SEED_FILE would give them.
        SeedDocument document = parseSeedDocument(command.at("document").dump(), command.value("baseDir", "."), nowMicros());
        std::promise<Json> result;
        schedule([this, &result, &document] { result.set_value(loadSeed(document)); });
        return result.get_future().get();
    }
    if (op == "seed") {
        std::promise<Json> result;
        Json messages = command.at("messages");
        schedule([this, &result, messages] {
            Json ids = Json::array();
            for (const auto &message : messages) {
                ids.push_back(storeMessage(message));
            }
            result.set_value(ids);
        });
        return result.get_future().get();
    }
    throw std::invalid_argument("unknown control command " + op);
}

} // namespace corvane_lib
