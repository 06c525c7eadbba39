#include "constants/emoji_data_provider.h"
#include "data/models/file_size_text.h"
#include "data/models/message.h"
#include "data/models/list_message_ext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

TextMessage text(const QString &id, const QString &content = {})
{
    TextMessage message;
    message.id = id;
    message.content = content;
    message.state = MessageStatus::success;
    return message;
}

Message quoting(const QString &id, const Message &quoted)
{
    TextMessage message = text(id);
    message.replyMessages = {quoted};
    return message;
}

} // namespace

TEST(FileSizeText, UnitsAndDecimals)
{
    for (const auto &[bytes, expected] : std::vector<std::pair<qint64, QString>>{
             {0, "0 B"}, {512, "512 B"}, {1023, "1023 B"}, {1024, "1 KB"}, {1536, "1.50 KB"},
             {1572864, "1.50 MB"}, {3145728, "3 MB"}, {1048575, "1024.00 KB"}, {1073741824, "1 GB"},
             {1099511627776LL, "1 TB"}, {1125899906842624LL * 2048, "2048 PB"}})
        EXPECT_EQ(fileSizeText(bytes), expected) << bytes;
}

TEST(MessageKinds, ProgressTextsOfFiles)
{
    FileMessage file;
    file.attachment.fileSize = 2048;
    file.attachment.progress = 0.5;
    EXPECT_EQ(file.progressAsText(), "1 KB/2 KB");
    AudioMessage audio;
    audio.attachment.fileSize = 3000;
    audio.attachment.progress = 0.5;
    EXPECT_EQ(audio.progressedFileSizedReadable(), "1.46 KB");
    VideoMessage video;
    video.attachment.saveAsPath = "/v/clip.mp4";
    EXPECT_EQ(video.fileName(), "clip.mp4");
}

TEST(MessageKinds, RenderTextOfEveryKind)
{
    TextMessage multi = text("t", "a\r\nb\nc");
    EXPECT_EQ(MessageExtension::renderText(multi, {}), "a b c");
    EXPECT_EQ(MessageExtension::renderText(text("t", "**bold** ~~x~~ (met)All(met)"), {}), "bold x @全体成员");
    EXPECT_EQ(MessageExtension::renderText(ImageMessage{}, {}), "[图片]");
    EXPECT_EQ(MessageExtension::renderText(VideoMessage{}, {}), "[视频]");
    EXPECT_EQ(MessageExtension::renderText(AudioMessage{}, {}), "[音频]");
    EXPECT_EQ(MessageExtension::renderText(FileMessage{}, {}), "[文件]");
    EXPECT_EQ(MessageExtension::renderText(StickerMessage{}, {}), "[表情]");
    EXPECT_EQ(MessageExtension::renderText(InviteMessage{}, {}), "[域邀请]");
    EXPECT_EQ(MessageExtension::renderText(FirstMessage{}, {}), "[unknown]");
}

TEST(MessageKinds, ChatTypeAndSender)
{
    TextMessage message = text("t");
    EXPECT_TRUE(MessageExtension::isGroupChat(message));
    EXPECT_FALSE(ExtensionMessageTimestamp::isInArea(message));
    message.receiverId = "peer";
    message.senderUid = "b";
    message.isBot = true;
    EXPECT_EQ(MessageExtension::chatType(message), ChatType::singleChat);
    EXPECT_EQ(MessageExtension::senderId(message), (UserId{"b", true, RobotType::unknown}));
    const Message wrapped(message);
    EXPECT_EQ(wrapped.kind(), MessageKind::text);
    EXPECT_EQ(wrapped.as<ImageMessage>(), nullptr);
    EXPECT_EQ(wrapped.as<TextMessage>()->receiverId, "peer");
}

TEST(MessageKinds, TimeTextsDependOnTheYear)
{
    TextMessage message;
    message.timestamp = QDateTime(QDate(2025, 12, 31), QTime(23, 5, 9)).toMSecsSinceEpoch() * 1000;
    const QDateTime january(QDate(2026, 1, 2), QTime(8, 0));
    EXPECT_EQ(ExtensionMessageTimestamp::time(message, january), "2025年12月31日 23:05:09");
    EXPECT_EQ(ExtensionMessageTimestamp::time(message, QDateTime(QDate(2025, 6, 1), QTime(0, 0))), "12月31日 23:05:09");
    EXPECT_EQ(ExtensionMessageTimestamp::date(message), "2025年12月31日");
}

TEST(MessageKinds, StatusStylesAndAttachmentPaths)
{
    EXPECT_EQ(messageStatusFromWire(QString("ReceiveSuccess")), MessageStatus::success);
    EXPECT_EQ(messageStatusFromWire(QString("SendFail")), MessageStatus::failed);
    EXPECT_EQ(messageStatusFromWire(QString("Other")), MessageStatus::unknown);
    EXPECT_EQ(messageStatusFromWire(std::nullopt), MessageStatus::unknown);
    TextMessage message = text("t");
    message.styles = {MessageBackgroundStyle::official, MessageBackgroundStyle::unknown,
                      MessageBackgroundStyle::important};
    EXPECT_EQ(ExtensionBackgroundStyle::styleTags(message), QStringList({"OFFICIAL", "IMPORTANT"}));
    message.state = MessageStatus::recall;
    EXPECT_FALSE(ExtensionMessageStatus::isVisible(message));

    ImageMessage image;
    image.attachment.thumbnailFilePath = "/t.png";
    EXPECT_EQ(GetAttachmentPath::getAttachmentPath(image), "/t.png");
    StickerMessage sticker;
    sticker.attachment.path = "/s.gif";
    EXPECT_EQ(GetAttachmentPath::getAttachmentPath(sticker), "/s.gif");
    EXPECT_FALSE(GetAttachmentPath::getAttachmentPath(message));
    EXPECT_EQ((Mention{"u", true, 3, RobotType::chat}).toString(),
              "Mention { uid: u, isBot: true, botType: RobotType.chat, offset: 3 }");
}

TEST(MessageKinds, ImageThumbnailSuffixAndAnimatedFlag)
{
    ImageMessage image;
    image.attachment.width = 1000;
    image.attachment.height = 500;
    image.attachment.originFilePath = "/p/a.jpg";
    EXPECT_EQ(image.thumbnailSuffix2x(), "&imageView2/1/w/384.0/h/384.0/format/webp");
    EXPECT_TRUE(image.animated());
    image.attachment.width = 30;
    image.attachment.height = 60;
    image.attachment.originFilePath = "/p/a.png";
    EXPECT_EQ(image.thumbnailSuffix2x(), "&imageView2/1/w/100.0/h/200.0/format/webp");
    EXPECT_FALSE(image.animated());
}

TEST(MessageKinds, CopiesResetWhatTheyShould)
{
    FileMessage file;
    file.remoteId = "r";
    file.name = "report.pdf";
    file.reactions = {MessageReaction{{}, 1, true}};
    const auto fileCopy = file.copyWith({.id = QString("new"), .state = MessageStatus::sending});
    EXPECT_EQ(fileCopy.id, "new");
    EXPECT_EQ(fileCopy.remoteId, "");
    EXPECT_EQ(fileCopy.name, "默认名称");
    EXPECT_TRUE(fileCopy.reactions.isEmpty());

    StickerMessage sticker;
    sticker.refresh = 9;
    EXPECT_EQ(sticker.copyWith({}).refresh, 0);

    TextMessage message = text("t");
    message.remoteId = "r";
    const auto textCopy = message.copyWith({.state = MessageStatus::failed});
    EXPECT_EQ(textCopy.remoteId, "r");
    EXPECT_EQ(textCopy.state, MessageStatus::failed);
}

TEST(MessageList, RecallRewritesQuotesEvenWhenTheMessageIsNotListed)
{
    const Message original = text("m1", "hi");
    const Message reply = quoting("m2", original);
    const QList<Message> page{reply, text("m3")};
    TextMessage recalled = text("m1", "hi");
    recalled.state = MessageStatus::recall;
    const Message recall(recalled);

    const auto replaced = ListMessageExt::replaceMessage(page, recall);
    ASSERT_EQ(replaced.size(), 2);
    EXPECT_EQ(replaced[0].as<TextMessage>()->replyMessage()->state(), MessageStatus::recall);
    EXPECT_EQ(replaced[1], page[1]);
    EXPECT_EQ(page[0].as<TextMessage>()->replyMessage()->state(), MessageStatus::success);

    EXPECT_TRUE(ListMessageExt::anyReplyContains(page, recall));
    EXPECT_EQ(ListMessageExt::replaceReplyMessage(page, original), page);
    const auto removed = ListMessageExt::removeMessage(page, page[1]);
    EXPECT_EQ(removed, QList<Message>{page[0]});
    const auto replacedSelf = ListMessageExt::replaceMessage(page, Message(text("m3", "edited")));
    EXPECT_EQ(replacedSelf[1].as<TextMessage>()->content, "edited");
}

TEST(MessageKinds, OnlyEmojiLooksUpTheLoadedCatalogue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("emoji.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"128512": {"chinese": "笑", "index": 2}, "128077": {"chinese": "赞", "index": 1}})");
    file.close();
    auto &emojis = EmojiDataProvider::instance();
    emojis.resetForTest();
    EXPECT_FALSE(text("t", QString::fromUcs4(U"\U0001F600")).onlyEmoji(emojis));
    ASSERT_TRUE(emojis.getEmojis(path));
    EXPECT_EQ(text("t", QString::fromUcs4(U"\U0001F600")).onlyEmoji(emojis)->name, "笑");
    EXPECT_EQ(emojis.emojis().first().name, "赞");
    const QString thirteen = QString(11, QLatin1Char(' ')) + QString::fromUcs4(U"\U0001F600").left(2);
    EXPECT_FALSE(text("t", thirteen).onlyEmoji(emojis));
    emojis.resetForTest();
}
