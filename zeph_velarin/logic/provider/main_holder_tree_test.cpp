#include "logic/provider/main_blocs_provider.h"

#include "data/data/provider_test_support.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/area_cache/cached_area_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "logic/provider/chat_bloc_provider.h"
#include "logic/provider/main_holder_fakes.h"

#include <QLabel>

using namespace zeph;
using namespace zeph::test_fakes;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

class MainHolderTreeTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        NavService::instance().resetForTest();
        NavService::instance().installHooks();
        m_log = fillFakes(m_slots);
    }
    void TearDown() override
    {
        AreaBlocCache::instance().setAreaMembersBloc(nullptr);
        NavService::instance().resetForTest();
        ProviderTest::TearDown();
    }
    static QStringList eagerOrder()
    {
        QStringList names;
        for (const MainHolderRowInfo &info : mainHolderRows()) {
            if (!info.lazy) {
                names.append(QString::fromLatin1(info.name));
            }
        }
        names.append(QStringLiteral("MyAreasBloc")); // read by the first listener
        return names;
    }
    MainHolderSlots m_slots;
    std::shared_ptr<HolderLog> m_log;
    timing::ScopedTimeScale m_scale{0.01};
};

TEST_F(MainHolderTreeTest, EagerHoldersInTableOrderStartedOnceLazyOnesOnFirstRead)
{
    MainBlocsProvider provider(SessionContext::application(), m_slots, "");
    EXPECT_EQ(provider.createdHolders(), eagerOrder());
    ASSERT_EQ(provider.createdHolders().size(), 27);
    EXPECT_EQ(m_log->entries.first(), "create:ChannelInvitationBloc");
    EXPECT_EQ(m_log->entries[1], "start:ChannelInvitationBloc");
    EXPECT_EQ(m_log->entries.filter("start:").size(), 22) << "every supplied eager holder started once";
    EXPECT_FALSE(m_log->entries.contains("create:MentionBloc"));

    // Built-in start events: navigation on discovery, the guide loading, the joined areas fetched.
    EXPECT_EQ(provider.navBloc().state().route, "/discovery");
    ASSERT_TRUE(waitFor([&] { return provider.onBoardCubit().state().discoverStep == 1; }));
    ASSERT_TRUE(waitFor([&] { return provider.myAreasBloc().state().subscribedAreaList.size() == 12; }));

    for (MainHolderRow lazy : {MainHolderRow::areaJoinChannel, MainHolderRow::myAreasCode, MainHolderRow::channelSetting,
                               MainHolderRow::mention}) {
        const QString name = QString::fromLatin1(mainHolderRow(lazy).name);
        MainHolder *first = provider.holder(lazy);
        ASSERT_NE(first, nullptr) << name.toStdString();
        EXPECT_EQ(provider.holder(lazy), first);
        EXPECT_EQ(m_log->entries.filter("start:" + name).size(), 1) << name.toStdString();
        EXPECT_EQ(provider.createdHolders().last(), name);
    }
    EXPECT_EQ(provider.holder(MainHolderRow::nav), nullptr) << "built-in rows are not slots";
}

TEST_F(MainHolderTreeTest, AnEmptySlotStaysEmptyAndTheTreeStillRuns)
{
    MainBlocsProvider provider(SessionContext::application(), MainHolderSlots(), "20002");
    EXPECT_EQ(provider.createdHolders(),
              QStringList({"NavBloc", "InternetCubit", "OnBoardCubit", "AppFocusCubit", "MyAreasBloc"}));
    EXPECT_EQ(provider.holder(MainHolderRow::mixer), nullptr);
    EXPECT_EQ(provider.holder(MainHolderRow::mention), nullptr);
    EXPECT_EQ(provider.navBloc().state().route, "/area/detail?areaId=20002");
}

TEST_F(MainHolderTreeTest, EverythingClosesWithTheRouteAndTheNextSignInGetsFreshHolders)
{
    QPointer<MyAreasBloc> firstAreas;
    QPointer<MainHolder> firstMixer;
    {
        MainBlocsProvider provider(SessionContext::application(), m_slots, "");
        firstAreas = &provider.myAreasBloc();
        firstMixer = provider.holder(MainHolderRow::mixer);
        (void)provider.holder(MainHolderRow::mention);
    }
    EXPECT_TRUE(firstAreas.isNull());
    EXPECT_TRUE(firstMixer.isNull());
    const QStringList closes = m_log->entries.filter("close:");
    EXPECT_EQ(closes.size(), 23);
    EXPECT_EQ(closes.first(), "close:DisturbCubit") << "closed in reverse creation order";
    EXPECT_EQ(closes.last(), "close:ChannelInvitationBloc");

    m_log->entries.clear();
    MainBlocsProvider next(SessionContext::application(), m_slots, "");
    EXPECT_NE(&next.myAreasBloc(), firstAreas.data());
    EXPECT_EQ(m_log->entries.filter("create:").size(), 22);
    EXPECT_FALSE(m_log->entries.contains("create:MentionBloc"));
}

TEST_F(MainHolderTreeTest, AnEnteredAreaOpensItsPage)
{
    MainBlocsProvider provider(SessionContext::application(), m_slots, "");
    ASSERT_TRUE(waitFor([&] { return provider.myAreasBloc().state().subscribedAreaList.size() == 12; }));
    provider.myAreasBloc().add(MyAreasEnterAndJoinArea{"20003"});
    ASSERT_TRUE(waitFor([&] { return provider.navBloc().state().route == "/area/detail?areaId=20003"; }));
    provider.navBloc().add(NavChanged{"/discovery"});
    provider.myAreasBloc().add(MyAreasEnterAndJoinArea{"20003"});
    EXPECT_TRUE(waitFor([&] { return provider.navBloc().state().route == "/area/detail?areaId=20003"; }))
        << "the same area entered again opens it again";
    provider.myAreasBloc().add(MyAreasClearEnterId{});
    ASSERT_TRUE(waitFor([&] { return !provider.myAreasBloc().isBusy() && !provider.navBloc().isBusy(); }));
    EXPECT_EQ(provider.navBloc().state().route, "/area/detail?areaId=20003");
}

TEST_F(MainHolderTreeTest, VoiceListenerTable)
{
    struct Case {
        const char *name;
        QString route;
        MixerView from;
        MixerView to;
        bool noMorePrompt;
        QString routeAfter; // "" keeps the route
        QStringList calls;
    };
    const MixerView none{};
    const MixerView inVoice{"v1", "20001", false};
    const MixerView inVoiceShown{"v1", "20001", true};
    const Case cases[] = {
        {"joining voice on an area page", "/area/detail?areaId=20001", none, inVoice, false, "",
         {"detail.switchChannel(v1,20001)", "accompaniment.stopLoopback", "mixer.showDetail(1,1)"}},
        {"joining voice elsewhere", "/discovery", none, inVoice, false, "",
         {"detail.switchChannel(v1,20001)", "accompaniment.stopLoopback"}},
        {"leaving voice", "/discovery", inVoice, none, false, "",
         {"detail.switchChannel(,)", "accompaniment.stopLoopback", "detail.prompt(0)"}},
        {"detail shown away from the area", "/discovery", inVoice, inVoiceShown, false, "/area/detail?areaId=20001",
         {"detail.prompt(0)", "detail.toggle(1)"}},
        {"detail hidden", "/area/detail?areaId=20001", inVoiceShown, inVoice, false, "", {"detail.toggle(0)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainBlocsProvider provider(SessionContext::application(), m_slots, "");
        auto *mixer = dynamic_cast<FakeMixer *>(provider.holder(MainHolderRow::mixer));
        auto *detail = dynamic_cast<FakeVoiceDetail *>(provider.holder(MainHolderRow::voiceChannelDetail));
        ASSERT_TRUE(mixer && detail);
        detail->noMore = c.noMorePrompt;
        mixer->current = c.from;
        provider.navBloc().add(NavChanged{c.route});
        ASSERT_TRUE(waitFor([&] { return provider.navBloc().state().route == c.route && !provider.navBloc().isBusy(); }));
        mixer->set(c.from);
        m_log->calls.clear();
        mixer->set(c.to);
        EXPECT_EQ(m_log->calls.join('|').toStdString(), c.calls.join('|').toStdString());
        if (!c.routeAfter.isEmpty()) {
            EXPECT_TRUE(waitFor([&] { return provider.navBloc().state().route == c.routeAfter; }));
        }
    }
}

TEST_F(MainHolderTreeTest, LeavingAnAreaPageHidesTheVoiceDetailAndMayPrompt)
{
    for (bool noMore : {false, true}) {
        MainBlocsProvider provider(SessionContext::application(), m_slots, "20001");
        auto *mixer = dynamic_cast<FakeMixer *>(provider.holder(MainHolderRow::mixer));
        auto *detail = dynamic_cast<FakeVoiceDetail *>(provider.holder(MainHolderRow::voiceChannelDetail));
        detail->noMore = noMore;
        mixer->current = MixerView{"v1", "20001", true};
        m_log->calls.clear();
        provider.navBloc().add(NavChanged{"/area/setting?areaId=20001"});
        provider.navBloc().add(NavChanged{"/chat"}); // from a non-detail route: nothing
        QStringList expected{"mixer.showDetail(0,0)"};
        if (!noMore) {
            expected.append("detail.prompt(1)");
        }
        EXPECT_EQ(m_log->calls.join('|').toStdString(), expected.join('|').toStdString()) << noMore;
    }
}

class RecordingMembers final : public CachedAreaMembersBloc {
public:
    QString area;
    int refetches = 0;
    QString areaId() const override { return area; }
    void closeHolder() override {}
    void fetchMembersAgain() override { ++refetches; }
};

TEST_F(MainHolderTreeTest, AChangedMemberLevelRefetchesThatAreasMemberList)
{
    MainBlocsProvider provider(SessionContext::application(), m_slots, "");
    auto *level = dynamic_cast<FakeMemberLevel *>(provider.holder(MainHolderRow::areaChangeMemberLevel));
    auto members = std::make_shared<RecordingMembers>();
    members->area = "20001";
    AreaBlocCache::instance().setAreaMembersBloc(members);
    level->set({"", "10002", "20001"});              // target chosen: no identity change
    level->set({"admin", "10002", "20001"});         // level changed
    level->set({"admin", "10003", "20001"});         // another target
    level->set({"member", "10003", "20002"});        // another area
    level->set({"owner", "10003", "20002"});         // changed, but the cached list is another area's
    EXPECT_EQ(members->refetches, 1);
}

TEST_F(MainHolderTreeTest, ChatAndSmsProvidersMakeTheirHolders)
{
    ChatBlocProvider area(ChatBlocProvider::areaTag("20001"), m_slots.chatHolders, new QLabel);
    EXPECT_EQ(area.key(), "area-text-area-20001");
    EXPECT_EQ(m_log->entries, QStringList({"create:ChattingBloc:area-text-area-20001", "create:SenderBloc",
                                           "create:RichEditorBloc:area-text-area-20001", "start:ChattingBloc:area-text-area-20001",
                                           "start:SenderBloc", "start:RichEditorBloc:area-text-area-20001"}));
    auto *inner = new QLabel;
    SmsBlocProvider sms(m_slots.sms, inner);
    EXPECT_FALSE(m_log->entries.contains("create:SmsBloc")) << "lazy";
    EXPECT_EQ(SmsBlocProvider::of(inner), &sms);
    EXPECT_NE(sms.smsBloc(), nullptr);
    EXPECT_EQ(sms.smsBloc(), sms.smsBloc());
    EXPECT_EQ(m_log->entries.filter("start:SmsBloc").size(), 1);
}

} // namespace
