#include "data/sdk/im/im_assembler_mixin.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using test_support::runTask;

class RecordingAssembler final : public ImAssemblerMixin {
public:
    QCoro::Task<QList<Message>> getReplyMessages(const Message &message) override
    {
        ++inFlight;
        maxInFlight = std::max(maxInFlight, inFlight);
        fetched << message.id();
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(1);
        co_await pause;
        --inFlight;
        if (message.as<TextMessage>()->referencedId == "missing") {
            co_return QList<Message>{};
        }
        TextMessage replied;
        replied.id = "replied-to-" + message.id();
        co_return QList<Message>{Message(replied)};
    }
    void tryDownloadMessageThumbnail(const Message &message) override { downloads << message.id(); }
    void fetchSticker(const Sticker &, const Message &message) override { stickers << message.id(); }

    QStringList fetched;
    QStringList downloads;
    QStringList stickers;
    int inFlight = 0;
    int maxInFlight = 0;
};

Message text(const QString &id, const QString &referencedId = {})
{
    TextMessage m;
    m.id = id;
    m.referencedId = referencedId;
    return Message(m);
}

TEST(ImAssemblerMixinTest, TextWithoutReferenceIsNotFetched)
{
    RecordingAssembler assembler;
    const Message plain = text("a");
    EXPECT_EQ(runTask(assembler.assembleMessage(plain)), plain);
    EXPECT_TRUE(assembler.fetched.isEmpty());
}

TEST(ImAssemblerMixinTest, MissingRepliedMessageGivesEmptyList)
{
    RecordingAssembler assembler;
    const Message reply = text("a", "missing");
    EXPECT_TRUE(runTask(assembler.assembleMessage(reply)).as<TextMessage>()->replyMessages.isEmpty());
}

TEST(ImAssemblerMixinTest, PageFetchesRepliesOneAtATimeInOrder)
{
    RecordingAssembler assembler;
    QList<Message> page;
    for (int i = 0; i < 10; ++i) {
        page << text(QString::number(i), i % 3 == 0 && i > 0 ? QStringLiteral("ref") : QString());
    }
    const QList<Message> out = runTask(assembler.assembleMessages(page));
    ASSERT_EQ(out.size(), 10);
    EXPECT_EQ(assembler.fetched, (QStringList{"3", "6", "9"}));
    EXPECT_EQ(assembler.maxInFlight, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out[i].id(), QString::number(i));
    }
    EXPECT_EQ(out[3].as<TextMessage>()->replyMessages.size(), 1);
    EXPECT_EQ(out[4], page[4]);
}

TEST(ImAssemblerMixinTest, EnsureRequestsMissingPreviewsUnlessGone)
{
    timing::ScopedTimeScale scale(0.01);
    RecordingAssembler assembler;
    ImageMessage image;
    image.id = "img";
    image.state = MessageStatus::success;
    ImageMessage recalled = image;
    recalled.id = "gone";
    recalled.state = MessageStatus::recall;
    StickerMessage onDisk;
    onDisk.id = "on-disk";
    onDisk.attachment.path = "/s.png";
    StickerMessage missing;
    missing.id = "sticker";
    for (const Message &m : {Message(image), Message(recalled), Message(onDisk), Message(missing), text("t")}) {
        runTask(assembler.ensureMessage(m));
    }
    EXPECT_EQ(assembler.downloads, QStringList{"img"});
    EXPECT_EQ(assembler.stickers, QStringList{"sticker"});
}

} // namespace
} // namespace zeph
