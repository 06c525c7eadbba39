#include "ui/pages/chat/messages/small_views/emoji_panel_title.h"
#include "ui/pages/chat/messages/small_views/video_player_title_pill.h"

#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

UserPtr sharer(UserRoles role, UserTypes type, QString name = QStringLiteral("阿明"))
{
    auto user = std::make_shared<User>();
    user->uid = QStringLiteral("10002");
    user->name = std::move(name);
    user->avatar = QStringLiteral("https://cdn.invalid/a.gif");
    user->role = role;
    user->type = type;
    return user;
}

struct TitleFixture : ::testing::Test {
    QWidget window;
    user_widgets_test::FakeImageSource images;
    user_widgets_test::FakeUserSource users;
    VideoPlayerTitlePill *title = nullptr;
    int taps = 0;
    bool pressedDuringTap = true;

    void make(UserPtr user)
    {
        window.resize(400, 100);
        title = new VideoPlayerTitlePill(std::move(user), [this] {
            ++taps;
            pressedDuringTap = title->isPressed();
        }, &window, users, images);
        title->setGeometry(QRect(QPoint(50, 30), title->sizeHint()));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(5, 5));
    }
    QPoint inside() const { return title->rect().center(); }
    QPoint outside() const { return title->mapFrom(&window, QPoint(5, 5)); }
};

} // namespace

TEST_F(TitleFixture, WithoutUserShowsArrowAndEmptyAvatarAndStillTaps)
{
    make(nullptr);
    EXPECT_EQ(title->shownName(), QString());
    EXPECT_TRUE(title->avatar()->props().source.isEmpty());
    EXPECT_EQ(title->avatar()->width(), VideoPlayerTitlePill::kAvatarSize);
    EXPECT_EQ(title->height(), VideoPlayerTitlePill::kHeight);
    // A tap over the avatar belongs to the strip.
    const QPoint overAvatar = title->avatar()->geometry().center();
    QTest::mouseMove(title, overAvatar);
    QTest::mouseClick(title, Qt::LeftButton, {}, overAvatar);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(pressedDuringTap);
}

TEST_F(TitleFixture, PressLeaveAndReleaseClearsBothFlagsAndRunsNothing)
{
    make(sharer(UserRoles::normal, UserTypes::person));
    QTest::mouseMove(title, inside());
    EXPECT_TRUE(title->isHovering());
    QTest::mousePress(title, Qt::LeftButton, {}, inside());
    EXPECT_TRUE(title->isPressed());
    QTest::mouseMove(title, outside());
    EXPECT_FALSE(title->isHovering());
    EXPECT_FALSE(title->isPressed());
    QTest::mouseRelease(title, Qt::LeftButton, {}, outside());
    EXPECT_EQ(taps, 0);

    QTest::mouseMove(title, inside());
    QTest::mouseClick(title, Qt::LeftButton, {}, inside());
    EXPECT_EQ(taps, 1);
}

TEST(VideoPlayerTitlePillTest, AvatarAnimatesOnlyForVipAndServiceAccounts)
{
    user_widgets_test::FakeImageSource images;
    user_widgets_test::FakeUserSource users;
    const struct {
        UserPtr user;
        bool animated;
    } cases[] = {
        {sharer(UserRoles::vip, UserTypes::person), true},
        {sharer(UserRoles::normal, UserTypes::service), true},
        {sharer(UserRoles::normal, UserTypes::person), false},
        {nullptr, false},
    };
    for (const auto &c : cases) {
        VideoPlayerTitlePill title(c.user, {}, nullptr, users, images);
        EXPECT_EQ(title.avatar()->props().animated, c.animated);
        EXPECT_EQ(title.avatar()->props().source, c.user ? c.user->avatar : QString());
    }
}

TEST(VideoPlayerTitlePillTest, LongNameEndsInEllipsisAndNameFollowsTheUser)
{
    user_widgets_test::FakeImageSource images;
    user_widgets_test::FakeUserSource users;
    VideoPlayerTitlePill title(nullptr, {}, nullptr, users, images);
    title.setUser(sharer(UserRoles::normal, UserTypes::person, QStringLiteral("一个名字非常非常非常非常长的分享者")));
    title.resize(title.minimumSizeHint().width() + 40, VideoPlayerTitlePill::kHeight);
    EXPECT_TRUE(title.shownName().endsWith(QChar(0x2026))) << title.shownName().toStdString();
    title.resize(title.sizeHint());
    EXPECT_EQ(title.shownName(), QStringLiteral("一个名字非常非常非常非常长的分享者"));
}

TEST(EmojiPanelTitleTest, OneLineEighteenHighEllipsisWhenNarrow)
{
    EmojiPanelTitle title(QStringLiteral("最近使用"));
    EXPECT_EQ(title.sizeHint().height(), EmojiPanelTitle::kHeight);
    title.resize(title.sizeHint());
    EXPECT_EQ(title.shownText(), QStringLiteral("最近使用"));
    title.resize(EmojiPanelTitle::kIndent + 14, EmojiPanelTitle::kHeight);
    EXPECT_TRUE(title.shownText().endsWith(QChar(0x2026))) << title.shownText().toStdString();
    EXPECT_EQ(title.height(), EmojiPanelTitle::kHeight);
}
