// The mock front end's own rules: scripted steps, paging, read marks and failures.
#include "data/sdk/repository/im_mock.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

namespace zeph::mock {
namespace {

using test_support::processEventsFor;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

QString freshChannel()
{
    static int counter = 0;
    return QStringLiteral("mock-ch-%1").arg(++counter);
}

class ImMockTest : public ::testing::Test {
protected:
    Message text(const QString &channel, const QString &content)
    {
        TextMessage message;
        message.channelId = channel;
        message.content = content;
        return message;
    }

    /// Sends texts and gives their stored (id-carrying) copies.
    QList<Message> storeTexts(const QString &channel, int count)
    {
        for (int i = 0; i < count; ++i) {
            runTask(im.sendMessage(text(channel, QStringLiteral("m%1").arg(i))));
        }
        return im.storedMessages(channel);
    }

    timing::ScopedTimeScale scale{0.01};
    IM &im = IM::instance();
    QObject context;
};

TEST_F(ImMockTest, AudioPlaysTwentyProgressStepsAndThenClearsItsPaths)
{
    const QString channel = freshChannel();
    AudioMessage audio;
    audio.channelId = channel;
    audio.attachment.fileKey = QStringLiteral("k");
    audio.attachment.originPath = QStringLiteral("/tmp/a.aac");
    int progressEvents = 0;
    QObject::connect(&im, &ImEventStreams::attachmentStatusChanged, &context, [&](const Message &m) {
        progressEvents += m.common().channelId == channel ? 1 : 0;
    });
    EXPECT_TRUE(runTask(im.sendMessage(audio)));
    ASSERT_TRUE(waitFor([&] { return progressEvents == 20; }));
    processEventsFor(40ms); // a further step would come on the step timer: time is what is tested
    EXPECT_EQ(progressEvents, 20);
    const auto *stored = im.storedMessages(channel).first().as<AudioMessage>();
    EXPECT_NEAR(stored->attachment.progress, 0.95, 1e-9);
    EXPECT_TRUE(stored->attachment.fileKey.isEmpty());
    EXPECT_TRUE(stored->attachment.originPath.isEmpty());
}

TEST_F(ImMockTest, FileGetsAKeyAt3sAndFailsWithEmptyPathsAt6s)
{
    const QString channel = freshChannel();
    FileMessage file;
    file.channelId = channel;
    file.attachment.originPath = QStringLiteral("/tmp/f.txt");
    // The stored copy as each status change announced it: on a busy machine both steps may
    // run in one turn of the loop, so the store is read in the handler, not after the wait.
    QList<Message> statuses;
    // Steps of earlier tests' sends may still be playing: count this channel's only.
    QObject::connect(&im, &ImEventStreams::messageStatusChanged, &context, [&](const Message &m) {
        if (m.common().channelId == channel) {
            statuses.append(im.storedMessages(channel).first());
        }
    });
    runTask(im.sendMessage(file));
    ASSERT_TRUE(waitFor([&] { return statuses.size() >= 2; }));
    EXPECT_EQ(statuses.size(), 2);
    const auto *keyed = statuses[0].as<FileMessage>();
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->attachment.fileKey, "1");
    EXPECT_EQ(keyed->attachment.saveAsPath, "1");
    EXPECT_TRUE(keyed->attachment.originPath.endsWith(QStringLiteral("zeph.json")));
    const Message failed = statuses[1];
    EXPECT_EQ(failed.state(), MessageStatus::failed);
    EXPECT_TRUE(failed.as<FileMessage>()->attachment.originPath.isEmpty());
    EXPECT_GT(failed.common().refresh, 0);
}

TEST_F(ImMockTest, PagingAndReadMarksFollowTheStoredOrder)
{
    const QString channel = freshChannel();
    const QList<Message> stored = storeTexts(channel, 4);
    ASSERT_EQ(stored.size(), 4);
    EXPECT_NE(stored[0].id(), stored[1].id());

    const auto before = runTask(im.getMessagesByAnchor(channel, stored[1].id(), -3));
    ASSERT_TRUE(before.has_value());
    ASSERT_EQ(before->size(), 1);
    EXPECT_EQ(before->first().id(), stored[0].id());
    EXPECT_EQ(runTask(im.getMessagesByAnchor(channel, stored[1].id(), 5))->size(), 2);
    EXPECT_FALSE(runTask(im.getMessagesByAnchor(channel, QStringLiteral("nope"), -1)).has_value());
    EXPECT_FALSE(runTask(im.getMessagesByAnchor(QStringLiteral("no-channel"), stored[1].id(), -1)).has_value());

    EXPECT_EQ(runTask(im.getUnreadMessageCount(channel)), 0); // no mark yet
    int unreadEvents = 0;
    QObject::connect(&im, &ImEventStreams::messageUnreadChanged, &context, [&](const MessageUnreadChanged &change) {
        unreadEvents += change.unreadIds.contains(channel) ? 1 : 0;
    });
    runTask(im.setLastReadMessageID(QStringLiteral("a"), stored[2].id(), channel));
    EXPECT_EQ(runTask(im.getUnreadMessageCount(channel)), 1);
    // An older message publishes the change but never moves the mark back.
    runTask(im.setLastReadMessageID(QStringLiteral("a"), stored[0].id(), channel));
    EXPECT_EQ(unreadEvents, 2);
    EXPECT_EQ(runTask(im.getUnreadMessageCount(channel)), 1);
}

TEST_F(ImMockTest, RecallResendAndDeleteOnlyTouchStoredMessages)
{
    const QString channel = freshChannel();
    const QList<Message> stored = storeTexts(channel, 2);
    int listEvents = 0;
    QObject::connect(&im, &ImEventStreams::messagesListChanged, &context, [&](const Message &m) {
        listEvents += m.common().channelId == channel ? 1 : 0;
    });
    EXPECT_FALSE(runTask(im.revokeMessage(text(channel, QStringLiteral("never stored")))));
    EXPECT_EQ(listEvents, 0);
    EXPECT_THROW(runTask(im.deleteMessage(text(channel, QStringLiteral("never stored")))), std::runtime_error);
    EXPECT_THROW(runTask(im.resendMessage(text(channel, QStringLiteral("never stored")))), std::runtime_error);

    EXPECT_TRUE(runTask(im.revokeMessage(stored[0])));
    EXPECT_EQ(im.storedMessages(channel)[0].state(), MessageStatus::recall);
    EXPECT_TRUE(runTask(im.resendMessage(stored[0])));
    EXPECT_EQ(im.storedMessages(channel).last().id(), stored[0].id());
    EXPECT_TRUE(runTask(im.deleteMessage(stored[1])));
    EXPECT_EQ(im.storedMessages(channel).size(), 1);
    EXPECT_EQ(listEvents, 2);
    EXPECT_EQ(runTask(im.addSession(QStringLiteral("u1"))), "fake-u1");
}

} // namespace
} // namespace zeph::mock
