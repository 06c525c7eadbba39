#include "ui/pages/chat/send_bar/tags/reply_tag.h"
#include "ui/pages/chat/send_bar/tags/robot_mode_tag.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tag_chip.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tags_wrapper.h"

#include "data/data/session_context.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "support/async_test.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;
using test_support::waitFor;

namespace {

Message reply(const QString &channel, const QString &content, MessageStatus status = MessageStatus::success)
{
    TextMessage m;
    m.id = QStringLiteral("m1");
    m.channelId = channel;
    m.senderUid = QStringLiteral("10002");
    m.content = content;
    m.state = status;
    return Message(m);
}

std::optional<QString> names(const QString &uid)
{
    return uid == "10002" ? std::optional<QString>(QStringLiteral("小李")) : std::nullopt;
}

QStringList kinds(const QList<QWidget *> &tags)
{
    QStringList out;
    for (QWidget *tag : tags) {
        out.append(tag->objectName());
    }
    return out;
}

TEST(SendBarTags, OrderReplyTagsThenBot)
{
    SenderState state;
    state.sessionId = QStringLiteral("c1");
    state.replyMessages = {reply("c1", "第一条"), reply("c1", "第二条")};
    state.specialStyleList = {RichEditorButtonType::important};
    state.mode = SenderMode::music;
    const QList<QWidget *> tags = SendBarTagsWrapper::tagsFor(state, nullptr, names);
    EXPECT_EQ(kinds(tags), (QStringList{"ReplyTag", "ImportantTag", "RobotModeTag"}));
    // Only the first message of the reply list is previewed.
    EXPECT_EQ(static_cast<ReplyTag *>(tags[0])->preview(), "小李：第一条");
    EXPECT_EQ(static_cast<RobotModeTag *>(tags[2])->type(), RobotType::music);
    qDeleteAll(tags);

    SenderState official;
    official.specialStyleList = {RichEditorButtonType::official};
    official.mode = SenderMode::chat;
    const QList<QWidget *> two = SendBarTagsWrapper::tagsFor(official, nullptr, names);
    EXPECT_EQ(kinds(two), (QStringList{"OfficialTag", "RobotModeTag"}));
    qDeleteAll(two);
    EXPECT_TRUE(SendBarTagsWrapper::tagsFor(SenderState{}, nullptr, names).isEmpty());
}

TEST(SendBarTags, RobotTypesAndRecalledPreview)
{
    EXPECT_EQ(RobotModeTag::textOf(RobotType::chat), "向 Chat Bot 提问");
    EXPECT_EQ(RobotModeTag::textOf(RobotType::music), "向 Music Bot 点歌");
    EXPECT_EQ(RobotModeTag::textOf(RobotType::clientMusic), "向 Music Bot 点歌");
    EXPECT_EQ(RobotModeTag::iconOf(RobotType::clientMusic), "assets/vectors/chat/music_bot.svg.hovering.svg");
    EXPECT_TRUE(RobotModeTag::textOf(RobotType::lottery).isEmpty());
    EXPECT_TRUE(RobotModeTag::iconOf(RobotType::unknown).isEmpty());
    ReplyTag recalled(reply("c1", "秘密", MessageStatus::recall), names, {});
    EXPECT_EQ(recalled.preview(), "此消息已撤回");
}

TEST(SendBarTags, CloseIconsChangeTheComposer)
{
    SenderBloc sender(SessionContext::application());
    sender.add(SenderSessionChanged{QStringLiteral("c1"), 0, std::nullopt, {}, QStringLiteral("20001")});
    ASSERT_TRUE(waitFor([&] { return sender.state().sessionId == "c1"; }));
    QWidget host;
    host.resize(600, 30);
    auto &wrapper = *new SendBarTagsWrapper(&sender, names, &host);
    host.show();
    EXPECT_FALSE(wrapper.isVisible()); // no tag

    const auto closeOnly = [&](const char *kind) {
        ASSERT_TRUE(waitFor([&] { return wrapper.container() != nullptr && wrapper.container()->tags().size() == 1; }));
        QWidget *tag = wrapper.container()->tags().first();
        ASSERT_EQ(tag->objectName(), kind);
        auto *chip = static_cast<SendBarTagChip *>(tag);
        ASSERT_TRUE(waitFor([&] { return chip->dismissButton()->isVisible() && chip->dismissButton()->width() > 0; }));
        // Through the window, as a pointer would: the icon itself must take the click.
        QWidget *window = chip->window();
        const QPoint at = chip->dismissButton()->mapTo(window, chip->dismissButton()->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    };

    sender.add(SenderModeChanged{SenderMode::music});
    closeOnly("RobotModeTag");
    EXPECT_EQ(sender.state().mode, SenderMode::text);

    sender.add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, true});
    closeOnly("ImportantTag");
    EXPECT_TRUE(sender.state().specialStyleList.isEmpty());

    sender.add(SenderReplyMessageUpdated{reply("c1", "你好")});
    closeOnly("ReplyTag");
    EXPECT_FALSE(sender.state().hasReplyMessage());
    ASSERT_TRUE(waitFor([&] { return !wrapper.isVisible(); }));
}

} // namespace
