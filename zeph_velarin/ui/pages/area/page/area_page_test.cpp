#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "ui/pages/area/page/recording_area_chat_driver.h"
#include "ui/pages/area/page/area_chatting_list_header.h"
#include "ui/pages/area/page/area_chatting_page_wrapper.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/cubit/member_panel/member_panel_flag.h"
#include "ui/pages/area/page/area_detail_pages.h"
#include "ui/pages/area/page/area_header.h"
#include "ui/pages/area/page/area_page_not_yet.h"
#include "ui/pages/area/page/shake_send_bar.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/last_voice_channel_provider.h"
#include "data/data/channel_data_provider.h"
#include "timing/durations.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "support/async_test.h"
#include "uikit/boxed_rows/boxed_text_with_icon_back.h"

#include <QVBoxLayout>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zeph {
namespace {

// A holder that records what the cache asks of it.
class RecordingHolder final : public CachedAreaBloc {
public:
    explicit RecordingHolder(QString id)
        : id(std::move(id))
    {
    }
    QString areaId() const override { return id; }
    void unregisterEvents() override {}
    void closeTimers() override {}
    void closeHolder() override { closed = true; }
    bool isHolderClosed() const override { return closed; }
    void initHolder() override { calls << QStringLiteral("init"); }
    void setTimersOpen(bool open) override { timersOpen = open; }
    void rejoinTextChannel(const QString &channelId) override { calls << QStringLiteral("rejoin ") + channelId; }
    void refreshOnReentry() override { calls << QStringLiteral("refresh"); }
    void joinTextChannel(const QString &channelId) override { calls << QStringLiteral("join ") + channelId; }
    QString id;
    QStringList calls;
    bool timersOpen = false;
    bool closed = false;
};

class RecordingMembers final : public CachedAreaMembersBloc {
public:
    explicit RecordingMembers(QString id)
        : id(std::move(id))
    {
    }
    QString areaId() const override { return id; }
    void closeHolder() override { closed = true; }
    void start() override { started = true; }
    QString id;
    bool closed = false;
    bool started = false;
};

class AreaCacheActivation : public ::testing::Test {
protected:
    void SetUp() override
    {
        cache.resetForTest();
        LastVoiceChannelProvider::resetForTest();
        LastTextChannelProvider::clear();
        cache.useSession(SessionContext::application()); // its holders are replaced by these:
        cache.setAreaFactory([this](const QString &id) {
            auto holder = std::make_shared<RecordingHolder>(id);
            built[id] = holder;
            return holder;
        });
        cache.setMembersFactory([](const QString &id) { return std::make_shared<RecordingMembers>(id); });
    }
    void TearDown() override { cache.resetForTest(); }
    AreaBlocCache &cache = AreaBlocCache::instance();
    QHash<QString, std::shared_ptr<RecordingHolder>> built;
};

TEST_F(AreaCacheActivation, EnteringAThenBThenASwitchesActiveHoldersAndRejoinsText)
{
    LastTextChannelProvider::setTextChannelCache(QStringLiteral("A"), QStringLiteral("t1"));
    auto [a, membersA] = cache.activateMainAreaBloc(QStringLiteral("A"));
    EXPECT_EQ(built["A"]->calls, (QStringList{"init", "join t1"}));
    EXPECT_TRUE(built["A"]->timersOpen);
    auto [b, membersB] = cache.activateMainAreaBloc(QStringLiteral("B"));
    EXPECT_FALSE(built["A"]->timersOpen);
    EXPECT_TRUE(built["B"]->timersOpen);
    EXPECT_TRUE(std::static_pointer_cast<RecordingMembers>(membersA)->closed);
    EXPECT_NE(membersA, membersB);

    built["A"]->calls.clear();
    auto [again, membersAgain] = cache.activateMainAreaBloc(QStringLiteral("A"));
    EXPECT_EQ(again, a);
    EXPECT_EQ(built["A"]->calls, (QStringList{"rejoin t1", "refresh", "join t1"}));
    EXPECT_TRUE(built["A"]->timersOpen);
    EXPECT_FALSE(built["B"]->timersOpen);
    EXPECT_EQ(cache.mainAreaBloc(), a);
    EXPECT_EQ(cache.getAreaBlocCacheWithAreaId(QStringLiteral("B")), b);

    // The same area again keeps its member holder.
    auto [same, membersSame] = cache.activateMainAreaBloc(QStringLiteral("A"));
    EXPECT_EQ(membersSame, membersAgain);
    EXPECT_FALSE(std::static_pointer_cast<RecordingMembers>(membersSame)->closed);
}

TEST_F(AreaCacheActivation, RememberedVoiceChannelIsRejoinedAfterTheDelayAndForgotten)
{
    timing::ScopedTimeScale scale(0.01);
    LastVoiceChannelProvider::setVoiceChannelCache(QStringLiteral("A"), QStringLiteral("v1"));
    QSignalSpy joins(&ChannelDataProvider::instance(), &ChannelDataProvider::triggerJoinChannelStream);
    cache.activateMainAreaBloc(QStringLiteral("A"));
    EXPECT_TRUE(LastVoiceChannelProvider::lastVoiceChannelId(QStringLiteral("A")).isEmpty());
    EXPECT_EQ(joins.count(), 0);
    ASSERT_TRUE(joins.wait(2000));
}

TEST_F(AreaCacheActivation, MixerHolderStaysActiveBesideTheShownArea)
{
    cache.activateMixerAreaBloc(QStringLiteral("V"));
    EXPECT_EQ(built["V"]->calls, QStringList{"init"});
    cache.activateMainAreaBloc(QStringLiteral("A"));
    EXPECT_TRUE(built["A"]->timersOpen);
}

TEST(AreaChatColumn, ShakeRunsOncePerNewNonZeroStamp)
{
    RecordingAreaChatDriver driver;
    ShakeSendBar bar(new QWidget, driver);
    driver.setShakeStamp(10);
    driver.setShakeStamp(10);
    driver.setShakeStamp(0);
    driver.setShakeStamp(11);
    EXPECT_EQ(bar.shakes(), 2);
}

TEST(AreaPageViews, ChatHeaderShowsHomeWithoutChannel)
{
    AreaChattingListHeader none(std::nullopt);
    EXPECT_EQ(none.title(), QStringLiteral("主页"));
    EXPECT_FALSE(none.hasInvitation());
    Channel channel;
    channel.id = QStringLiteral("c");
    channel.name = QStringLiteral("闲聊");
    channel.channelType = ChannelTypeDetail::textChannel;
    AreaChattingListHeader some(channel);
    EXPECT_EQ(some.title(), QStringLiteral("闲聊"));
    EXPECT_TRUE(some.hasInvitation());
}

TEST(AreaPageViews, HeaderShowsNameAndCode)
{
    AreaHeader loading{QString(), QString()};
    EXPECT_TRUE(loading.nameText().isEmpty());
    AreaHeader loaded(QStringLiteral("ABC123"), QStringLiteral("测试区域"));
    EXPECT_EQ(loaded.nameText(), QStringLiteral("测试区域"));
    EXPECT_EQ(loaded.codeText(), QStringLiteral("ID: ABC123"));
}

TEST(AreaPageViews, SubPageForRoute)
{
    EXPECT_EQ(AreaDetailPages::initialPage(QStringLiteral("/area/detail?areaId=1")), 0);
    EXPECT_EQ(AreaDetailPages::initialPage(QStringLiteral("/area/setting")), 1);
    EXPECT_EQ(AreaDetailPages::initialPage(QStringLiteral("/area/channel/setting?a=1")), 2);
    EXPECT_EQ(AreaDetailPages::initialPage(QStringLiteral("/area")), 0);
}

TEST(AreaPageViews, SettingsRouteWithoutItsPageSaysNotYetAndLeadsBack)
{
    NavBloc nav(SessionContext::application(), nullptr, NavBloc::Dependencies{.trackAreaActive = [](const QString &, const QString &) {}});
    nav.add(NavChanged{QStringLiteral("/area/detail?areaId=7")});
    ASSERT_TRUE(test_support::waitFor([&] { return nav.state().isAreaDetail(); }));
    QWidget window;
    window.resize(800, 600);
    auto *column = new QVBoxLayout(&window);
    auto *pages = new AreaDetailPages(nav, [] {
        auto *detail = new QWidget;
        detail->setObjectName(QStringLiteral("detail"));
        return detail;
    });
    column->addWidget(pages);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Case {
        QString route;
        QString title;
        bool byKey;
    };
    const Case cases[] = {
        {QStringLiteral("/area/setting?areaId=7"), QStringLiteral("域设置"), true},
        {QStringLiteral("/area/channel/setting?areaId=7&&channelId=c1"), QStringLiteral("编辑频道"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route.toStdString());
        nav.add(NavChanged{c.route});
        AreaPageNotYet *page = nullptr;
        ASSERT_TRUE(test_support::waitFor([&] {
            page = qobject_cast<AreaPageNotYet *>(pages->shownContent());
            return page != nullptr && page->isVisible();
        }));
        EXPECT_EQ(page->title(), c.title);
        if (c.byKey) {
            ASSERT_TRUE(test_support::waitFor([&] { return page->hasFocus(); }));
            QTest::keyClick(page, Qt::Key_Escape);
        } else {
            auto *back = page->findChild<ui::BoxedTextWithIconBack *>();
            ASSERT_NE(back, nullptr);
            ASSERT_TRUE(back->isVisible());
            QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
        }
        ASSERT_TRUE(test_support::waitFor([&] { return nav.state().route == QStringLiteral("/area/detail?areaId=7"); }));
        ASSERT_TRUE(test_support::waitFor([&] {
            return pages->shownContent() && pages->shownContent()->objectName() == QStringLiteral("detail");
        }));
    }
    nav.close();
}

class ShownFlag final : public MemberPanelFlag {
public:
    bool shown() const override { return value; }
    void setShown(bool shown) override
    {
        value = shown;
        Q_EMIT shownChanged(shown);
    }
    bool value = true;
};

// The voice detail spans the area page's whole width: the member panel and its divider move
// down with the chat column, or the detail's cards lie over the member list.
TEST(AreaChattingFrame, TheMemberPanelMovesDownWithTheChatWhileTheVoiceDetailShows)
{
    AreaBloc bloc(SessionContext::application(), QStringLiteral("20001"), 1);
    ShownFlag flag;
    AreaChattingPageWrapper frame(bloc, new QWidget);
    frame.resize(1000, 700);
    auto *panel = new QWidget;
    frame.setMemberPanel(panel, &flag);
    for (const bool detail : {true, false}) {
        SCOPED_TRACE(detail);
        frame.setVoiceDetailShown(detail); // hidden: no slide
        const int top = detail ? 309 : 0;
        EXPECT_EQ(frame.topInset(), top);
        EXPECT_EQ(panel->geometry(), QRect(760, top + 21, 240, 700 - top - 21));
        EXPECT_EQ(frame.divider()->geometry(), QRect(759, top, 1, 700 - top));
    }
}

} // namespace
} // namespace zeph

