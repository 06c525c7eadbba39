#include "data/sdk/im/engine_event_parsers.h"
#include "data/sdk/im/message_parser.h"

#include "service/account/auth_data_provider.h"
#include "constants/emoji_data_provider.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace zeph {
namespace {

corvane::Message engineMessage(const QString &type)
{
    corvane::Message m;
    m.id = QStringLiteral("c1");
    m.remoteId = QStringLiteral("r1");
    m.senderId = QStringLiteral("u-1");
    m.channelId = QStringLiteral("ch-1");
    m.messageType = type;
    m.status = QStringLiteral("SendSuccess");
    m.timestamp = 1'700'000'000'000'000;
    return m;
}

class MessageParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AuthDataProvider::instance().setup(QStringLiteral("u-1"), QStringLiteral("sig"));
        EmojiDataProvider::instance().resetForTest();
    }
    void TearDown() override
    {
        AuthDataProvider::instance().clear();
        EmojiDataProvider::instance().resetForTest();
    }
    // A one-entry catalogue with 😀 (code point 128512).
    void loadEmojis()
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile file(m_dir.filePath("emoji.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"128512": {"chinese": "笑", "index": "1"}})");
        file.close();
        ASSERT_TRUE(EmojiDataProvider::instance().getEmojis(file.fileName()));
    }
    QTemporaryDir m_dir;
};

TEST_F(MessageParserTest, KindDispatchFollowsTheExactTypeText)
{
    const std::vector<std::pair<QString, MessageKind>> cases = {
        {"TEXT", MessageKind::text}, {"STICKER", MessageKind::sticker}, {"FILE", MessageKind::file},
        {"AUDIO", MessageKind::audio}, {"VIDEO", MessageKind::video}, {"IMAGE", MessageKind::image},
        {"INVITE", MessageKind::invite}, {"FIRST", MessageKind::first}, {"Image", MessageKind::text},
        {"", MessageKind::text},
    };
    for (const auto &[type, kind] : cases) {
        EXPECT_EQ(ParserFromSDKMessage::toMessage(engineMessage(type)).kind(), kind) << type.toStdString();
    }
    const Message lower = ParserFromSDKMessage::toMessage(engineMessage("Image"));
    EXPECT_EQ(lower.as<TextMessage>()->content, "");
}

TEST_F(MessageParserTest, SharedFieldsAndStatusTable)
{
    corvane::Message m = engineMessage("TEXT");
    m.botType = QStringLiteral("MUSIC_ROBOT");
    m.styleTags = {"IMPORTANT", "OFFICIAL", "OTHER"};
    m.mentions = {corvane::Mention{"u-2", true, "MUSIC_ROBOT", 4}, corvane::Mention{"u-3", true, "music", 9}};
    const Message message = ParserFromSDKMessage::toMessage(m);
    const MessageCommon &c = message.common();
    EXPECT_TRUE(c.fromSelf);
    EXPECT_EQ(c.remoteId, "r1");
    EXPECT_EQ(c.receiverId, "");
    EXPECT_EQ(c.botType, RobotType::music);
    EXPECT_EQ(c.state, MessageStatus::success);
    EXPECT_EQ(c.styles, (QList<MessageBackgroundStyle>{MessageBackgroundStyle::important, MessageBackgroundStyle::official,
                                                       MessageBackgroundStyle::unknown}));
    ASSERT_EQ(c.mentions.size(), 2);
    EXPECT_EQ(c.mentions[0].botType, RobotType::music);
    EXPECT_EQ(c.mentions[1].botType, RobotType::unknown);
    EXPECT_GT(c.refresh, 0);

    const std::vector<std::pair<std::optional<QString>, MessageStatus>> statuses = {
        {"ReceiveSuccess", MessageStatus::success}, {"SendSuccess", MessageStatus::success},
        {"Sending", MessageStatus::sending}, {"SendFail", MessageStatus::failed}, {"Recalled", MessageStatus::recall},
        {"Deleted", MessageStatus::deleted}, {"sending", MessageStatus::unknown}, {std::nullopt, MessageStatus::unknown},
    };
    for (const auto &[text, status] : statuses) {
        m.status = text;
        EXPECT_EQ(ParserFromSDKMessage::messageStatus(m), status) << text.value_or("<absent>").toStdString();
    }
    AuthDataProvider::instance().clear();
    EXPECT_FALSE(ParserFromSDKMessage::toMessage(m).common().fromSelf);
}

TEST_F(MessageParserTest, AbsentPartsTakeTheirDefaults)
{
    const auto image = ParserFromSDKMessage::toImageMessage(engineMessage("IMAGE"));
    EXPECT_EQ(image.attachment.width, 10);
    EXPECT_EQ(image.attachment.height, 10);
    EXPECT_EQ(image.attachment.thumbnailFilePath, "");
    const auto file = ParserFromSDKMessage::toFileMessage(engineMessage("FILE"));
    EXPECT_EQ(file.attachment.fileSize, 0);
    EXPECT_EQ(file.attachment.progress, 0);
    const auto sticker = ParserFromSDKMessage::toStickerMessage(engineMessage("STICKER"));
    EXPECT_EQ(sticker.attachment.sticker, (Sticker{"0", "", "", true}));
    const auto invite = ParserFromSDKMessage::toInviteMessage(engineMessage("INVITE"));
    EXPECT_EQ(invite.remoteId, "");
    EXPECT_EQ(invite.areaDetail.level, 1);
    const auto first = ParserFromSDKMessage::toFirstMessage(engineMessage("FIRST"));
    EXPECT_EQ(first.refresh, 0);
    EXPECT_TRUE(first.reactions.isEmpty());
    EXPECT_TRUE(first.isFirst);
    EXPECT_EQ(first.remoteId, "");
}

TEST_F(MessageParserTest, PartsFillTheirAttachments)
{
    corvane::Message m = engineMessage("VIDEO");
    corvane::Attachment cover;
    cover.width = 1280;
    cover.height = 720;
    cover.path = QStringLiteral("/c.jpg");
    cover.progress = QStringLiteral("1");
    corvane::Attachment video;
    video.fileKey = QStringLiteral("vk");
    video.size = 4096;
    video.progress = QStringLiteral("0.5");
    m.videoMessage = corvane::VideoMessage{std::nullopt, 1, QStringLiteral("v.mp4"), cover, video};
    const auto v = ParserFromSDKMessage::toVideoMessage(m);
    EXPECT_EQ(v.name, "v.mp4");
    EXPECT_EQ(v.attachment.width, 1280);
    EXPECT_EQ(v.attachment.firstFramePath, "/c.jpg");
    EXPECT_EQ(v.attachment.fileSize, 4096);
    EXPECT_DOUBLE_EQ(v.attachment.progress, 0.5);
    EXPECT_DOUBLE_EQ(v.attachment.firstFrameProgress, 1.0);

    corvane::Attachment odd;
    for (const auto &[text, value] : std::vector<std::pair<QString, double>>{{"0.25", 0.25}, {"abc", 0}, {"nan", 0}}) {
        odd.progress = text;
        EXPECT_DOUBLE_EQ(ParserFromSDKMessageAttachment::progressAsDouble(odd), value) << text.toStdString();
    }
}

TEST_F(MessageParserTest, ReactionsOutsideTheCatalogueAreDropped)
{
    corvane::Message m = engineMessage("TEXT");
    m.reactions = QList<corvane::Reaction>{{"", QString::fromUcs4(U"😀"), 2, true, std::nullopt},
                                           {"", "nope", 1, false, std::nullopt}};
    EXPECT_TRUE(ParserFromSDKMessage::reactions(m).isEmpty()); // catalogue not loaded yet
    loadEmojis();
    const auto reactions = ParserFromSDKMessage::reactions(m);
    ASSERT_EQ(reactions.size(), 1);
    EXPECT_EQ(reactions[0].count, 2);
    EXPECT_TRUE(reactions[0].mine);
}

TEST_F(MessageParserTest, MentionsGoBackWithTheirWireBotTypes)
{
    TextMessage text;
    for (auto type : {RobotType::music, RobotType::chat, RobotType::lottery}) {
        Mention mention;
        mention.uid = "u";
        mention.botType = type;
        mention.offset = 2;
        text.mentions.push_back(mention);
    }
    const auto sdk = ParserToSDKMessageMention::asSDKMentions(Message(text));
    ASSERT_EQ(sdk.size(), 3);
    EXPECT_EQ(sdk[0].botType, "MUSIC_ROBOT");
    EXPECT_EQ(sdk[1].botType, "CHAT_ROBOT");
    EXPECT_EQ(sdk[2].botType, "");
    EXPECT_EQ(sdk[2].offset, 2);
}

TEST_F(MessageParserTest, SmallEventConverters)
{
    EXPECT_EQ(MessageUnreadChangedExt::parse({std::nullopt, true, {"a"}, {}}), (MessageUnreadChanged{"", true, {"a"}, {}}));
    EXPECT_EQ(BaseEventExt::parse({9, "{}"}), (BaseEvent{9, "{}"}));
    EXPECT_EQ(SDKStickerExt::toSticker({"s", "k", std::nullopt, false}), (Sticker{"s", "k", "", false}));
    const Session session = toSession({"sid", true, "u-2"});
    EXPECT_EQ(session.id, "sid");
    EXPECT_EQ(session.uid, "u-2");
    EXPECT_TRUE(session.mute);
}

} // namespace
} // namespace zeph
