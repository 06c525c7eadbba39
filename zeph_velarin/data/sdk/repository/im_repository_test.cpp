// One suite, two front ends: the in-memory mock and the stand-in engine library behind the
// same facade.
#include "data/sdk/repository/im_mock.h"
#include "data/sdk/repository/im_test_fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace zeph::im_test {
namespace {

using test_support::runTask;
using test_support::waitFor;

struct Backend {
    const char *name;
    bool mock;
};

void PrintTo(const Backend &backend, std::ostream *out)
{
    *out << backend.name;
}

QString freshChannel()
{
    static int counter = 0;
    return QStringLiteral("ch-%1").arg(++counter);
}

Message textMessage(const QString &channel, const QString &content, const QString &sender = QStringLiteral("u1"))
{
    TextMessage text;
    text.channelId = channel;
    text.areaId = QStringLiteral("area-1");
    text.senderUid = sender;
    text.content = content;
    text.state = MessageStatus::sending;
    return text;
}

QString contentOf(const Message &message)
{
    const auto *text = message.as<TextMessage>();
    return text != nullptr ? text->content : QStringLiteral("<kind %1>").arg(int(message.kind()));
}

QStringList contentsOf(const QList<Message> &messages)
{
    QStringList out;
    for (const Message &message : messages) {
        out.append(contentOf(message));
    }
    return out;
}

QString md5Hex(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
}

class ImRepositoryTest : public ImFixture, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override
    {
        ImFixture::SetUp();
        useSwitches({{QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), GetParam().mock ? QStringLiteral("true")
                                                                                  : QStringLiteral("false")}});
        if (!GetParam().mock) {
            restartEngine();
        }
        ASSERT_TRUE(signIn());
        // Own sends show up on messagesComing from the mock and as status changes from the
        // engine; record both as "content:state".
        repository.messagesComing(&context, [this](const Message &message) {
            comings.append(contentOf(message) + QLatin1Char(':') + toString(message.state()));
        });
        repository.messageStatusChanged(&context, [this](const Message &message) {
            statuses.append(contentOf(message) + QLatin1Char(':') + toString(message.state()));
        });
    }

    [[nodiscard]] bool mock() const { return GetParam().mock; }

    Message latest(const QString &channel)
    {
        const auto found = runTask(repository.getLatestMessage(channel, QStringLiteral("area-1")));
        EXPECT_TRUE(found.has_value());
        return found.value_or(textMessage(channel, QString()));
    }

    ImRepository &repository = ImRepository::instance();
    QObject context;
    QStringList comings;
    QStringList statuses;
};

TEST_P(ImRepositoryTest, SendsTextsInOrderPagesHistoryAndRecalls)
{
    const QString channel = freshChannel();
    for (const char *content : {"t1", "t2", "t3", "t4"}) {
        EXPECT_TRUE(runTask(repository.sendMessage(textMessage(channel, QString::fromLatin1(content)))));
    }
    if (mock()) {
        ASSERT_TRUE(waitFor([this] { return comings.size() == 4; }));
        EXPECT_EQ(comings, QStringList({"t1:MessageStatus.sending", "t2:MessageStatus.sending",
                                        "t3:MessageStatus.sending", "t4:MessageStatus.sending"}));
    } else {
        ASSERT_TRUE(waitFor([this] { return statuses.size() == 8; }));
        EXPECT_EQ(statuses, QStringList({"t1:MessageStatus.sending", "t1:MessageStatus.success",
                                         "t2:MessageStatus.sending", "t2:MessageStatus.success",
                                         "t3:MessageStatus.sending", "t3:MessageStatus.success",
                                         "t4:MessageStatus.sending", "t4:MessageStatus.success"}));
    }

    const Message newest = latest(channel);
    EXPECT_EQ(contentOf(newest), "t4");
    EXPECT_FALSE(newest.id().isEmpty());
    const QList<Message> before = runTask(repository.getMessagesByAnchor(channel, newest.id(), "area-1", -2));
    ASSERT_EQ(contentsOf(before), QStringList({"t2", "t3"}));
    const QList<Message> after = runTask(repository.getMessagesByAnchor(channel, before.first().id(), "area-1", 2));
    EXPECT_EQ(contentsOf(after), QStringList({"t3", "t4"}));
    EXPECT_TRUE(runTask(repository.getMessagesByAnchor(channel, newest.id(), "area-1", 0)).isEmpty());

    EXPECT_TRUE(runTask(repository.recallMessage(before.last())));
    EXPECT_TRUE(waitFor([&] {
        return contentsOf(runTask(repository.getMessagesByAnchor(channel, newest.id(), "area-1", -3)))
            == QStringList({"t1", "t2"});
    }));
}

TEST_P(ImRepositoryTest, SendsImageAndFileWithTheirDigests)
{
    const QString channel = freshChannel();
    const QString imagePath = dir.filePath(QStringLiteral("photo.png"));
    const QString filePath = dir.filePath(QStringLiteral("notes.txt"));
    for (const auto &[path, bytes] : {std::pair{imagePath, QByteArray(4096, 'i')}, std::pair{filePath, QByteArray("file body")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ImageMessage image;
    image.channelId = channel;
    image.areaId = QStringLiteral("area-1");
    image.senderUid = QStringLiteral("u1");
    image.attachment.originFilePath = imagePath;
    image.attachment.width = 640;
    image.attachment.height = 480;
    FileMessage file;
    file.channelId = channel;
    file.areaId = QStringLiteral("area-1");
    file.senderUid = QStringLiteral("u1");
    file.name = QStringLiteral("notes.txt");
    file.attachment.originPath = filePath;
    EXPECT_TRUE(runTask(repository.sendMessage(image)));
    if (!mock()) {
        // Sends post as their digests finish; let the image reach the engine before the file.
        ASSERT_TRUE(waitFor([] { return calls("send_message").size() == 1; }));
    }
    EXPECT_TRUE(runTask(repository.sendMessage(file)));

    if (mock()) {
        ASSERT_TRUE(waitFor([this] { return comings.size() == 2; }));
        EXPECT_TRUE(comings[0].startsWith(QStringLiteral("<kind 1>")));
        EXPECT_TRUE(comings[1].startsWith(QStringLiteral("<kind 4>")));
        // The scripted file steps: a key at 3 s, then failed with empty paths at 6 s.
        ASSERT_TRUE(waitFor([&] { return latest(channel).state() == MessageStatus::failed; }));
        EXPECT_TRUE(latest(channel).as<FileMessage>()->attachment.originPath.isEmpty());
    } else {
        ASSERT_TRUE(waitFor([this] { return statuses.count(QStringLiteral("<kind 4>:MessageStatus.success")) == 1; }));
        EXPECT_EQ(statuses.indexOf(QStringLiteral("<kind 1>:MessageStatus.success")), 1);
        const QList<Json> sends = calls("send_message");
        ASSERT_EQ(sends.size(), 2);
        const Json &imageSlots = sends[0][0];
        EXPECT_EQ(imageSlots[10], "IMAGE");
        EXPECT_EQ(imageSlots[15][2], "photo.png");
        EXPECT_EQ(QString::fromStdString(imageSlots[15][3][7]), md5Hex(imagePath)); // thumbnail md5
        EXPECT_EQ(QString::fromStdString(imageSlots[15][4][7]), md5Hex(imagePath)); // original md5
        EXPECT_TRUE(sends[0][1].is_null()); // never a reply
        const Json &fileSlots = sends[1][0];
        EXPECT_EQ(fileSlots[10], "FILE");
        EXPECT_EQ(fileSlots[19][1], "notes.txt");
        EXPECT_EQ(QString::fromStdString(fileSlots[19][2][7]), md5Hex(filePath));
        const Message stored = latest(channel);
        ASSERT_NE(stored.as<FileMessage>(), nullptr);
        EXPECT_EQ(stored.as<FileMessage>()->attachment.progress, 1.0);
        EXPECT_EQ(stored.as<FileMessage>()->name, "notes.txt");
    }
    EXPECT_NE(latest(channel).as<FileMessage>(), nullptr);
}

// Opening a sent picture in the viewer downloads its original: the engine's copy must be the
// picture that was sent, not a path with nothing behind it.
TEST_P(ImRepositoryTest, DownloadingASentPicturesOriginalLeavesThatPicture)
{
    if (mock()) {
        GTEST_SKIP() << "the engine's own transfers";
    }
    const QString channel = freshChannel();
    const QString imagePath = dir.filePath(QStringLiteral("sent.png"));
    {
        QFile file(imagePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'p'));
    }
    ImageMessage image;
    image.channelId = channel;
    image.areaId = QStringLiteral("area-1");
    image.senderUid = QStringLiteral("u1");
    image.attachment.originFilePath = imagePath;
    image.attachment.width = 64;
    image.attachment.height = 48;
    EXPECT_TRUE(runTask(repository.sendMessage(image)));
    ASSERT_TRUE(waitFor([this] { return statuses.count(QStringLiteral("<kind 1>:MessageStatus.success")) == 1; }));
    const Message sent = latest(channel);
    ASSERT_NE(sent.as<ImageMessage>(), nullptr);
    EXPECT_TRUE(runTask(repository.downloadMessage(sent, QString())));
    QString origin;
    ASSERT_TRUE(waitFor([&] {
        const Message now = latest(channel);
        origin = now.as<ImageMessage>() ? now.as<ImageMessage>()->attachment.originFilePath : QString();
        return !origin.isEmpty() && origin != imagePath;
    }));
    ASSERT_TRUE(QFileInfo(origin).isFile()) << origin.toStdString();
    EXPECT_EQ(md5Hex(origin), md5Hex(imagePath));
}

TEST_P(ImRepositoryTest, ReadMarkPublishesUnreadChangeAndCountsTheRest)
{
    const QString channel = freshChannel();
    if (mock()) {
        for (const char *content : {"m1", "m2", "m3"}) {
            runTask(repository.sendMessage(textMessage(channel, QString::fromLatin1(content), QStringLiteral("u2"))));
        }
    } else {
        control({{"op", "seed"},
                 {"messages", Json::array({textSlots(channel.toStdString(), "u2", "m1"),
                                           textSlots(channel.toStdString(), "u2", "m2"),
                                           textSlots(channel.toStdString(), "u2", "m3")})}});
    }
    const Message newest = latest(channel);
    const QList<Message> older = runTask(repository.getMessagesByAnchor(channel, newest.id(), "area-1", -2));
    ASSERT_EQ(contentsOf(older), QStringList({"m1", "m2"}));

    QList<MessageUnreadChanged> changes;
    repository.messageUnreadChanged(&context, [&](const MessageUnreadChanged &change) { changes.append(change); });
    repository.setLastReadMessageID(QStringLiteral("area-1"), older.first().id(), channel);
    ASSERT_TRUE(waitFor([&] { return !changes.isEmpty(); }));
    EXPECT_TRUE(changes.first().containsSession(QStringLiteral("area-1"), channel));
    EXPECT_TRUE(waitFor([&] { return runTask(repository.getUnreadMessageCount(channel)) == std::optional<int>(2); }));
}

TEST_P(ImRepositoryTest, UnreadAndMentionCountsFollowTheReadMarkOnlyForward)
{
    if (mock()) {
        GTEST_SKIP() << "the counts are the engine's";
    }
    const QString channel = freshChannel();
    const std::string ch = channel.toStdString();
    // m1 and m3 mention the user, m6 is the user's own.
    Json messages = Json::array();
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"u2", "m1"}, {"u2", "m2"}, {"u2", "m3"}, {"u2", "m4"}, {"u2", "m5"}, {"u1", "m6"}};
    qint64 stamp = 1'700'000'000'000'000;
    for (const auto &[sender, content] : rows) {
        Json payload = textSlots(ch, sender, content);
        payload[13] = stamp += 1000;
        if (content == "m1" || content == "m3") {
            payload[7] = Json::array({Json::array({"u1", "user"})});
        }
        messages.push_back(payload);
    }
    const Json ids = control({{"op", "seed"}, {"messages", messages}});
    const auto idOf = [&](int i) { return QString::fromStdString(ids[size_t(i)].get<std::string>()); };
    const auto mentionCount = [&] {
        const auto counts = runTask(repository.getChannelMentionUnreadCountByChannelFromLocal(channel));
        return counts.isEmpty() ? -1 : int(counts.first().count);
    };
    struct Case {
        int readAt; // index of the message marked read, -1 for none
        int unread;
        int mentions;
    };
    // Marks move forward only: going back to m1 after m3 changes nothing.
    for (const Case &c : std::vector<Case>{{-1, 5, 2}, {1, 3, 1}, {2, 2, 0}, {0, 2, 0}, {5, 0, 0}}) {
        if (c.readAt >= 0) {
            repository.setLastReadMessageID(QStringLiteral("area-1"), idOf(c.readAt), channel);
        }
        EXPECT_TRUE(waitFor([&] { return runTask(repository.getUnreadMessageCount(channel)) == std::optional<int>(c.unread); }))
            << "read at " << c.readAt;
        EXPECT_EQ(mentionCount(), c.mentions) << "read at " << c.readAt;
    }
}

TEST_P(ImRepositoryTest, SessionsAndTheOperationsThatAlwaysUseTheEngine)
{
    const auto added = runTask(repository.addSession(QStringLiteral("u9")));
    EXPECT_EQ(added, std::optional<QString>(mock() ? QStringLiteral("fake-u9") : QStringLiteral("u9")));
    const QList<Session> sessions = runTask(repository.getSessionList());
    if (mock()) {
        EXPECT_TRUE(sessions.isEmpty());
    } else {
        ASSERT_EQ(sessions.size(), 1);
        EXPECT_EQ(sessions.first().id, "u9");
        EXPECT_EQ(sessions.first().uid, "u9");
    }
    // These two skip the switch: the engine serves them even with the mock selected.
    EXPECT_EQ(runTask(repository.requestSession(QStringLiteral("u7"))), std::optional<QString>(QStringLiteral("u7")));
    EXPECT_TRUE(runTask(repository.toggleTopMessageBar(QStringLiteral("u7"))));
    const QList<Json> toggles = calls("toggle_top_message_bar");
    ASSERT_FALSE(toggles.isEmpty());
    EXPECT_EQ(toggles.last(), Json::array({"u7", false}));
}

// The stand-in engine lists direct chats newest activity first and says the list changed only
// when its order, its members or a mute flag changed.
TEST_F(ImFixture, TheEngineListsSessionsByActivityAndReportsEveryChangeOfTheList)
{
    restartEngine();
    ASSERT_TRUE(signIn());
    ImRepository &repository = ImRepository::instance();
    QObject context;
    int changes = 0;
    repository.sessionListChanged(&context, [&](bool) { ++changes; });
    auto peers = [&] {
        QStringList out;
        for (const Session &session : runTask(repository.getSessionList())) {
            out.append(session.uid + (session.mute ? QStringLiteral("!") : QString()));
        }
        return out;
    };
    auto direct = [&](const QString &peer, const QString &sender) {
        TextMessage text;
        text.channelId = peer;
        text.receiverId = peer;
        text.senderUid = sender;
        text.content = QStringLiteral("hi");
        text.state = MessageStatus::sending;
        runTask(repository.sendMessage(text));
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        QStringList listed;
        int changes;
    };
    const Step steps[] = {
        {"added", [&] { runTask(repository.addSession(QStringLiteral("a"))); }, {"a"}, 1},
        {"added later goes first", [&] { runTask(repository.addSession(QStringLiteral("b"))); }, {"b", "a"}, 2},
        {"added again: no change", [&] { runTask(repository.addSession(QStringLiteral("a"))); }, {"b", "a"}, 2},
        {"a message moves its chat up", [&] { direct(QStringLiteral("a"), QStringLiteral("u1")); }, {"a", "b"}, 3},
        {"a message in the first chat changes nothing", [&] { direct(QStringLiteral("a"), QStringLiteral("u1")); }, {"a", "b"}, 3},
        {"muted", [&] { runTask(repository.closeSessionVoice(QStringLiteral("b"), true)); }, {"a", "b!"}, 4},
        {"muted again: no change", [&] { runTask(repository.closeSessionVoice(QStringLiteral("b"), true)); }, {"a", "b!"}, 4},
        {"removed", [&] { runTask(repository.removeSession(QStringLiteral("a"))); }, {"b!"}, 5},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_TRUE(waitFor([&] { return peers() == step.listed; })) << step.what << ": " << peers().join(u',').toStdString();
        EXPECT_TRUE(test_support::flushPosted());
        EXPECT_EQ(changes, step.changes) << step.what;
    }
    // A document's direct chats are sessions with their unread messages, its area channels not.
    const Json document = {{"conversations",
                            {{{"channel", "p"}, {"receiver", "p"}, {"messages", {{{"sender", "p"}, {"content", "x"}}, {{"sender", "p"}, {"content", "y"}}}}},
                             {{"channel", "c9"}, {"area", "z"}, {"messages", {{{"sender", "p"}, {"content", "z"}}}}}}}};
    control({{"op", "seedDocument"}, {"document", document}});
    EXPECT_TRUE(waitFor([&] { return peers().contains(QStringLiteral("p")); }));
    EXPECT_FALSE(peers().contains(QStringLiteral("c9")));
    EXPECT_EQ(runTask(repository.getUnreadMessageCount(QStringLiteral("p"))), std::optional<int>(2));
}

TEST_F(ImFixture, OnlyTheExactTextTrueSelectsTheMock)
{
    for (const auto &[value, mock] : {std::pair{"true", true}, std::pair{"TRUE", false}, std::pair{"1", false},
                                      std::pair{"", false}, std::pair{"true ", false}}) {
        useSwitches({{QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QString::fromLatin1(value)}});
        EXPECT_EQ(ImRepository::usesMock(), mock) << value;
        EXPECT_EQ(&ImRepository::frontEnd() == &mock::IM::instance(), mock) << value;
        EXPECT_EQ(&ImRepository::instance().streams() == &mock::IM::instance(), mock) << value;
    }
}

TEST_F(ImFixture, SignOutGoesToTheFrontEndThatSignedIn)
{
    // "true " (a trailing blank, as a hand-edited .env line may have) is not the exact text.
    for (const auto &[value, mock] : {std::pair{"true", true}, std::pair{"true ", false}, std::pair{"TRUE", false}}) {
        SCOPED_TRACE(value);
        useSwitches({{QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QString::fromLatin1(value)}});
        restartEngine();
        ASSERT_TRUE(signIn());
        EXPECT_EQ(calls("start_connect").size(), mock ? 0 : 1);
        if (!mock) {
            EXPECT_TRUE(IM::instance().connected());
        }

        EXPECT_TRUE(test_support::runTask(ImRepository::instance().logout()));
        // An engine session is closed on the engine; a mock one never reaches it.
        EXPECT_EQ(calls("socket_logout").size(), mock ? 0 : 1);
        if (!mock) {
            EXPECT_TRUE(test_support::waitFor([] { return !IM::instance().connected(); }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrontEnds, ImRepositoryTest,
                         ::testing::Values(Backend{"Mock", true}, Backend{"Engine", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace zeph::im_test
