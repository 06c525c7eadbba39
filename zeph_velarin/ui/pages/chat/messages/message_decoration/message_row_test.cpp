#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/messages/message_decoration/message_header_layout.h"
#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"

#include "app_theme/theme_data_helper.h"
#include "data/data/user_data_provider.h"
#include "timing/durations.h"
#include "uikit/small_views/message_capsule.h"
#include "ui/widgets/user/user_source.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

qint64 micros(const QDateTime &t)
{
    return t.toMSecsSinceEpoch() * 1000;
}

Message text(const QString &id, MessageStatus state = MessageStatus::success, QString content = QStringLiteral("你好"))
{
    TextMessage m;
    m.id = id;
    m.senderUid = QStringLiteral("10002");
    m.content = std::move(content);
    m.state = state;
    m.timestamp = micros(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    return Message(m);
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

/// The user cache as the rows read it, recording what they ask to be fetched.
class RecordingUserSource final : public UserSource {
public:
    [[nodiscard]] UserPtr userSync(const UserId &id) const override { return UserDataProvider::instance().getUserSync(id); }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &id) const override
    {
        return UserDataProvider::instance().getRobotSync(id);
    }
    void fetchUser(const UserId &id) override { fetched.append(id.id); }
    void fetchRobot(const UserId &id) override { fetched.append(QStringLiteral("bot:") + id.id); }
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
    QStringList fetched;
};

} // namespace

TEST(MessageRowLayoutTest, DividerAndGapRules)
{
    const auto theme = app_theme::MessageTheme::timeline();
    const Message m = text(QStringLiteral("a"));
    const struct {
        MessageRowContext context;
        bool divider;
        int top; // where the lit body starts
    } cases[] = {
        {{true, true, false}, false, 28},   // the first loaded entry never carries a divider
        {{false, true, false}, true, 28 + 20 + 28},
        {{false, false, false}, false, 28},
        {{false, true, true}, true, 2 + 20 + 2}, // after the marker: 2 px gaps
        {{false, false, true}, false, 2},
    };
    for (const auto &c : cases) {
        const auto g = layoutMessageRow(m, c.context, 600, theme);
        EXPECT_EQ(g.divider.has_value(), c.divider);
        EXPECT_EQ(g.body.top(), c.top);
        EXPECT_EQ(g.height, g.body.bottom() + 1);
    }
}

TEST(MessageRowLayoutTest, DeletedRecalledAndMarkerRowsTakeNoHeight)
{
    const auto theme = app_theme::MessageTheme::timeline();
    FirstMessage first;
    first.id = QStringLiteral("first");
    for (const Message &m : {text(QStringLiteral("d"), MessageStatus::deleted), text(QStringLiteral("r"), MessageStatus::recall),
                             Message(first)}) {
        EXPECT_EQ(layoutMessageRow(m, MessageRowContext{false, true, false}, 600, theme).height, 0);
    }
}

TEST(MessageRowLayoutTest, FooterReactionsAndPinnedTheme)
{
    const auto timeline = app_theme::MessageTheme::timeline();
    const auto pinned = app_theme::MessageTheme::pinned();
    // An empty footer takes no height; a failed message gets the text and the resend button.
    EXPECT_TRUE(messageFooterItems(text(QStringLiteral("ok"))).isEmpty());
    const auto plain = layoutMessageRow(text(QStringLiteral("ok")), {}, 600, timeline);
    const auto failed = layoutMessageRow(text(QStringLiteral("f"), MessageStatus::failed), {}, 600, timeline);
    EXPECT_TRUE(plain.footer.isEmpty());
    EXPECT_EQ(failed.height - plain.height, 30);
    const auto items = messageFooterItems(text(QStringLiteral("f"), MessageStatus::failed));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].label, QStringLiteral("发送失败"));
    EXPECT_TRUE(items[0].error);
    EXPECT_EQ(items[1].kind, MessageFooterItem::Kind::resend);

    TextMessage reacted = *text(QStringLiteral("re")).as<TextMessage>();
    for (int count : {1, 10, 100, 10000}) {
        MessageReaction r;
        r.emoji.character = QStringLiteral("👍");
        r.count = count;
        reacted.reactions.append(r);
    }
    const auto withChips = layoutMessageRow(Message(reacted), {}, 600, timeline);
    ASSERT_EQ(withChips.chips.size(), 4);
    EXPECT_EQ(withChips.chips[0].width(), 42);
    EXPECT_EQ(withChips.chips[1].width(), 50);
    EXPECT_EQ(withChips.chips[2].width(), 58);
    EXPECT_GT(withChips.chips[3].width(), 0);
    EXPECT_EQ(withChips.height - plain.height, 4 + 26);
    // The pinned list shows no reactions and keeps a 36 px toolbar slot.
    const auto inPinned = layoutMessageRow(Message(reacted), {}, 600, pinned);
    EXPECT_TRUE(inPinned.chips.isEmpty());
    EXPECT_EQ(inPinned.toolbarSlot.width(), 36);
    EXPECT_EQ(plain.toolbarSlot.width(), 96);
}

TEST(MessageTextBuilderTest, PreviewTexts)
{
    auto none = [](const QString &) -> std::optional<QString> { return std::nullopt; };
    ImageMessage image;
    image.id = QStringLiteral("i");
    image.senderUid = QStringLiteral("nobody");
    image.state = MessageStatus::success;
    EXPECT_EQ(MessageTextBuilder::text(Message(image), none), QStringLiteral("：[图片]"));
    EXPECT_EQ(MessageTextBuilder::text(text(QStringLiteral("r"), MessageStatus::recall), none), QStringLiteral("此消息已撤回"));
    auto named = [](const QString &) -> std::optional<QString> { return QStringLiteral("阿明"); };
    EXPECT_EQ(MessageTextBuilder::text(text(QStringLiteral("t"), MessageStatus::success, QStringLiteral("一\r\n二\n三")), named),
              QStringLiteral("阿明：一 二 三"));
}

TEST(MessageTimeTest, YearOnlyOutsideTheCurrentYear)
{
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0));
    TextMessage m = *text(QStringLiteral("t")).as<TextMessage>();
    m.timestamp = micros(QDateTime(QDate(2024, 5, 1), QTime(9, 3, 4)));
    EXPECT_EQ(ExtensionMessageTimestamp::time(Message(m), now), QStringLiteral("05月01日 09:03:04"));
    m.timestamp = micros(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(ExtensionMessageTimestamp::time(Message(m), now), QStringLiteral("2023年12月31日 23:59:59"));
}

// Outside a timeline, a sender the row's source does not hold yet, the signed-in user
// included, is asked for once per bound message; its name shows when the row is bound again.
TEST(MessageRowSenderTest, AnUnknownSenderIsFetchedOnceAndAKnownOneNever)
{
    UserDataProvider::instance().resetForTest();
    RecordingUserSource users;
    UserSource::setCurrent(&users);
    QWidget list;
    list.resize(600, 400);
    auto *row = new MessageRow(&list);
    TextMessage mine;
    mine.id = QStringLiteral("A");
    mine.senderUid = QStringLiteral("10001");
    mine.fromSelf = true;
    mine.content = QStringLiteral("欢迎来到测试区域！");
    mine.state = MessageStatus::success;
    const Message own(mine);
    row->bind(own, {});
    row->bind(own, {}); // the list binds the rows on screen again on every scroll step
    EXPECT_EQ(users.fetched, QStringList{QStringLiteral("10001")});

    auto user = std::make_shared<User>();
    user->uid = QStringLiteral("10002");
    user->name = QStringLiteral("好友甲");
    UserDataProvider::instance().putUser(user);
    row->bind(text(QStringLiteral("B")), {});
    EXPECT_EQ(users.fetched, QStringList{QStringLiteral("10001")}) << "a cached sender is not fetched";
    row->setGeometry(0, 0, 600, row->heightAt(600));
    EXPECT_TRUE(layoutMessageHeaderFor(*row->message(), row->geometryNow().header, 96, row->item().sender()).known);

    UserSource::setCurrent(nullptr);
    UserDataProvider::instance().resetForTest();
}

TEST(MessageRowHoverTest, SharedScopeLightsOneRowAndKeepsTheSelectingOne)
{
    timing::ScopedTimeScale fast(0.01);
    MessageHoverNotifier::resetForTest();
    QWidget list;
    list.resize(600, 400);
    auto *a = new MessageRow(&list);
    auto *b = new MessageRow(&list);
    auto *sending = new MessageRow(&list);
    a->bind(text(QStringLiteral("A")), {});
    b->bind(text(QStringLiteral("B")), {});
    sending->bind(text(QStringLiteral("S"), MessageStatus::sending), {});
    int top = 0;
    for (auto *row : {a, b, sending}) {
        row->setGeometry(0, top, 600, row->heightAt(600));
        top += row->height();
    }
    list.show();
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::messageList);

    scope.addHoveringByMessageId(QStringLiteral("A"));
    EXPECT_FALSE(a->lit()); // follows on the next loop turn
    settle();
    EXPECT_TRUE(a->lit()) << scope.value().hovering.toStdString() << " geometry empty " << a->geometryNow().empty;
    ASSERT_NE(a->capsule(), nullptr);
    EXPECT_TRUE(a->capsule()->isVisible());

    scope.addHoveringByMessageId(QStringLiteral("B"));
    settle();
    EXPECT_FALSE(a->lit());
    EXPECT_TRUE(b->lit());

    // A's menu is open: A stays lit while B is hovered, dismissing it darkens A.
    scope.addSelectingByMessageId(QStringLiteral("A"));
    settle();
    EXPECT_TRUE(a->lit());
    EXPECT_TRUE(b->lit());
    scope.removeSelectingByMessageId(QStringLiteral("A"));
    settle();
    EXPECT_FALSE(a->lit());

    // No toolbar while sending, only the highlight.
    scope.addHoveringByMessageId(QStringLiteral("S"));
    settle();
    EXPECT_TRUE(sending->lit());
    EXPECT_TRUE(sending->capsule() == nullptr || !sending->capsule()->isVisible());

    // Leaving the list darkens everything; an id no longer shown lights nothing.
    scope.removeHovering();
    settle();
    EXPECT_FALSE(sending->lit());
    scope.addHoveringByMessageId(QStringLiteral("gone"));
    settle();
    EXPECT_FALSE(a->lit() || b->lit() || sending->lit());

    // A reused row takes the lit state of its new message.
    scope.addHoveringByMessageId(QStringLiteral("C"));
    settle();
    a->bind(text(QStringLiteral("C")), {});
    EXPECT_TRUE(a->lit());
    EXPECT_LT(a->highlight(), 1.0); // fades in from transparent
    QTRY_COMPARE(a->highlight(), 1.0);
    MessageHoverNotifier::resetForTest();
}

TEST(MessageRowHoverTest, PinnedScopeIsSeparate)
{
    MessageHoverNotifier::resetForTest();
    MessageHoverNotifier::scope(MessageHoverScope::topMessageList).addHoveringByMessageId(QStringLiteral("A"));
    QWidget list;
    auto *a = new MessageRow(&list);
    a->bind(text(QStringLiteral("A")), {});
    settle();
    EXPECT_FALSE(a->lit());
    MessageHoverNotifier::resetForTest();
}

TEST(MessageRowLayoutTest, ACardAndItsFooterShareAColumnAsWideAsTheWiderOfTheTwo)
{
    const auto theme = app_theme::MessageTheme::timeline();
    StickerMessage sticker; // a 98 px placeholder under a failure footer of at least 150 px
    sticker.id = QStringLiteral("s");
    sticker.senderUid = QStringLiteral("10002");
    sticker.state = MessageStatus::failed;
    FileMessage file; // a card wider than its failure footer
    file.id = QStringLiteral("f");
    file.senderUid = QStringLiteral("10002");
    file.state = MessageStatus::failed;
    file.name = QStringLiteral("2024年五月活动安排与地图更新说明.pdf");
    file.attachment.fileSize = 3 * 1024 * 1024;
    file.attachment.originPath = QStringLiteral("/nonexistent/a.pdf");
    file.attachment.progress = 1;
    const struct {
        const char *name;
        Message message;
        bool footerWider; ///< the footer's own texts are wider than the card
    } cases[] = {
        {"sticker", Message(sticker), true},
        {"file", Message(file), false},
    };
    for (const auto &c : cases) {
        for (int width : {700, 420, 260}) {
            const auto g = layoutMessageRow(c.message, {}, width, theme);
            ASSERT_FALSE(g.footer.isEmpty()) << c.name;
            EXPECT_EQ(g.footer.left(), g.frame.left()) << c.name << width;
            if (c.footerWider) {
                EXPECT_GT(g.footer.width(), g.frame.width()) << c.name << width << ": the painted card keeps its size";
                EXPECT_EQ(g.live.right(), g.footer.right()) << c.name << width << ": its view takes the footer's column";
            } else {
                EXPECT_EQ(g.footer.right(), g.frame.right()) << c.name << width << ": the footer spans the card exactly";
                EXPECT_EQ(g.live.width(), g.frame.width()) << c.name << width << ": the view never stretches past the card";
            }
            EXPECT_EQ(g.live.topLeft(), g.block.topLeft()) << c.name << width;
            // The footer stays inside the row's right column.
            EXPECT_LE(g.footer.right(), g.body.right()) << c.name << width;
        }
    }
    // A text's footer takes the whole column, whatever the text's width.
    const auto text = layoutMessageRow(::text(QStringLiteral("t"), MessageStatus::failed), {}, 600, theme);
    EXPECT_EQ(text.footer.right(), text.header.right());
    EXPECT_EQ(text.live, text.block);
}

TEST(MessageRowLayoutTest, AVideoRowKeepsItsSizeThroughTheDownloadAndItsFooterUnderItsCover)
{
    const auto theme = app_theme::MessageTheme::timeline();
    auto video = [](double progress, QString origin) {
        VideoMessage m;
        m.id = QStringLiteral("v");
        m.senderUid = QStringLiteral("10002");
        m.state = MessageStatus::success;
        m.attachment.fileKey = QStringLiteral("k");
        m.attachment.fileSize = 3 * 1024 * 1024 + 512 * 1024;
        m.attachment.width = 90; // a narrow portrait frame: its picture box is below the footer's width
        m.attachment.height = 400;
        m.attachment.progress = progress;
        m.attachment.originPath = std::move(origin);
        return Message(m);
    };
    const struct {
        const char *state;
        Message message;
    } cases[] = {
        {"absent", video(0, {})},
        {"downloading", video(0.45, {})},
        {"ready", video(1, QStringLiteral("/videos/v.mp4"))},
    };
    std::optional<MessageRowGeometry> first;
    for (const auto &c : cases) {
        const auto g = layoutMessageRow(c.message, {}, 700, theme);
        ASSERT_FALSE(g.footer.isEmpty()) << c.state << ": the footer line stays, empty or not";
        EXPECT_EQ(g.footer.left(), g.frame.left()) << c.state;
        EXPECT_EQ(g.footer.right(), g.frame.right()) << c.state << ": the footer is exactly as wide as the cover";
        EXPECT_EQ(g.live.width(), g.frame.width()) << c.state;
        if (!first) {
            first = g;
            continue;
        }
        EXPECT_EQ(g.height, first->height) << c.state << ": the row does not jump";
        EXPECT_EQ(g.frame, first->frame) << c.state;
    }
}
