#pragma once
// The in-memory engine. Entry points hand it decoded arguments; it works on its own thread
// and answers only by posting to reply ports.

#include "wire_types.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace corvane_lib {

using Json = nlohmann::json;

class Engine {
public:
    static Engine &instance();

    void setPostObject(corvane_post_object_fn post);
    [[nodiscard]] bool hasPostObject() const;

    // Queues one operation; `args` is the decoded argument list, in native order.
    void call(int64_t port, const std::string &operation, Json args);
    // Queues an error answer for a call whose arguments were rejected.
    void rejectCall(int64_t port, const std::string &operation, const std::string &message);

    // Test control: see test_control.cpp for the commands.
    Json control(const Json &command);

private:
    Engine();

    void schedule(std::function<void()> run, std::chrono::milliseconds delay = {});
    void loop();
    bool post(int64_t port, const Json &reply);
    void answer(int64_t port, const Json &reply);
    void emitEvent(const std::string &stream, const Json &payload);
    void postToStream(const std::string &stream, const Json &reply);
    void handle(int64_t port, const std::string &operation, const Json &args);
    Json perform(const std::string &operation, const Json &args);

    // Store helpers; all run on the engine thread.
    Json *findMessage(const std::string &id);
    Json messageList(const std::function<bool(const Json &)> &keep) const;
    std::string storeMessage(Json message); // gives the stored id
    void receivePacket(int packageType, const std::string &content);
    void notifyUnread(const Json &message);
    [[nodiscard]] int unreadCount(const std::string &channel) const;
    [[nodiscard]] int mentionCount(const std::string &channel) const;
    [[nodiscard]] bool isUnreadFor(const Json &message, const std::string &channel) const;
    [[nodiscard]] Json channelMentionCount(const std::string &channel) const;
    [[nodiscard]] Json areaMentionCount(const std::string &area) const;
    [[nodiscard]] std::set<std::string> channelsOfArea(const std::string &area) const;
    void log(const std::string &line);
    void resetStore();

    mutable std::mutex m_mutex; // guards the queue and the control state below
    std::condition_variable m_wake;
    std::multimap<std::pair<std::chrono::steady_clock::time_point, uint64_t>, std::function<void()>> m_queue;
    uint64_t m_sequence = 0;
    corvane_post_object_fn m_post = nullptr;
    std::map<std::string, std::deque<Json>> m_scriptedReplies;
    std::map<std::string, int> m_delays;
    Json m_calls = Json::array();

    // Engine-thread state.
    std::map<std::string, std::vector<int64_t>> m_streams;
    std::vector<Json> m_messages;
    std::map<std::string, int64_t> m_readMarks;
    std::map<std::string, std::set<std::string>> m_pinned;
    std::map<std::string, bool> m_topBarEnabled;
    std::map<std::string, bool> m_sessions; // target -> muted
    std::map<std::string, std::vector<std::string>> m_reactionUsers; // "<msg>\n<emoji>" -> uids
    std::string m_user;
    std::string m_sandbox = "/tmp";
    bool m_logEnabled = false;
    bool m_connected = false;
    bool m_failSends = false;
    uint64_t m_nextId = 1;
    int64_t m_lastTimestamp = 0;
};

} // namespace corvane_lib
