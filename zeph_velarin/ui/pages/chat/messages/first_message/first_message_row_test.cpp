// The welcome block of an area's home page in the marker row, and its cards' actions.
#include "ui/pages/chat/messages/first_message/area_grid_list_basic.h"
#include "ui/pages/chat/messages/first_message/first_message_row.h"
#include "ui/pages/chat/messages/first_message/message_hello_layout.h"
#include "ui/pages/chat/messages/first_message/message_hello_services.h"

#include "bloc/cubit.h"
#include "data/data/session_context.h"
#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zeph {
namespace {

class AreaStateSource final : public bloc::Cubit<AreaState> {
public:
    AreaStateSource()
        : Cubit(AreaState::initial(QStringLiteral("a1"), 1))
    {
        AreaState s = state();
        Channel home;
        home.id = QStringLiteral("home");
        home.tag = ChannelTag::homePage;
        home.channelType = ChannelTypeDetail::textChannel;
        Channel other = home;
        other.id = QStringLiteral("c1");
        other.tag = ChannelTag::common;
        s.channelList = {home, other};
        s.groupList = {ChannelGroup{QStringLiteral("g0"), QString(), true, {QStringLiteral("home"), QStringLiteral("c1")}}};
        s.selectedTextChannelId = QStringLiteral("home");
        emitState(std::move(s));
    }
    void select(const QString &channelId)
    {
        AreaState s = state();
        s.selectedTextChannelId = channelId;
        emitState(std::move(s));
    }
    void setKeys(QStringList keys)
    {
        AreaState s = state();
        s.privilegeKeys = std::move(keys);
        emitState(std::move(s));
    }
};

class RecordingToasts final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { texts.append(request.message); }
    QStringList texts;
};

Message marker(const QString &areaId)
{
    FirstMessage first;
    first.id = QStringLiteral("first-x");
    first.areaId = areaId;
    return Message(first);
}

Message helloRowText(const QString &id, MessageStatus state = MessageStatus::success)
{
    TextMessage m;
    m.id = id;
    m.state = state;
    return Message(m);
}

/// Records the areas its window was asked to invite to, under the window's name.
class RecordingPresenter final : public InvitationPresenter {
public:
    RecordingPresenter(QStringList &shown, QString window)
        : m_shown(shown)
        , m_window(std::move(window))
    {
    }
    void showInvitation(QWidget *, const AreaDetail &, const ChannelInviteDetail &detail) override
    {
        m_shown.append(m_window + QLatin1Char(':') + detail.areaId);
    }

private:
    QStringList &m_shown;
    QString m_window;
};

class MessageHelloTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ToastService::resetForTest();
        ToastService::setPresenter(&toasts);
        ToastService::setAppStarted(true);
        services.area = &area;
    }
    void TearDown() override
    {
        ToastService::resetForTest();
        AreaGridListBasic::showCreateChannelDialog() = {};
    }
    AreaStateSource area;
    MessageHelloServices services;
    RecordingToasts toasts;
};

TEST_F(MessageHelloTest, OnlyTheHomePageChannelOfAnAreaShowsTheBlock)
{
    constexpr int kShown = 489 + 28;
    EXPECT_EQ(FirstMessageRow::heightFor(marker(QStringLiteral("a1")), services), kShown);
    FirstMessageRow row(services, marker(QStringLiteral("a1")));
    ASSERT_NE(row.hello(), nullptr);
    EXPECT_EQ(row.height(), kShown);
    EXPECT_EQ(row.hello()->layoutView()->height(), 489);

    EXPECT_EQ(FirstMessageRow::heightFor(marker(QString()), services), 0) << "a direct chat";
    EXPECT_EQ(FirstMessageRow(services, marker(QString())).height(), 0);
    EXPECT_EQ(FirstMessageRow::heightFor(marker(QStringLiteral("a1")), MessageHelloServices{}), 0) << "no area holder";
    area.select(QStringLiteral("c1"));
    EXPECT_EQ(FirstMessageRow::heightFor(marker(QStringLiteral("a1")), services), 0) << "another channel";
    FirstMessageRow other(services, marker(QStringLiteral("a1")));
    EXPECT_EQ(other.hello(), nullptr);
    EXPECT_EQ(other.height(), 0);
}

TEST_F(MessageHelloTest, TheBorderNeedsTwoShownMessagesBesidesTheMarker)
{
    struct Case {
        const char *name;
        QList<Message> messages;
        bool border;
    };
    const Message first = marker(QStringLiteral("a1"));
    const QList<Case> cases{
        {"only the marker", {first}, false},
        {"the marker and one message", {first, helloRowText("a")}, false},
        {"two messages", {first, helloRowText("a"), helloRowText("b")}, true},
        {"one of two recalled", {first, helloRowText("a"), helloRowText("b", MessageStatus::recall)}, false},
        {"two of three shown", {first, helloRowText("a", MessageStatus::recall), helloRowText("b"), helloRowText("c")}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MessageHelloLayout::borderFor(c.messages), c.border) << c.name;
    }
}

TEST_F(MessageHelloTest, TheChatBotCardWaitsForItsChargeOrSwitchesTheComposer)
{
    qint64 available = 0;
    int switches = 0;
    services.nowMs = [] { return qint64(1'000'000); };
    services.chatBotAvailableAt = [&available] { return available; };
    services.enterChatBotMode = [&switches] {
        ++switches;
        return true;
    };
    MessageHelloLayout layout(services, marker(QStringLiteral("a1")));
    auto *button = layout.card(MessageHelloCardType::chatBot)->button();

    available = 1'000'000 + 12'700;
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(toasts.texts, QStringList{QStringLiteral("Chat Bot正在充能中，请等12秒后再来使用")});
    EXPECT_EQ(switches, 0) << "the composer's mode stays";

    available = 1'000'000 + 900; // less than a whole second left
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(toasts.texts.size(), 1);
}

TEST_F(MessageHelloTest, TheChatBotCardTalksThroughThePagesComposerOrSaysWhyNot)
{
    // The composer is the one the page handed its rows, never another holder in the window.
    QWidget page;
    auto *other = new SenderBloc(SessionContext::application(), &page);
    const Message first = marker(QStringLiteral("a1"));
    {
        MessageHelloLayout layout(MessageHelloServices::of({}, nullptr, first), first);
        QTest::mouseClick(layout.card(MessageHelloCardType::chatBot)->button(), Qt::LeftButton);
        EXPECT_EQ(toasts.texts, QStringList{QStringLiteral("Chat Bot暂未开放")}) << "a page without a composer";
    }
    MessageRowHolders holders;
    auto *composer = new SenderBloc(SessionContext::application(), &page);
    holders.sender = composer;
    MessageHelloLayout layout(MessageHelloServices::of(holders, nullptr, first), first);
    QTest::mouseClick(layout.card(MessageHelloCardType::chatBot)->button(), Qt::LeftButton);
    EXPECT_EQ(composer->state().mode, SenderMode::chat);
    EXPECT_EQ(other->state().mode, SenderMode::text);
    EXPECT_EQ(toasts.texts.size(), 1);
}

TEST_F(MessageHelloTest, TheCreateCardActsOnlyWithThePrivilegeAndShakesALockedPage)
{
    QStringList opened;
    AreaGridListBasic::showCreateChannelDialog() = [&opened](const QString &areaId, const QString &groupId) {
        opened.append(areaId + "/" + groupId);
    };
    NavBloc nav(SessionContext::application());
    services.nav = &nav;
    MessageHelloLayout layout(services, marker(QStringLiteral("a1")));
    auto *button = layout.card(MessageHelloCardType::create)->button();
    EXPECT_TRUE(button->isUnavailable());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());

    area.setKeys({QStringLiteral("MANAGE_CHANNEL")});
    EXPECT_FALSE(button->isUnavailable()) << "the card comes alive with the privilege";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("a1/g0")});

    nav.add(NavChangeLock{true});
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1) << "a locked page opens nothing";
    EXPECT_EQ(nav.state().lockResult, QStringLiteral("注意！你尚未保存更改！"));
}

// Two windows' trees alive: the invite card opens through the presenter of the tree its page
// handed the rows, not through whichever window is live.
TEST_F(MessageHelloTest, TheInviteCardOpensThroughThePresenterOfItsPagesTree)
{
    QStringList shown;
    user_widgets_test::FakeImageSource images;
    const auto window = [&shown, &images](const QString &name) {
        MainHolderSlots holderSlots;
        ChannelInvitationMainHolder::install(holderSlots, images, [&shown, name](MainBlocsProvider *, ChannelInvitationBloc &) {
            return std::make_unique<RecordingPresenter>(shown, name);
        });
        return std::make_unique<MainBlocsProvider>(SessionContext::application(), holderSlots, QString());
    };
    const auto mine = window(QStringLiteral("mine"));
    const auto other = window(QStringLiteral("other"));
    MessageRowHolders holders;
    holders.tree = mine.get();
    MessageHelloServices hello = MessageHelloServices::of(holders, nullptr, marker(QStringLiteral("a1")));
    hello.area = &area;
    MessageHelloLayout layout(hello, marker(QStringLiteral("a1")));
    QTest::mouseClick(layout.card(MessageHelloCardType::invite)->button(), Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{QStringLiteral("mine:a1")});
    EXPECT_TRUE(toasts.texts.isEmpty());
}

TEST_F(MessageHelloTest, TheCreateAndInviteCardsSaySoWhileTheirDialogsAreNotInstalled)
{
    area.setKeys({QStringLiteral("MANAGE_CHANNEL")});
    MessageHelloLayout layout(services, marker(QStringLiteral("a1")));
    QTest::mouseClick(layout.card(MessageHelloCardType::create)->button(), Qt::LeftButton);
    QTest::mouseClick(layout.card(MessageHelloCardType::invite)->button(), Qt::LeftButton);
    EXPECT_EQ(toasts.texts, (QStringList{QStringLiteral("创建频道暂未开放"), QStringLiteral("邀请其他人暂未开放")}));
}

} // namespace
} // namespace zeph
