#pragma once
// The in-memory engine. Entry points hand it decoded arguments; it works on its own thread
// and answers only by posting to reply ports.

#include "seed_document.h"
#include "wire_types.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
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

    // Test control: see README.md for the commands.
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

    // One call's decoded arguments, as its handler reads them.
    struct Call {
        const std::string &operation;
        const Json &args;
        [[nodiscard]] const Json &arg(size_t index) const { return args.at(index); }
        // The argument's text, empty when it is not text.
        [[nodiscard]] std::string text(size_t index) const;
    };
    using Handler = Json (Engine::*)(const Call &call);
    // Every operation the engine answers, by name (operations.cpp).
    static const std::unordered_map<std::string, Handler> &handlers();
    // Runs the operation's handler; an operation without one fails.
    Json perform(const std::string &operation, const Json &args);

    // Operation handlers (operations.cpp); each gives the success payload of its reply.
    Json answerNull(const Call &call);
    Json answerTrue(const Call &call);
    Json onInit(const Call &call);
    Json onSetLoginInfo(const Call &call);
    Json onSetSandboxPath(const Call &call);
    Json onStartConnect(const Call &call);
    Json onSocketLogout(const Call &call);
    Json onProcessWebsocketEvent(const Call &call);
    Json onNetworkTime(const Call &call);
    Json onSendMessage(const Call &call);
    Json onRecallMessage(const Call &call);
    Json onDeleteMessage(const Call &call);
    Json onGetMessageById(const Call &call);
    Json onGetBeforeMessageList(const Call &call);
    Json onGetAfterMessageList(const Call &call);
    Json onGetLatestMessageList(const Call &call);
    Json onGetMessagesBetweenIds(const Call &call);
    Json onFetchBulkReferencedMessages(const Call &call);
    Json onCheckLatestMessage(const Call &call);
    Json onSetLastReadMessageId(const Call &call);
    Json onGetUnreadMessageCount(const Call &call);
    Json onGetAreaUnreadMessageCount(const Call &call);
    Json onChannelMentionCountOfChannel(const Call &call);
    Json onChannelMentionCountsOfArea(const Call &call);
    Json onSingleAreaMentionCount(const Call &call);
    Json onAreaMentionCounts(const Call &call);
    Json onSetReaction(const Call &call);
    Json onGetReactionReplyPersons(const Call &call);
    Json onToggleTopMessage(const Call &call);
    Json onToggleTopMessageBar(const Call &call);
    Json onIsTopMessageBarEnabled(const Call &call);
    Json onGetTopMessageList(const Call &call);
    Json onCheckAttachmentExists(const Call &call);
    Json onDownloadMessageAttachment(const Call &call);
    Json onCancelTransfer(const Call &call);
    Json onFetchSticker(const Call &call);
    Json onAddSession(const Call &call);
    Json onRemoveSession(const Call &call);
    Json onEnterSession(const Call &call);
    Json onCloseSessionVoice(const Call &call);
    Json onGetSessionList(const Call &call);
    // Shared by handlers.
    Json markMessage(const Call &call, const char *status);
    Json messagePage(const Call &call, bool before);
    // The attachment slot named by the call's message id and attachment type; nullptr when the
    // message or that part is missing.
    Json *findAttachmentPart(const Call &call, Json **message);

    // Store helpers; all run on the engine thread.
    Json *findMessage(const std::string &id);
    Json messageList(const std::function<bool(const Json &)> &keep) const;
    std::string storeMessage(Json message); // gives the stored id
    std::vector<size_t> &conversation(const std::string &channel, const Json &areaId, int64_t stamp);
    // The conversation's messages, oldest first, its "FIRST" marker leading (never null).
    [[nodiscard]] const std::vector<size_t> &conversation(const std::string &channel) const;
    // Where a stored message stands in its conversation; -1 when it is not stored.
    [[nodiscard]] int64_t positionInConversation(const Json &message) const;
    void indexRemoteId(const Json &message);
    // Builds and stores the messages of a seed document; gives the ids by document key.
    Json loadSeed(const SeedDocument &document);
    // Loads the document CORVANE_SEED_FILE names, once per store.
    void loadSeedFileOnce();
    /// Leaves the seeded file of the message's attachment at `target`; without one, a copy of
    /// `held` (the file the attachment names already) when there is such a file.
    void copySeededFile(const std::string &messageId, const std::string &type, const std::string &target,
                        const std::string &held = {});
    /// The seeded file's own name ("<msg>_<type>" when nothing was seeded).
    [[nodiscard]] std::string seededFileName(const std::string &messageId, const std::string &type) const;
    /// `name` inside `folder`, with " (n)" before the extension while that path is taken.
    [[nodiscard]] static std::string freeNameIn(const std::string &folder, const std::string &name);
    void receivePacket(int packageType, const std::string &content);
    // Reports the message's channel as changed; its mention count too when the channel has an
    // unread mention or when `mentionsMayHaveDropped` (a read mark moved, a mention was recalled).
    void notifyUnread(const Json &message, bool mentionsMayHaveDropped = false);
    [[nodiscard]] int unreadCount(const std::string &channel) const;
    [[nodiscard]] int mentionCount(const std::string &channel) const;
    [[nodiscard]] bool hasUnreadMention(const std::string &channel) const;
    [[nodiscard]] bool mentions(const Json &message) const;
    /// The part of the conversation's order after its read mark (all of it without one).
    [[nodiscard]] std::pair<std::vector<size_t>::const_iterator, std::vector<size_t>::const_iterator>
    unreadRange(const std::string &channel) const;
    [[nodiscard]] bool isUnreadFor(const Json &message, const std::string &channel) const;
    [[nodiscard]] Json channelMentionCount(const std::string &channel) const;
    [[nodiscard]] Json areaMentionCount(const std::string &area) const;
    [[nodiscard]] std::set<std::string> channelsOfArea(const std::string &area) const;
    void log(const std::string &line);
    void resetStore();
    // The sessions as listed: newest activity first (last message, or when it was added),
    // ties by target; each with its mute flag.
    [[nodiscard]] std::vector<std::pair<std::string, bool>> orderedSessions() const;
    // Reports the session list as changed when its order, members or mute flags differ from
    // what was last reported.
    void noticeSessionList();
    // Drops the older half of the call log once it is over its limit; under m_mutex.
    void trimCalls();
    // Makes `target` a session (touched now) when it is not one.
    void addSessionEntry(const std::string &target);

    mutable std::mutex m_mutex; // guards the queue and the control state below
    std::condition_variable m_wake;
    std::multimap<std::pair<std::chrono::steady_clock::time_point, uint64_t>, std::function<void()>> m_queue;
    uint64_t m_sequence = 0;
    corvane_post_object_fn m_post = nullptr;
    std::map<std::string, std::deque<Json>> m_scriptedReplies;
    std::map<std::string, int> m_delays;
    Json m_calls = Json::array();
    // Only tests read the call log: a client keeps none unless CORVANE_CALL_LOG asks for it, so
    // a long session does not carry thousands of past calls.
    bool m_keepCalls = false;
    // Calls of read operations per operation since the last reset or clearing, so tests can
    // hold what one event costs in reads; kept apart from the call log, which drops its past.
    std::map<std::string, int> m_reads;

    // Engine-thread state.
    std::map<std::string, std::vector<int64_t>> m_streams;
    // Messages never leave the store (a deletion is a status), so positions stay valid.
    std::deque<Json> m_messages;
    std::unordered_map<std::string, size_t> m_byId; // engine id and service id -> position
    // Per conversation: store positions ordered by time, the "FIRST" marker first.
    std::map<std::string, std::vector<size_t>> m_conversations;
    std::map<std::string, std::string> m_seedSources; // "<msg>\n<attachment type>" -> seeded file
    bool m_seedLoaded = false;
    std::map<std::string, int64_t> m_readMarks;
    std::map<std::string, std::set<std::string>> m_pinned;
    std::map<std::string, bool> m_topBarEnabled;
    std::map<std::string, bool> m_sessions; // target -> muted
    std::map<std::string, int64_t> m_sessionAdded; // target -> when it became a session (µs)
    std::vector<std::pair<std::string, bool>> m_reportedSessions; // the list as last reported
    std::map<std::string, std::vector<std::string>> m_reactionUsers; // "<msg>\n<emoji>" -> uids
    std::string m_user;
    std::string m_sandbox; // the system temp folder until the host sets one
    bool m_logEnabled = false;
    bool m_connected = false;
    bool m_failSends = false;
    uint64_t m_nextId = 1;
    int64_t m_lastTimestamp = 0;
};

} // namespace corvane_lib
