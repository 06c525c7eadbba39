#include "data/sdk/im/corvane_impl.h"
#include "data/sdk/im/corvane_test_support.h"
#include "data/sdk/im/sdk_init.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <set>
#include <thread>

namespace zeph {
namespace {

using test_corvane::Json;
using test_corvane::control;
using test_corvane::engine;
using test_corvane::lastCall;
using test_support::runTask;
using test_support::waitFor;

corvane::Message outgoingText(const QString &content)
{
    corvane::Message m;
    m.senderId = QStringLiteral("u-1");
    m.channelId = QStringLiteral("ch-1");
    m.areaId = QStringLiteral("area-1");
    m.messageType = QStringLiteral("TEXT");
    m.timestamp = 1'700'000'000'000'000;
    m.textMessage = corvane::TextMessage{std::nullopt, content};
    return m;
}

class CorvaneImplTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine();
        test_corvane::reset();
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return BridgeRuntime::instance().openPortCount() == 0; }, std::chrono::seconds(2)))
            << "ports left open: " << BridgeRuntime::instance().openPortNames().join(',').toStdString();
    }

    // Seeds c1 (text) and c2 (image) in channel ch-1.
    void seed()
    {
        Json image = test_corvane::textMessageSlots("ch-1", "u-2", "", 0);
        image[10] = "IMAGE";
        image[14] = nullptr;
        image[15] = Json::array({nullptr, false, "a.png", nullptr,
                                 Json::array({nullptr, nullptr, nullptr, "k", 10, 40, 30, nullptr, nullptr, nullptr, nullptr})});
        const Json ids = control({{"op", "seed"}, {"messages", {test_corvane::textMessageSlots("ch-1", "u-2", "hi"), image}}});
        ASSERT_EQ(ids, Json::array({"c1", "c2"}));
    }
};

struct OperationCase {
    const char *operation;
    std::function<QCoro::Task<>(CorvaneImpl &)> run;
    Json args; // what the library decoded from the native call
};

template <class E>
std::function<QCoro::Task<>(CorvaneImpl &)> listenOnce(EngineStream<E> (CorvaneImpl::*create)(), const char *operation)
{
    return [create, operation](CorvaneImpl &e) -> QCoro::Task<> {
        auto subscription = (e.*create)().listen(nullptr, [](const E &) {});
        EXPECT_TRUE(waitFor([&] { return control({{"op", "listeners"}, {"stream", operation}}) == 1; }));
        subscription.cancel();
        co_return;
    };
}

#define STREAM_CASE(op, method) OperationCase{op, listenOnce(&CorvaneImpl::method, op), Json::array()}

std::vector<OperationCase> operationCases()
{
    using E = CorvaneImpl;
    const std::optional<QString> none;
    return {
        {"init", [](E &e) -> QCoro::Task<> { co_await e.init(true); }, {true}},
        {"start_connect", [](E &e) -> QCoro::Task<> { co_await e.startConnect(false); }, {false}},
        {"set_login_info", [](E &e) -> QCoro::Task<> {
             EXPECT_EQ(co_await e.setLoginInfo("dev", "u-1", "secret"), "u-1"); }, {"dev", "u-1", "<redacted>"}},
        {"set_server_address", [](E &e) -> QCoro::Task<> {
             EXPECT_TRUE(co_await e.setServerAddress("http://a", "ws://b")); }, {"http://a", "ws://b"}},
        {"socket_logout", [](E &e) -> QCoro::Task<> { co_await e.socketLogout(true); }, {true}},
        {"set_last_read_message_id", [none](E &e) -> QCoro::Task<> {
             EXPECT_TRUE(co_await e.setLastReadMessageId("c1", none)); }, {"c1", nullptr}},
        {"get_unread_message_count", [](E &e) -> QCoro::Task<> {
             EXPECT_EQ(co_await e.getUnreadMessageCount(QStringLiteral("area-1"), "ch-1"), 1); }, {"area-1", "ch-1"}},
        {"init_channel_read_message", [none](E &e) -> QCoro::Task<> { co_await e.initChannelReadMessage(none); }, {nullptr}},
        {"get_area_unread_message_count", [](E &e) -> QCoro::Task<> {
             EXPECT_EQ(co_await e.getAreaUnreadMessageCount("area-1"), 1); }, {"area-1"}},
        {"send_message", [](E &e) -> QCoro::Task<> {
             EXPECT_TRUE(co_await e.sendMessage(outgoingText("yo"), QStringLiteral("c1"))); }, nullptr},
        {"recall_message", [](E &e) -> QCoro::Task<> { EXPECT_FALSE(co_await e.recallMessage("nope")); }, {"nope"}},
        {"delete_message", [](E &e) -> QCoro::Task<> { EXPECT_FALSE(co_await e.deleteMessage("nope")); }, {"nope"}},
        {"get_latest_message_list", [none](E &e) -> QCoro::Task<> {
             const auto list = co_await e.getLatestMessageList("ch-1", 1, none);
             EXPECT_EQ(list.size(), 1); }, {"ch-1", 1, nullptr}},
        // 2^40 survives only as a 64-bit count; -1 only as a signed 32-bit value.
        {"get_before_message_list", [](E &e) -> QCoro::Task<> {
             const auto list = co_await e.getBeforeMessageList("ch-1", "c2", quint64(1) << 40, QStringLiteral("area-1"));
             // c1, then the conversation's "FIRST" marker.
             EXPECT_EQ(list.size(), 2);
             EXPECT_EQ(list.value(1).messageType, "FIRST"); }, {"ch-1", "c2", int64_t(1) << 40, "area-1"}},
        {"get_after_message_list", [none](E &e) -> QCoro::Task<> {
             co_await e.getAfterMessageList("ch-1", "c1", -1, none); }, {"ch-1", "c1", -1, nullptr}},
        {"get_messages_between_ids", [](E &e) -> QCoro::Task<> {
             // Only what lies strictly between: c1 and c2 are neighbours.
             EXPECT_EQ((co_await e.getMessagesBetweenIds("ch-1", "c1", "c2")).size(), 0); }, {"ch-1", "c1", "c2"}},
        {"get_message_by_id", [](E &e) -> QCoro::Task<> {
             const auto list = co_await e.getMessageById("c1");
             EXPECT_EQ(list.value(0).textMessage->content, "hi"); }, {"c1"}},
        {"check_latest_message", [](E &e) -> QCoro::Task<> {
             // c3 is the message sent above.
             EXPECT_TRUE(co_await e.checkLatestMessage("ch-1", "c3")); }, {"ch-1", "c3"}},
        {"set_sandbox_path", [](E &e) -> QCoro::Task<> { co_await e.setSandboxPath("/tmp/sb"); }, {"/tmp/sb"}},
        {"download_message_attachment", [none](E &e) -> QCoro::Task<> {
             co_await e.downloadMessageAttachment("c2", "ThumbImage", none, none); }, {"c2", "ThumbImage", nullptr, nullptr}},
        {"check_attachment_exists", [](E &e) -> QCoro::Task<> {
             EXPECT_FALSE(co_await e.checkAttachmentExists("c2", "RawImage")); }, {"c2", "RawImage"}},
        {"fetch_sticker", [none](E &e) -> QCoro::Task<> { co_await e.fetchSticker(none, "s1", "k1", true); },
         {nullptr, "s1", "k1", true}},
        {"cancel_upload", [](E &e) -> QCoro::Task<> { EXPECT_TRUE(co_await e.cancelUpload("c2")); }, {"c2"}},
        {"cancel_download", [](E &e) -> QCoro::Task<> { EXPECT_TRUE(co_await e.cancelDownload("c2")); }, {"c2"}},
        // An empty text travels as an empty byte string, not as a null pointer.
        {"send_ack", [](E &e) -> QCoro::Task<> { EXPECT_TRUE(co_await e.sendAck("", true)); }, {"", true}},
        {"get_session_list", [](E &e) -> QCoro::Task<> { EXPECT_TRUE((co_await e.getSessionList()).isEmpty()); }, Json::array()},
        {"init_channel_list", [](E &e) -> QCoro::Task<> { EXPECT_TRUE(co_await e.initChannelList("area-1")); }, {"area-1"}},
        {"close_session_voice", [](E &e) -> QCoro::Task<> { EXPECT_FALSE(co_await e.closeSessionVoice("u-9", true)); },
         {"u-9", true}},
        {"add_session", [](E &e) -> QCoro::Task<> { EXPECT_EQ(co_await e.addSession("u-2"), QStringLiteral("u-2")); }, {"u-2"}},
        {"remove_session", [](E &e) -> QCoro::Task<> { EXPECT_FALSE(co_await e.removeSession("u-3")); }, {"u-3"}},
        {"enter_session", [none](E &e) -> QCoro::Task<> { co_await e.enterSession(none, "ch-1"); }, {nullptr, "ch-1"}},
        STREAM_CASE("create_log_stream", createLogStream),
        STREAM_CASE("create_message_status_changed", createMessageStatusChanged),
        STREAM_CASE("create_message_coming", createMessageComing),
        STREAM_CASE("create_message_list_changed", createMessageListChanged),
        STREAM_CASE("create_attachment_status_changed", createAttachmentStatusChanged),
        STREAM_CASE("create_base_stream", createBaseStream),
        STREAM_CASE("create_toast_stream", createToastStream),
        STREAM_CASE("create_sticker_change_stream", createStickerChangeStream),
        STREAM_CASE("create_state_change_stream", createStateChangeStream),
        STREAM_CASE("create_area_message_coming", createAreaMessageComing),
        STREAM_CASE("create_data_base_status_change_stream", createDataBaseStatusChangeStream),
        STREAM_CASE("create_session_list_changed", createSessionListChanged),
        STREAM_CASE("create_play_session_sound", createPlaySessionSound),
        STREAM_CASE("create_session_ready", createSessionReady),
        STREAM_CASE("create_top_message_state_changed_stream", createTopMessageStateChangedStream),
        STREAM_CASE("create_message_unread_changed_stream", createMessageUnreadChangedStream),
        STREAM_CASE("create_error_stream", createErrorStream),
        STREAM_CASE("create_message_track_stream", createMessageTrackStream),
        {"get_connecting_network_time", [](E &e) -> QCoro::Task<> {
             EXPECT_GT(co_await e.getConnectingNetworkTime(), 0); }, Json::array()},
        {"get_connected_network_time", [](E &e) -> QCoro::Task<> {
             EXPECT_GT(co_await e.getConnectedNetworkTime(), 0); }, Json::array()},
        {"handle_socket_reconnect", [](E &e) -> QCoro::Task<> { co_await e.handleSocketReconnect(); }, Json::array()},
        {"get_area_mention_unread_count_from_remote", [](E &e) -> QCoro::Task<> {
             const auto counts = co_await e.getAreaMentionUnreadCountFromRemote();
             EXPECT_EQ(counts.value(0).areaId, "area-1"); }, Json::array()},
        {"get_area_mention_unread_count_from_local", [](E &e) -> QCoro::Task<> {
             EXPECT_EQ((co_await e.getAreaMentionUnreadCountFromLocal()).size(), 1); }, Json::array()},
        {"get_single_area_mention_unread_count_from_remote", [](E &e) -> QCoro::Task<> {
             EXPECT_TRUE((co_await e.getSingleAreaMentionUnreadCountFromRemote("area-1")).has_value()); }, {"area-1"}},
        {"get_channel_mention_unread_count_by_area_from_remote", [](E &e) -> QCoro::Task<> {
             EXPECT_EQ((co_await e.getChannelMentionUnreadCountByAreaFromRemote("area-1")).size(), 1); }, {"area-1"}},
        {"get_channel_mention_unread_count_by_area_from_local", [](E &e) -> QCoro::Task<> {
             EXPECT_EQ((co_await e.getChannelMentionUnreadCountByAreaFromLocal("area-1")).size(), 1); }, {"area-1"}},
        {"get_channel_mention_unread_count_by_channel_from_local", [](E &e) -> QCoro::Task<> {
             EXPECT_FALSE((co_await e.getChannelMentionUnreadCountByChannelFromLocal("unknown")).has_value()); },
         {"unknown"}},
        {"get_top_message_list", [](E &e) -> QCoro::Task<> {
             EXPECT_TRUE((co_await e.getTopMessageList("area-1", "ch-1")).isEmpty()); }, {"area-1", "ch-1"}},
        {"toggle_top_message", [](E &e) -> QCoro::Task<> { co_await e.toggleTopMessage("c1", true); }, {"c1", true}},
        {"toggle_top_message_bar", [](E &e) -> QCoro::Task<> { co_await e.toggleTopMessageBar("ch-1", false); },
         {"ch-1", false}},
        {"is_top_message_bar_enabled", [](E &e) -> QCoro::Task<> {
             EXPECT_FALSE(co_await e.isTopMessageBarEnabled("ch-1")); }, {"ch-1"}},
        {"set_reaction", [](E &e) -> QCoro::Task<> { co_await e.setReaction("c1", "smile", false); }, {"c1", "smile", false}},
        {"get_reaction_reply_persons", [](E &e) -> QCoro::Task<> {
             const QStringList persons = co_await e.getReactionReplyPersons("c1", "smile", 1, 4);
             EXPECT_EQ(persons, QStringList(QStringLiteral("u-1"))); }, {"c1", "smile", 1, 4}},
        // An empty id list still arrives as a list.
        {"fetch_bulk_referenced_messages", [none](E &e) -> QCoro::Task<> {
             EXPECT_TRUE((co_await e.fetchBulkReferencedMessages(none, "ch-1", {})).isEmpty()); },
         {nullptr, "ch-1", Json::array()}},
        {"process_websocket_event", [](E &e) -> QCoro::Task<> { co_await e.processWebsocketEvent(255, "{}"); }, {255, "{}"}},
        {"process_websocket_reconnection", [](E &e) -> QCoro::Task<> { co_await e.processWebsocketReconnection(true); },
         {true}},
    };
}

TEST_F(CorvaneImplTest, EveryOperationReachesTheLibraryWithItsArgumentWidths)
{
    seed();
    const auto cases = operationCases();
    ASSERT_EQ(cases.size(), 67u);
    std::set<std::string> covered;
    for (const auto *meta : CorvaneImpl::operationMetas()) {
        covered.insert(meta->name);
    }
    ASSERT_EQ(covered.size(), 67u);
    for (const auto &row : cases) {
        SCOPED_TRACE(row.operation);
        EXPECT_EQ(covered.erase(row.operation), 1u) << "operation listed twice or unknown";
        runTask(row.run(engine()));
        const Json call = lastCall(row.operation);
        ASSERT_TRUE(call.is_object()) << "the library saw no call";
        if (!row.args.is_null()) {
            EXPECT_EQ(call["args"], row.args);
        }
    }
    EXPECT_TRUE(covered.empty());
}

TEST_F(CorvaneImplTest, MetasNameTheirArgumentsInNativeOrder)
{
    for (const auto *meta : CorvaneImpl::operationMetas()) {
        if (std::string(meta->name) == "send_message") {
            ASSERT_EQ(meta->argNames.size(), 2u);
            EXPECT_STREQ(meta->argNames[0], "message");
            EXPECT_STREQ(meta->argNames[1], "optReferencedId");
        }
        if (std::string(meta->name).starts_with("create_")) {
            EXPECT_TRUE(meta->argNames.empty()) << meta->name;
        }
    }
}

struct ReplyCase {
    const char *name;
    const char *operation;
    Json reply;
    std::string expected; // what() of the failure
};

TEST_F(CorvaneImplTest, RepliesFailWithTheExactErrors)
{
    Json shortMessage = test_corvane::textMessageSlots("ch-1", "u-2", "hi");
    shortMessage.erase(shortMessage.size() - 1);
    const std::vector<ReplyCase> cases = {
        {"error reply", "get_message_by_id", Json::array({1, "database locked"}), "EngineError(database locked)"},
        {"one short message fails the page", "get_message_by_id",
         Json::array({0, Json::array({test_corvane::textMessageSlots("ch-1", "u-2", "ok"), shortMessage})}),
         "unexpected arr length: expect 24 but see 23"},
        {"unknown action code", "get_message_by_id", Json::array({7}), "unknown action code 7 in reply [7]"},
        {"no error decoder", "get_connected_network_time", Json::array({1, "offline"}), "no error decoder is set for data: \"offline\""},
        {"panic", "get_message_by_id", Json::array({3, "index out of bounds"}), "EnginePanic(index out of bounds)"},
        {"wrong kind", "get_message_by_id", Json::array({0, "not a list"}), "type error: expected list but got text"},
        {"close on a future", "get_message_by_id", Json::array({2}), "get_message_by_id: the engine closed the reply port without an answer"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        control({{"op", "script"}, {"operation", row.operation}, {"reply", row.reply}});
        try {
            if (std::string(row.operation) == "get_message_by_id") {
                runTask(engine().getMessageById("c1"));
            } else {
                runTask(engine().getConnectedNetworkTime());
            }
            ADD_FAILURE() << "no failure";
        } catch (const std::exception &error) {
            EXPECT_EQ(error.what(), row.expected);
        }
    }
}

TEST_F(CorvaneImplTest, EngineErrorCarriesTheLibraryText)
{
    control({{"op", "script"}, {"operation", "recall_message"}, {"reply", Json::array({1, "not yours"})}});
    try {
        runTask(engine().recallMessage("c1"));
        FAIL();
    } catch (const EngineError &error) {
        EXPECT_EQ(error.message(), "not yours");
    }
}

TEST_F(CorvaneImplTest, StreamNeverListenedMakesNoNativeCall)
{
    auto stream = engine().createLogStream();
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(lastCall("create_log_stream").is_null());
    EXPECT_EQ(BridgeRuntime::instance().openPortCount(), 0);
}

// A client never reads the call log, so it must not keep one; a test that reads it keeps only
// the recent calls, however long it runs.
TEST_F(CorvaneImplTest, CallLogIsKeptOnlyWhenAskedAndStaysBounded)
{
    ASSERT_EQ(control({{"op", "keepCalls"}, {"on", false}}), true);
    runTask(engine().checkLatestMessage("s-1", "m-0"));
    EXPECT_TRUE(control({{"op", "calls"}}).empty()) << "a call was logged with the log off";
    EXPECT_EQ(control({{"op", "reads"}})["check_latest_message"], 1) << "the read counter does not depend on the log";

    ASSERT_EQ(control({{"op", "keepCalls"}, {"on", true}}), true);
    constexpr int kCalls = 4096 + 200;
    for (int i = 1; i <= kCalls; ++i) {
        runTask(engine().checkLatestMessage("s-1", QStringLiteral("m-%1").arg(i)));
    }
    const Json calls = control({{"op", "calls"}});
    EXPECT_GE(calls.size(), 2048u);
    EXPECT_LE(calls.size(), 4096u);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back()["args"][1], "m-" + std::to_string(kCalls)) << "the newest call is the one kept";
}

TEST_F(CorvaneImplTest, StreamEndsOnCloseAndDropsLaterReplies)
{
    QStringList lines;
    bool done = false;
    std::exception_ptr failure;
    engine().createLogStream().listen(
        nullptr, [&](const corvane::LogEvent &e) { lines << e.content; }, [&](std::exception_ptr e) { failure = e; },
        [&] { done = true; });
    ASSERT_TRUE(waitFor([] { return control({{"op", "listeners"}, {"stream", "create_log_stream"}}) == 1; }));
    control({{"op", "post"}, {"stream", "create_log_stream"},
             {"payloads", Json::array({Json::array({0, Json::array({"one"})}), Json::array({2}), Json::array({0, Json::array({"late"})})})}});
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_TRUE(test_support::flushPosted()); // the late reply was posted with the others
    EXPECT_EQ(lines, QStringList{"one"});
    EXPECT_FALSE(failure);
}

TEST_F(CorvaneImplTest, StreamEndsWithTheErrorOfAnErrorReply)
{
    QStringList lines;
    QString failure;
    bool done = false;
    engine().createLogStream().listen(
        nullptr, [&](const corvane::LogEvent &e) { lines << e.content; },
        [&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const EngineError &error) {
                failure = error.message();
            }
        },
        [&] { done = true; });
    ASSERT_TRUE(waitFor([] { return control({{"op", "listeners"}, {"stream", "create_log_stream"}}) == 1; }));
    control({{"op", "post"}, {"stream", "create_log_stream"}, {"payloads", Json::array({Json::array({1, "engine broke"}), Json::array({0, Json::array({"late"})})})}});
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(failure, "engine broke");
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(CorvaneImplTest, UndecodableEventEndsTheStreamWithTheShapeError)
{
    std::string failure;
    bool done = false;
    engine().createMessageComing().listen(
        nullptr, [](const corvane::MessageComing &) { ADD_FAILURE() << "no event expected"; },
        [&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const BridgeError &error) {
                failure = error.what();
            }
        },
        [&] { done = true; });
    ASSERT_TRUE(waitFor([] { return control({{"op", "listeners"}, {"stream", "create_message_coming"}}) == 1; }));
    control({{"op", "emit"}, {"stream", "create_message_coming"}, {"payload", Json::array({"x", "y"})}});
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(failure, "unexpected arr length: expect 1 but see 2");
}

TEST_F(CorvaneImplTest, AddSessionWithoutAnswerGivesNoText)
{
    EXPECT_FALSE(runTask(engine().addSession("")).has_value());
    control({{"op", "script"}, {"operation", "add_session"}, {"reply", Json::array({0, ""})}});
    EXPECT_EQ(runTask(engine().addSession("u-2")), QString(""));
}

TEST_F(CorvaneImplTest, FailedSendEndsInSendFail)
{
    QStringList statuses;
    auto subscription = engine().createMessageStatusChanged().listen(
        nullptr, [&](const corvane::MessageStatusChanged &e) { statuses << e.message.status.value_or("?"); });
    ASSERT_TRUE(waitFor([] { return control({{"op", "listeners"}, {"stream", "create_message_status_changed"}}) == 1; }));
    control({{"op", "failSends"}, {"value", true}});
    EXPECT_FALSE(runTask(engine().sendMessage(outgoingText("x"), std::nullopt)));
    ASSERT_TRUE(waitFor([&] { return statuses.size() == 2; }));
    EXPECT_EQ(statuses, (QStringList{"Sending", "SendFail"}));
    subscription.cancel();
}

TEST_F(CorvaneImplTest, EventsArriveOnTheUiThreadInPostingOrder)
{
    std::vector<qint64> seen;
    bool onUiThread = true;
    auto subscription = engine().createBaseStream().listen(nullptr, [&](const corvane::BaseEvent &e) {
        onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
        seen.push_back(e.type);
    });
    ASSERT_TRUE(waitFor([] { return control({{"op", "listeners"}, {"stream", "create_base_stream"}}) == 1; }));
    Json payloads = Json::array();
    for (int i = 0; i < 300; ++i) {
        payloads.push_back(Json::array({i, "{}"}));
    }
    control({{"op", "emit"}, {"stream", "create_base_stream"}, {"payloads", payloads}});
    ASSERT_TRUE(waitFor([&] { return seen.size() == 300; }));
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(seen[size_t(i)], i);
    }
    EXPECT_TRUE(onUiThread);
    subscription.cancel();
}

TEST_F(CorvaneImplTest, PausedStreamKeepsRepliesInOrderAndCancelClosesThePort)
{
    QStringList lines;
    auto subscription = engine().createLogStream().listen(nullptr, [&](const corvane::LogEvent &e) { lines << e.content; });
    ASSERT_TRUE(waitFor([] { return control({{"op", "listeners"}, {"stream", "create_log_stream"}}) == 1; }));
    subscription.pause();
    control({{"op", "emit"}, {"stream", "create_log_stream"}, {"payloads", Json::array({Json::array({"a"}), Json::array({"b"})})}});
    // A paused stream delivers nothing a sentinel could come back on: time is what is tested.
    test_support::processEventsFor(std::chrono::milliseconds(30));
    EXPECT_TRUE(lines.isEmpty());
    subscription.resume();
    // Under load the two events may reach the port only after the resume: they still come in order.
    ASSERT_TRUE(waitFor([&] { return lines.size() == 2; }));
    EXPECT_EQ(lines, (QStringList{"a", "b"}));
    subscription.cancel();
    EXPECT_EQ(BridgeRuntime::instance().openPortCount(), 0);
    control({{"op", "emit"}, {"stream", "create_log_stream"}, {"payload", Json::array({"after cancel"})}});
    test_support::processEventsFor(std::chrono::milliseconds(30)); // a cancelled stream has no sentinel
    EXPECT_EQ(lines.size(), 2);
    // The library learns that the port is gone at its next post.
    EXPECT_EQ(control({{"op", "listeners"}, {"stream", "create_log_stream"}}), 0);
}

TEST_F(CorvaneImplTest, ListenerContextDestroyedCancelsTheStream)
{
    auto context = std::make_unique<QObject>();
    auto stream = engine().createLogStream();
    auto subscription = stream.listen(context.get(), [](const corvane::LogEvent &) {});
    EXPECT_EQ(BridgeRuntime::instance().openPortCount(), 1);
    EXPECT_THROW(stream.listen(nullptr, [](const corvane::LogEvent &) {}), std::logic_error);
    context.reset();
    EXPECT_FALSE(subscription.isActive());
    EXPECT_EQ(BridgeRuntime::instance().openPortCount(), 0);
}

TEST_F(CorvaneImplTest, SentMessageReportsSendingThenSendSuccess)
{
    QStringList statuses;
    auto subscription = engine().createMessageStatusChanged().listen(
        nullptr, [&](const corvane::MessageStatusChanged &e) { statuses << e.message.status.value_or("?"); });
    ASSERT_TRUE(waitFor([] { return control({{"op", "listeners"}, {"stream", "create_message_status_changed"}}) == 1; }));
    EXPECT_TRUE(runTask(engine().sendMessage(outgoingText(""), std::nullopt)));
    ASSERT_TRUE(waitFor([&] { return statuses.size() == 2; }));
    EXPECT_EQ(statuses, (QStringList{"Sending", "SendSuccess"}));
    // The empty text reached the library as an empty text, not as nothing.
    EXPECT_EQ(lastCall("send_message")["args"][0][14], Json::array({nullptr, ""}));
    EXPECT_EQ(lastCall("send_message")["args"][0][12], nullptr);
    subscription.cancel();
}

TEST_F(CorvaneImplTest, LibraryRejectsAMessageWhosePartsDoNotMatchItsType)
{
    corvane::Message message = outgoingText("x");
    message.imageMessage = corvane::ImageMessage{};
    try {
        runTask(engine().sendMessage(message, std::nullopt));
        FAIL();
    } catch (const EngineError &error) {
        EXPECT_TRUE(error.message().startsWith("invalid argument to send_message")) << error.message().toStdString();
    }
}

TEST_F(CorvaneImplTest, ImageSizesAreClampedTo16Bits)
{
    corvane::Message message = outgoingText("");
    message.messageType = QStringLiteral("IMAGE");
    message.textMessage.reset();
    corvane::Attachment original;
    original.width = 40000;
    original.height = 1080;
    corvane::Attachment thumbnail;
    thumbnail.size = 10;
    message.imageMessage = corvane::ImageMessage{std::nullopt, false, QStringLiteral("big.png"), thumbnail, original};
    EXPECT_TRUE(runTask(engine().sendMessage(message, std::nullopt)));
    const Json image = lastCall("send_message")["args"][0][15];
    EXPECT_EQ(image[4][5], 32767);
    EXPECT_EQ(image[4][6], 1080);
    EXPECT_EQ(image[3][4], 10);
    const auto stored = runTask(engine().getMessageById("c1"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].imageMessage->original->width, 32767);
}

// A channel nobody wrote in yet still has a history: its marker alone, so the timeline can
// show an empty channel instead of loading for ever.
TEST_F(CorvaneImplTest, EnteringAnEmptyChannelGivesItsMarkerAsHistory)
{
    runTask(engine().enterSession(QStringLiteral("area-1"), "ch-empty"));
    const auto list = runTask(engine().getLatestMessageList("ch-empty", 20, std::nullopt));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.value(0).messageType, "FIRST");
    runTask(engine().enterSession(QStringLiteral("area-1"), "ch-empty")); // entering again adds nothing
    EXPECT_EQ(runTask(engine().getLatestMessageList("ch-empty", 20, std::nullopt)).size(), 1);
}

TEST_F(CorvaneImplTest, PushedChannelMessageComesBackAsAnEvent)
{
    std::optional<corvane::Message> arrived;
    auto subscription = engine().createMessageComing().listen(
        nullptr, [&](const corvane::MessageComing &e) { arrived = e.message; });
    ASSERT_TRUE(waitFor([] { return control({{"op", "listeners"}, {"stream", "create_message_coming"}}) == 1; }));
    runTask(engine().processWebsocketEvent(
        9, R"({"id":"r-9","senderId":"u-2","areaId":"a-1","channelId":"ch-7","content":"hello"})"));
    ASSERT_TRUE(waitFor([&] { return arrived.has_value(); }));
    EXPECT_EQ(arrived->channelId, "ch-7");
    EXPECT_EQ(arrived->remoteId, QStringLiteral("r-9"));
    EXPECT_EQ(arrived->textMessage->content, "hello");
    EXPECT_THROW(runTask(engine().processWebsocketEvent(9, "not json")), EngineError);
    subscription.cancel();
}

TEST_F(CorvaneImplTest, DownloadsGoToTheSandboxAndToTheTempFolderUntilOneIsSet)
{
    seed();
    const std::optional<QString> none;
    const auto thumbnailPath = [] {
        const auto found = runTask(engine().getMessageById("c2"));
        EXPECT_EQ(found.size(), 1);
        const auto &image = found.value(0).imageMessage;
        return image && image->thumbnail ? image->thumbnail->path.value_or(QString()) : QString();
    };
    runTask(engine().downloadMessageAttachment("c2", "ThumbImage", none, none));
    EXPECT_EQ(thumbnailPath(), QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/c2_ThumbImage");
    // A relative folder would scatter files over wherever the process runs: refused, and the
    // engine keeps its folder.
    for (const QString &refused : {QStringLiteral("sandbox-of-u1"), QString()}) {
        EXPECT_THROW(runTask(engine().setSandboxPath(refused)), EngineError);
    }
    runTask(engine().downloadMessageAttachment("c2", "ThumbImage", none, none));
    EXPECT_EQ(thumbnailPath(), QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/c2_ThumbImage");
    QTemporaryDir sandbox;
    runTask(engine().setSandboxPath(sandbox.path()));
    runTask(engine().downloadMessageAttachment("c2", "ThumbImage", none, none));
    EXPECT_EQ(thumbnailPath(), sandbox.path() + "/c2_ThumbImage");
}

TEST_F(CorvaneImplTest, MissingEntryPointFailsEveryCallWithoutLeavingAPort)
{
    int lookups = 0;
    CorvanePlatform::resetRegistrationForTesting();
    void *handle = dlopen(CORVANE_LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD);
    CorvaneImpl hiding(std::make_unique<CorvanePlatform>(std::make_unique<CorvaneWire>([&](const char *name) -> void * {
        if (std::string(name) == "wire_recall_message") {
            ++lookups;
            return nullptr;
        }
        if (std::string(name) == "new_box_autoadd_message_0") {
            return nullptr;
        }
        return dlsym(handle, name);
    })));
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            runTask(hiding.recallMessage("c1"));
            FAIL();
        } catch (const BridgeError &error) {
            EXPECT_STREQ(error.what(), "failed to look up symbol 'wire_recall_message' in the engine library");
        }
    }
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(BridgeRuntime::instance().openPortCount(), 0);
    // A missing allocator fails while encoding, before any port exists or the library is called.
    EXPECT_THROW((void)hiding.sendMessage(outgoingText("x"), std::nullopt), BridgeError);
    EXPECT_EQ(BridgeRuntime::instance().openPortCount(), 0);
    EXPECT_TRUE(lastCall("send_message").is_null());
    EXPECT_FALSE(runTask(hiding.deleteMessage("nope")));
}

TEST_F(CorvaneImplTest, LibraryIsOpenedFromTheProgramFolderAndBoundOnce)
{
    setCorvaneLibraryPathForTesting(QString());
    EXPECT_EQ(corvaneLibraryPath(), QCoreApplication::applicationDirPath() + "/libcorvane.so");
    EXPECT_TRUE(QFileInfo::exists(corvaneLibraryPath()));
    EXPECT_THROW(initSDK(), BridgeError); // the class is already registered in this process
    setCorvaneLibraryPathForTesting(QStringLiteral(CORVANE_LIBRARY_FILE));
}

std::atomic<qint64> g_latePort{0};

// Answers the way the engine thread does, but only once the process is already exiting.
void postLateReply()
{
    bool posted = false;
    std::thread engineThread([&posted] {
        BridgeObject object{};
        object.kind = 0;
        posted = BridgeRuntime::postObject(g_latePort, &object);
    });
    engineThread.join();
    std::_Exit(posted ? 0 : 3);
}

TEST(BridgeRuntimeAtExit, AnEngineReplyPostedDuringExitFindsTheRunTimeAlive)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: the run time is made inside it
    // The child scribbles over freed memory, so a reply into a destroyed run time shows even
    // without a memory checker (under one, the checker reports it).
    const QByteArray tunables = qgetenv("GLIBC_TUNABLES");
    qputenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0:glibc.malloc.perturb=165");
    EXPECT_EXIT(
        {
            // Registered before the run time exists, so it runs after whatever the run time
            // registers for exit.
            std::atexit(postLateReply);
            g_latePort = BridgeRuntime::instance().openPort(QStringLiteral("late"), [](WireValue) {}, true);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    if (tunables.isNull()) {
        qunsetenv("GLIBC_TUNABLES");
    } else {
        qputenv("GLIBC_TUNABLES", tunables);
    }
}

} // namespace
} // namespace zeph
