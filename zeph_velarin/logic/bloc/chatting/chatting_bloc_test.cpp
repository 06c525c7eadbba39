// The timeline state holder against the stand-in engine through the real facade.
#include "logic/bloc/chatting/chatting_bloc.h"

#include "data/data/session_context.h"
#include "service/account/auth_data_provider.h"
#include "data/sdk/repository/im_test_fixture.h"

#include "timing/durations.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using im_test::control;
using im_test::Json;
using test_support::processEventsFor;
using test_support::waitFor;
using namespace std::chrono_literals;

const QString kArea = QStringLiteral("area-1");

class ChattingBlocTest : public im_test::ImFixture {
protected:
    void SetUp() override
    {
        ImFixture::SetUp();
        restartEngine();
        ASSERT_TRUE(signIn(QStringLiteral("u1")));
        AuthDataProvider::instance().setup(QStringLiteral("u1"), QStringLiteral("sig"));
        bloc = std::make_unique<ChattingBloc>(QStringLiteral("chat_page"), SessionContext::application());
        bloc->add(ChattingInitial{});
    }
    void TearDown() override
    {
        bloc.reset();
        AuthDataProvider::instance().clear();
        ImFixture::TearDown();
    }

    // Seeds `count` texts of u2 in `channel` ("m<i>" as content); `recalled` marks some as
    // recalled. Gives the engine ids, oldest first.
    QStringList seed(const std::string &channel, int count, const std::function<bool(int)> &recalled = {})
    {
        Json messages = Json::array();
        for (int i = 0; i < count; ++i) {
            Json payload = im_test::textSlots(channel, "u2", "m" + std::to_string(i));
            if (recalled && recalled(i)) {
                payload[11] = "Recalled";
            }
            messages.push_back(payload);
        }
        return store(messages);
    }

    // Stores payloads with increasing times of our own, so pushed copies carry the same time.
    QStringList store(Json messages)
    {
        for (auto &payload : messages) {
            payload[13] = clock += 1000;
        }
        const Json ids = control({{"op", "seed"}, {"messages", messages}});
        QStringList out;
        for (size_t i = 0; i < ids.size(); ++i) {
            out.append(QString::fromStdString(ids[i].get<std::string>()));
            times[out.last()] = messages[i][13].get<qint64>();
        }
        return out;
    }

    void open(const QString &channel)
    {
        bloc->add(ChattingCreate{channel, kArea});
        ASSERT_TRUE(waitFor([&] { return bloc->state().sessionId == channel && bloc->state().ready(); }));
        ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); })); // the anchor's refresh
    }

    [[nodiscard]] QStringList windowIds() const
    {
        QStringList ids;
        for (const Message &m : bloc->state().messages()) {
            ids.append(m.kind() == MessageKind::first ? QStringLiteral("FIRST") : m.id());
        }
        return ids;
    }

    // Emits a stored message on the messages-coming stream, as a push would.
    void announce(const QString &id, const std::string &channel, const std::string &sender = "u2")
    {
        Json payload = im_test::textSlots(channel, sender, "new");
        payload[0] = id.toStdString();
        payload[13] = times.value(id);
        control({{"op", "emit"}, {"stream", "create_message_coming"}, {"payload", Json::array({payload})}});
    }

    std::unique_ptr<ChattingBloc> bloc;
    qint64 clock = (QDateTime::currentMSecsSinceEpoch() - 3600 * 1000) * 1000;
    QHash<QString, qint64> times;
};

TEST_F(ChattingBlocTest, ReadyOnlyForTheBoundConversationThenTheNewestPage)
{
    const QStringList ids = seed("ch-a", 40);
    seed("ch-b", 3);
    bloc->add(ChattingCreate{QStringLiteral("ch-a"), kArea});
    EXPECT_TRUE(bloc->state().pending);
    EXPECT_EQ(bloc->state().lastReadTime, QDateTime::fromMSecsSinceEpoch(0));
    bloc->add(ChattingMessagePending{QStringLiteral("ch-b")}); // another conversation's ready event
    EXPECT_TRUE(bloc->state().pending);
    ASSERT_TRUE(waitFor([&] { return bloc->state().ready(); }));
    // The newest message and the 15 before it form the first page.
    EXPECT_EQ(windowIds(), ids.mid(24));
    EXPECT_EQ(bloc->state().anchorMessageStartId, ids[24]);
    EXPECT_EQ(bloc->state().anchorMessageEndId, ids[39]);
    EXPECT_EQ(bloc->state().firstFetchMessageCount(), 16);
    EXPECT_EQ(bloc->state().indexOffset(), 0);
    EXPECT_EQ(bloc->state().bottomMessagesLength(), 1);
}

TEST_F(ChattingBlocTest, ShortHistoriesRetryWithNinetyOnlyWithoutTheFirstMarker)
{
    // 12 of the 15 before the newest are recalled, and no marker comes back: retry with 90.
    const QStringList many = seed("ch-a", 40, [](int i) { return i >= 24 && i < 36; });
    open(QStringLiteral("ch-a"));
    // The newest 15 visible older ones: 12..23 and 36..38.
    QStringList expected = many.mid(12, 12) + many.mid(36, 3);
    expected.append(many[39]);
    EXPECT_EQ(windowIds(), expected);
    const auto before = im_test::calls("get_before_message_list");
    ASSERT_EQ(before.size(), 2);
    EXPECT_EQ(before[0][2], 15);
    EXPECT_EQ(before[1][2], 90);

    // 5 visible older messages with the marker among them: no retry.
    const QStringList few = seed("ch-c", 6);
    bloc->add(ChattingCreate{QStringLiteral("ch-c"), kArea});
    ASSERT_TRUE(waitFor([&] { return bloc->state().ready() && bloc->state().sessionId == "ch-c"; }));
    EXPECT_EQ(windowIds(), QStringList{QStringLiteral("FIRST")} + few);
    EXPECT_TRUE(bloc->state().hasFirstMessage());
    EXPECT_EQ(im_test::calls("get_before_message_list").size(), 3);
}

TEST_F(ChattingBlocTest, OlderPagesGoInFrontAndKeepTheAnchors)
{
    const QStringList ids = seed("ch-a", 120);
    open(QStringLiteral("ch-a"));
    const QString start = bloc->state().anchorMessageStartId;
    bloc->add(ChattingMeetTop{});
    bloc->add(ChattingMeetTop{}); // dropped: within 50 ms and while the first runs
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() == 66; }));
    EXPECT_EQ(bloc->state().anchorMessageStartId, start);
    EXPECT_EQ(bloc->state().indexOffset(), 50);
    EXPECT_EQ(bloc->state().upperMessagesLength(), 51);
    EXPECT_EQ(bloc->state().getUpperMessages(0)->id(), ids[103]);
    // Two more pages reach the marker; none is asked for above it.
    for (int page = 0; page < 2; ++page) {
        const auto size = bloc->state().messages().size();
        processEventsFor(20ms); // the page throttle's window passes: time is what this waits for
        bloc->add(ChattingMeetTop{});
        ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() > size; }));
    }
    EXPECT_TRUE(bloc->state().hasFirstMessage());
    EXPECT_EQ(windowIds(), QStringList{QStringLiteral("FIRST")} + ids);
    EXPECT_EQ(bloc->state().anchorMessageStartId, start);
    EXPECT_EQ(im_test::calls("get_before_message_list").size(), 4);
}

// A list back at its end after a scroll to the start lets the older messages go once it has
// rested there: what it places and the first page stay, leaving it before the rest is over keeps
// everything, and the engine gives them back a page at a time.
TEST_F(ChattingBlocTest, RestingAtTheEndLeavesTheWindowAtItsFirstPageAndTheEngineGivesTheRestBack)
{
    timing::ScopedTimeScale fast(0.01);
    const QStringList ids = seed("ch-a", 120);
    open(QStringLiteral("ch-a"));
    const QStringList firstPage = windowIds();
    ASSERT_EQ(firstPage, ids.mid(104));
    while (!bloc->state().hasFirstMessage()) {
        const auto size = bloc->state().messages().size();
        processEventsFor(20ms); // the page throttle's window passes: time is what this waits for
        bloc->add(ChattingMeetTop{});
        ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() > size; }));
    }
    ASSERT_EQ(bloc->state().messages().size(), 121);

    // Left again at once: nothing goes. The next rest, placing 40 rows, is the sentinel: had the
    // first trimmed, only the first page would be left.
    bloc->add(ChattingRestAtEnd{10});
    bloc->add(ChattingRestAtEnd{0});
    bloc->add(ChattingRestAtEnd{40});
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() < 121; }));
    EXPECT_EQ(windowIds(), ids.mid(80));
    // The rows placed never go, nor the first page, whatever the list asks.
    bloc->add(ChattingRestAtEnd{1});
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() < 40; }));
    EXPECT_EQ(windowIds(), firstPage);
    EXPECT_EQ(bloc->state().anchorMessageStartId, ids[104]);
    EXPECT_EQ(bloc->state().firstFetchMessageCount(), 16);

    processEventsFor(20ms); // the page throttle's window passes
    bloc->add(ChattingMeetTop{});
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() == 66; }));
    EXPECT_EQ(windowIds(), ids.mid(54));
}

TEST_F(ChattingBlocTest, AnOlderPageAnsweredAfterAJumpIsDropped)
{
    const QStringList ids = seed("ch-a", 100);
    open(QStringLiteral("ch-a"));
    control({{"op", "delay"}, {"operation", "get_before_message_list"}, {"ms", 150}});
    bloc->add(ChattingMeetTop{});
    bloc->add(ChattingHistoryInit{ids[10], 0, 15}); // the pinned-message jump
    ASSERT_TRUE(waitFor([&] { return bloc->state().anchorMessageStartId == ids[10]; }));
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); })); // the slow page has come and gone
    EXPECT_EQ(windowIds(), ids.mid(10, 16));
    EXPECT_EQ(bloc->state().firstFetchMessageCount(), 16);
}

TEST_F(ChattingBlocTest, AnArrivalAfterAGapBringsTheGapAndSetsOneTimestamp)
{
    seed("ch-a", 20);
    open(QStringLiteral("ch-a"));
    const QStringList before = windowIds();
    // The connection comes back: the engine may have stored what it missed without events.
    control({{"op", "emit"}, {"stream", "create_state_change_stream"},
             {"payload", Json::array({true, "Connected", nullptr, nullptr})}});
    ASSERT_TRUE(waitFor([] { return !im_test::calls("handle_socket_reconnect").isEmpty(); }));
    const QStringList gap = seed("ch-a", 4); // stored without events: the window misses them
    announce(gap.last(), "ch-a");
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() == before.size() + 4; }));
    EXPECT_EQ(windowIds(), before + gap);
    EXPECT_GT(bloc->state().othersMessageComingTimestamp, 0);
    EXPECT_EQ(bloc->state().selfMessageComingTimestamp, -1);

    // The same id again only refreshes the unread count.
    const auto window = bloc->state().messages();
    announce(gap.last(), "ch-a");
    // Another conversation's arrival changes nothing.
    const QStringList other = seed("ch-b", 1);
    announce(other.last(), "ch-b");
    // A new arrival here comes behind both on the same stream.
    const QStringList next = seed("ch-a", 1);
    announce(next.last(), "ch-a");
    ASSERT_TRUE(waitFor([&] { return windowIds().contains(next.last()) && !bloc->isBusy(); }));
    EXPECT_EQ(windowIds(), before + gap + next);
}

TEST_F(ChattingBlocTest, AnArrivalAndEachStatusOfAnOwnSendCostNoReadBeyondTheEvent)
{
    const QStringList ids = seed("ch-a", 20);
    open(QStringLiteral("ch-a"));
    // A second holder showing the same conversation shares the counts' reads.
    ChattingBloc second(QStringLiteral("second"), SessionContext::application());
    second.add(ChattingInitial{});
    second.add(ChattingCreate{QStringLiteral("ch-a"), kArea});
    ASSERT_TRUE(waitFor([&] { return second.state().ready() && !second.isBusy() && !bloc->isBusy(); }));
    const auto waitForMessage = [&](const QString &content, MessageStatus status) {
        return waitFor([&] {
            const auto last = bloc->state().lastMessage();
            const auto *text = last ? last->as<TextMessage>() : nullptr;
            return text != nullptr && text->content == content && last->state() == status;
        });
    };

    // Another user's message, pushed as the service sends it: the message event reads nothing;
    // its unread event costs one count read, shared by every holder that shows the count.
    ImRepository::instance().setLastReadMessageID(kArea, ids[17], QStringLiteral("ch-a"));
    ASSERT_TRUE(waitFor([&] { return bloc->state().unreadCount == 2 && second.state().unreadCount == 2; }));
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy() && !second.isBusy(); }));
    im_test::reads(true);
    const Json pushed = {{"id", "srv-1"}, {"senderId", "u2"}, {"channelId", "ch-a"}, {"areaId", "area-1"},
                         {"content", "hello"}};
    test_support::runTask(IM::instance().sdk().processWebsocketEvent(9, QString::fromStdString(pushed.dump())));
    ASSERT_TRUE(waitForMessage(QStringLiteral("hello"), MessageStatus::success));
    ASSERT_TRUE(waitFor([&] { return bloc->state().unreadCount == 3 && second.state().unreadCount == 3; }));
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy() && !second.isBusy(); }));
    EXPECT_EQ(im_test::reads(true), (Json{{"get_unread_message_count", 1}}));

    // The user's own send: sending, sent, and a failed one, each a status event read nowhere.
    const struct {
        const char *content;
        bool fails;
    } sends[] = {{"mine", false}, {"mine again", false}, {"refused", true}};
    for (const auto &send : sends) {
        SCOPED_TRACE(send.content);
        control({{"op", "failSends"}, {"value", send.fails}});
        TextMessage text;
        text.channelId = QStringLiteral("ch-a");
        text.areaId = kArea;
        text.senderUid = QStringLiteral("u1");
        text.content = QString::fromLatin1(send.content);
        ASSERT_TRUE(test_support::runTask(ImRepository::instance().sendMessage(Message(text))));
        ASSERT_TRUE(waitForMessage(text.content, send.fails ? MessageStatus::failed : MessageStatus::success));
        ASSERT_TRUE(waitFor([&] { return !bloc->isBusy() && !second.isBusy(); }));
        EXPECT_EQ(im_test::reads(true), Json::object());
    }
    EXPECT_EQ(bloc->state().unreadCount, 0);
}

TEST_F(ChattingBlocTest, MessagesArrivingWhileTheFirstPageLoadsJoinIt)
{
    const QStringList ids = seed("ch-a", 20);
    control({{"op", "delay"}, {"operation", "get_before_message_list"}, {"ms", 150}});
    bloc->add(ChattingCreate{QStringLiteral("ch-a"), kArea});
    // The newest message is read as the page's anchor; the page itself is still on its way.
    ASSERT_TRUE(waitFor([] { return !im_test::calls("get_before_message_list").isEmpty(); }));
    ASSERT_FALSE(bloc->state().ready());

    const QString theirs = seed("ch-a", 1).first();
    announce(theirs, "ch-a");
    Json mine = im_test::textSlots("ch-a", "u1", "mine");
    mine[11] = "Sending";
    const QString own = store(Json::array({mine})).first();
    announce(own, "ch-a", "u1");

    ASSERT_TRUE(waitFor([&] { return bloc->state().ready(); }));
    EXPECT_EQ(windowIds().mid(windowIds().size() - 3), (QStringList{ids.last(), theirs, own}));
    EXPECT_EQ(windowIds().count(own), 1);
    EXPECT_EQ(windowIds().count(theirs), 1);
}

TEST_F(ChattingBlocTest, RemovingAnAnchorMovesItAndEmptyingTheWindowReloads)
{
    const QStringList ids = seed("ch-a", 30);
    open(QStringLiteral("ch-a"));
    ASSERT_EQ(bloc->state().anchorMessageStartId, ids[14]);
    control({{"op", "emit"}, {"stream", "create_message_coming"}, {"payload", Json::array()}}); // noise
    auto recall = [&](const QString &id) {
        ASSERT_TRUE(test_support::runTask(ImRepository::instance().recallMessage(*bloc->state().getMessageById(id))));
    };
    recall(ids[14]); // the start anchor and the first message: moves to its newer neighbour
    ASSERT_TRUE(waitFor([&] { return bloc->state().anchorMessageStartId == ids[15]; }));
    EXPECT_EQ(bloc->state().anchorMessageEndId, ids[29]);
    recall(ids[29]); // the end anchor moves to its older neighbour
    ASSERT_TRUE(waitFor([&] { return bloc->state().anchorMessageEndId == ids[28]; }));
    EXPECT_EQ(bloc->state().messages().size(), 14);

    // A window of one message: removing it reloads the newest page.
    const QStringList single = seed("ch-s", 1);
    bloc->add(ChattingCreate{QStringLiteral("ch-s"), kArea});
    ASSERT_TRUE(waitFor([&] { return bloc->state().sessionId == "ch-s" && bloc->state().ready(); }));
    ASSERT_EQ(windowIds(), (QStringList{QStringLiteral("FIRST"), single[0]}));
    recall(single[0]);
    ASSERT_TRUE(waitFor([&] { return windowIds() == QStringList{QStringLiteral("FIRST")}; }));
    EXPECT_EQ(bloc->state().firstFetchMessageCount(), 1);
    EXPECT_EQ(bloc->state().anchorMessageStartId, bloc->state().anchorMessageEndId);
}

TEST_F(ChattingBlocTest, ReadMarksMoveOnlyForwardAndSendingMessagesWaitUntilSent)
{
    const QStringList ids = seed("ch-a", 5);
    open(QStringLiteral("ch-a"));
    const auto at = [&](int i) { return *bloc->state().getMessageById(ids[i]); };
    const auto visible = [&](const Message &m, bool success = true) {
        bloc->add(ChattingMessageLastReadMessageIDSetting{m.id(), m.common().channelId, ExtensionMessageTimestamp::dateTime(m), success});
    };
    visible(at(4));
    visible(at(2)); // older: no mark
    visible(at(4)); // same time: no mark
    bloc->add(ChattingMessageLastReadMessageIDSetting{ids[4], QStringLiteral("ch-other"), QDateTime::currentDateTime(), true});
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    const auto marks = im_test::calls("set_last_read_message_id");
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0][0], ids[4].toStdString());
    EXPECT_EQ(bloc->state().lastReadTime, ExtensionMessageTimestamp::dateTime(at(4)));

    // An own message visible while sending is parked, then marked once when it is sent.
    control({{"op", "delay"}, {"operation", "send_message"}, {"ms", 0}});
    Json mine = im_test::textSlots("ch-a", "u1", "mine");
    mine[11] = "Sending";
    const QString own = store(Json::array({mine})).first();
    announce(own, "ch-a", "u1");
    ASSERT_TRUE(waitFor([&] { return bloc->state().getMessageById(own).has_value(); }));
    EXPECT_EQ(bloc->state().unreadCount, 0);
    EXPECT_GT(bloc->state().selfMessageComingTimestamp, 0);
    visible(*bloc->state().getMessageById(own), false);
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    EXPECT_TRUE(bloc->pendingReadIds().contains(own));
    EXPECT_EQ(im_test::calls("set_last_read_message_id").size(), 1);
    Json sent = mine;
    sent[0] = own.toStdString();
    sent[11] = "SendSuccess";
    sent[13] = times.value(own);
    control({{"op", "emit"}, {"stream", "create_message_status_changed"}, {"payload", Json::array({sent})}});
    ASSERT_TRUE(waitFor([&] { return !bloc->pendingReadIds().contains(own); }));
    ASSERT_TRUE(waitFor([&] { return im_test::calls("set_last_read_message_id").size() == 2; }));
    EXPECT_EQ(im_test::calls("set_last_read_message_id")[1][0], own.toStdString());
    EXPECT_FALSE(bloc->pendingReadIds().contains(own));
}

TEST_F(ChattingBlocTest, FastRebindingKeepsTheLastAndLateResultsAfterCloseChangeNothing)
{
    seed("ch-a", 10);
    const QStringList b = seed("ch-b", 3);
    control({{"op", "delay"}, {"operation", "get_before_message_list"}, {"ms", 60}});
    bloc->add(ChattingCreate{QStringLiteral("ch-a"), kArea});
    // ch-a's page is on its way.
    ASSERT_TRUE(waitFor([] { return !im_test::calls("get_before_message_list").isEmpty(); }));
    bloc->add(ChattingCreate{QStringLiteral("ch-b"), kArea});
    ASSERT_TRUE(waitFor([&] { return bloc->state().ready() && !bloc->isBusy(); }));
    EXPECT_EQ(bloc->state().sessionId, QStringLiteral("ch-b"));
    EXPECT_EQ(windowIds(), QStringList{QStringLiteral("FIRST")} + b);

    // Recreating empties the window and waits for the ready event again.
    bloc->add(ChattingRecreate{});
    EXPECT_TRUE(bloc->state().pending);
    EXPECT_TRUE(bloc->state().messages().isEmpty());
    ASSERT_TRUE(waitFor([&] { return bloc->state().ready(); }));

    // After close, a late page and a new arrival change nothing.
    bloc->add(ChattingMeetTop{});
    bloc->close();
    const ChattingState closed = bloc->state();
    const QStringList more = seed("ch-b", 1);
    announce(more[0], "ch-b");
    // A closed holder answers nothing a sentinel could come back on: the late page's delay passing
    // is what is tested.
    processEventsFor(150ms);
    EXPECT_EQ(bloc->state(), closed);
    EXPECT_EQ(bloc->state().messages().size(), closed.messages().size());
}

TEST_F(ChattingBlocTest, TheLocalRunSeedOpensAtTheNewestAndPagesUpToTheStart)
{
    QFile file(QStringLiteral(WENDRO_SOURCE_DIR "/scripts/seed/seed.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json keys = control({{"op", "seedDocument"},
                               {"document", Json::parse(file.readAll().toStdString())},
                               {"baseDir", WENDRO_SOURCE_DIR "/scripts/seed"}});
    ASSERT_TRUE(keys.contains("a299"));
    const QString newest = QString::fromStdString(keys["a299"].get<std::string>());
    bloc->add(ChattingCreate{QStringLiteral("c1"), QStringLiteral("20001")});
    ASSERT_TRUE(waitFor([&] { return bloc->state().ready(); }));
    EXPECT_EQ(bloc->state().lastMessage()->id(), newest);
    for (int page = 0; page < 10 && !bloc->state().hasFirstMessage(); ++page) {
        const auto size = bloc->state().messages().size();
        processEventsFor(5ms); // the page throttle's window passes: time is what this waits for
        bloc->add(ChattingMeetTop{});
        ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() > size; }));
    }
    ASSERT_TRUE(bloc->state().hasFirstMessage());
    // Every kind is there, and the recalled ones are not.
    QSet<MessageKind> kinds;
    for (const Message &m : bloc->state().messages()) {
        kinds.insert(m.kind());
        EXPECT_TRUE(ExtensionMessageStatus::isVisible(m));
    }
    EXPECT_EQ(kinds.size(), 8);
    EXPECT_GT(bloc->state().messages().size(), 280);
    const auto pinned = test_support::runTask(ImRepository::instance().getTopMessages(QStringLiteral("20001"), QStringLiteral("c1")));
    EXPECT_EQ(pinned.size(), 3);

    // A download copies the seeded file to the chosen place.
    const Message file0 = *bloc->state().getMessageById(QString::fromStdString(keys["a9"].get<std::string>()));
    const QString target = dir.filePath(QStringLiteral("saved/notes.txt"));
    test_support::runTask(ImRepository::instance().downloadMessage(file0, target));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(target); }));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("会议纪要"));

    // The direct chat with 10002 is a session of its own.
    const auto sessions = test_support::runTask(ImRepository::instance().getSessionList());
    EXPECT_TRUE(std::any_of(sessions.begin(), sessions.end(), [](const Session &s) { return s.id == "10002"; }));
}

TEST_F(ChattingBlocTest, ASeedDocumentWithAPathOutsideItsFolderIsRefused)
{
    const Json document = {{"conversations", {{{"channel", "x"}, {"messages", {{{"sender", "u2"}, {"kind", "file"}, {"file", "../../etc/passwd"}}}}}}}};
    EXPECT_THROW(control({{"op", "seedDocument"}, {"document", document}, {"baseDir", WENDRO_SOURCE_DIR "/scripts/seed"}}),
                 std::exception);
    EXPECT_TRUE(test_support::runTask(ImRepository::instance().getSessionList()).isEmpty());
}

TEST_F(ChattingBlocTest, RecreateBeforeAnyBindingDoesNothing)
{
    int changes = 0;
    QObject::connect(bloc.get(), &bloc::BlocBase::stateChanged, [&] { ++changes; });
    bloc->add(ChattingRecreate{});
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(bloc->state().lastReadTime.has_value());
}

} // namespace
} // namespace zeph
