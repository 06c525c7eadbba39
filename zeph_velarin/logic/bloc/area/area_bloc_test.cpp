#include "logic/bloc/area/area_bloc.h"

#include "data/data/provider_test_support.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "app_api/app_urls.h"
#include "data/sdk/im/sdk_init.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "data/sdk/websocket/websocket_service.h"
#include "data/socket/st_area_channel_setting_changed.h"
#include "data/socket/st_area_payloads.h"
#include "data/socket/st_voice_channel_payloads.h"
#include "logic/bloc/area/remote_volume_sink.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "data/sdk/rtc/rtc_service.h"
#include "rtc_standin/test_control.h"
#include "rtc_standin/trtc_sdk.h"

#include "fake_service/socket_behaviour.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::processEventsFor;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

class RecordingVolumeSink final : public RemoteVolumeSink {
public:
    void setRemoteVolume(const QString &uid, double volume) override { calls.append({uid, volume}); }
    QList<std::pair<QString, double>> calls;
};

class AreaBlocTest : public ProviderTest {
protected:
    void TearDown() override
    {
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }

    std::unique_ptr<AreaBloc> started(const QString &area = QStringLiteral("20001"))
    {
        auto bloc = std::make_unique<AreaBloc>(SessionContext::application(), area, 1);
        bloc->add(AreaInit{});
        EXPECT_TRUE(waitFor([&] { return !bloc->state().channelList.isEmpty() && !bloc->state().privilegeKeys.isEmpty(); }));
        return bloc;
    }
    [[nodiscard]] Json &data() { return m_service.data(); }
    static void push(const std::shared_ptr<SocketPackageObject> &payload)
    {
        Q_EMIT ImRepository::instance().streams().areaEvent(payload);
    }

    timing::ScopedTimeScale m_scale{0.01};
};

TEST_F(AreaBlocTest, InitLoadsTheListAndDetailsJoinsTheHomePageAndRepeatsTheUnreadRound)
{
    auto bloc = started();
    const AreaState &state = bloc->state();
    ASSERT_EQ(state.groupList.size(), 3);
    EXPECT_EQ(state.groupList[0].children, QStringList({"c1", "c2", "home"}));
    EXPECT_EQ(state.groupList[2].name, "活动");
    EXPECT_EQ(state.privilegeKeys.size(), 13);
    EXPECT_EQ(state.level, 16);
    ASSERT_TRUE(waitFor([&] { return bloc->state().selectedTextChannelId == "home"; }));
    EXPECT_TRUE(bloc->state().isSelectingHomeChannel());
    EXPECT_TRUE(waitFor([] { return LastTextChannelProvider::lastTextChannelId("20001") == "home"; }));
    ASSERT_TRUE(waitFor([&] { return bloc->state().disableTextSelector.size() == 2 && bloc->state().disableVoiceSelector.size() == 2; }));
    EXPECT_EQ(bloc->state().disableTextSelector[0], (ui::SliderValue{"10分钟", 600, "t10"}));
    EXPECT_TRUE(bloc->isActive());
    // The 3 s channel info refetch after the join, shortened.
    EXPECT_TRUE(waitFor([&] { return requestsTo("/channel/v1/info").size() >= 2; }));

    // Unread counts carry over a reload by id; a message from the user zeroes its channel.
    bloc->add(UpdateMessageUnread{"c1", true});
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    EXPECT_EQ(bloc->state().channelUnread("c1"), 0);
    bloc->add(AreaUpdatedChannelListWithMentionList{{ChannelMentionCount{"20001", "c2", 4}, ChannelMentionCount{"20001", "gone", 1}}});
    EXPECT_EQ(bloc->state().getChannelById("c2")->unreadMentionCount, 4);
    EXPECT_EQ(bloc->state().channelMentionUnreadCountMap.value("gone"), 1);
    bloc->close();
}

TEST_F(AreaBlocTest, AnAdminGetsLevelFourWithMuteAndMoveKeysAndAGuestNone)
{
    for (const auto &[uid, level, keys] : {std::tuple{"10003", 4, 4}, std::tuple{"10002", 2, 0}}) {
        AuthDataProvider::instance().setup(uid, QString("sig-") + uid);
        AreaBloc bloc(SessionContext::application(), "20001", 1);
        bloc.add(AreaDetailsChanged{*runTask(AreaDataDetailProvider::instance().fetchAreaDetailInfo("20001"))});
        EXPECT_EQ(bloc.state().level, level) << uid;
        EXPECT_EQ(bloc.state().privilegeKeys.size(), keys) << uid;
        EXPECT_EQ(bloc.state().canBannedPost(), keys > 0) << uid;
        EXPECT_FALSE(bloc.state().canManageChannel()) << uid;
        bloc.close();
    }
}

TEST_F(AreaBlocTest, ARefusedTextJoinRestoresTheSelectionAndForgetsTheLastChannel)
{
    auto bloc = started();
    ASSERT_TRUE(waitFor([&] { return bloc->state().selectedTextChannelId == "home"; }));
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); })); // the start-up's other home-page joins finish first
    data()["channelPasswords"]["c2"] = "secret";
    QStringList selections;
    QObject::connect(bloc.get(), &bloc::BlocBase::stateChanged, &m_context,
                     [&] { selections.append(bloc->state().selectedTextChannelId); });
    bloc->add(AreaJoinChannel{"c2", false, true, true});
    ASSERT_TRUE(waitFor([&] { return selections.contains("c2") && bloc->state().selectedTextChannelId == "home"; }));
    EXPECT_EQ(LastTextChannelProvider::lastTextChannelId("20001"), "");

    // The same channel twice publishes twice: the stamp changes.
    const qint64 before = bloc->state().timestamp;
    bloc->add(AreaJoinChannel{"c1", false, true, true});
    ASSERT_TRUE(waitFor([&] { return bloc->state().selectedTextChannelId == "c1" && !bloc->isBusy(); }));
    EXPECT_NE(bloc->state().timestamp, before);
    bloc->close();
}

TEST_F(AreaBlocTest, AJoinAnsweredAfterANewerChoiceLeavesTheNewerChannelSelectedAndRecorded)
{
    // "c1" is chosen and its join held at the service; "c2" is chosen and joined; then c1's
    // answer comes, joined or refused: the area stays on c2 either way.
    bool c1Joins = true;
    std::function<void()> answerC1;
    m_service.route("PATCH", "/client/v1/area/v1/channel/v1/enter", [&](const fake_service::RecordedRequest &r) {
        const bool c1 = r.query.queryItemValue("channel") == "c1";
        fake_service::Reply reply = fake_service::Reply::json(fake_service::envelope(!c1 || c1Joins, !c1 || c1Joins));
        if (c1) {
            reply.hold = [&answerC1](std::function<void()> answer) { answerC1 = std::move(answer); };
        }
        return reply;
    });
    for (const bool joins : {true, false}) {
        SCOPED_TRACE(joins ? "c1 joined late" : "c1 refused late");
        c1Joins = joins;
        answerC1 = nullptr;
        auto bloc = started();
        ASSERT_TRUE(waitFor([&] { return bloc->state().selectedTextChannelId == "home" && !bloc->isBusy(); }));
        bloc->add(AreaJoinChannel{"c1", false, true, true});
        ASSERT_TRUE(waitFor([&] { return bool(answerC1); }));
        bloc->add(AreaJoinChannel{"c2", false, true, true});
        ASSERT_TRUE(waitFor([] { return LastTextChannelProvider::lastTextChannelId("20001") == "c2"; }));

        answerC1();
        ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); })) << "c1's join ends";
        EXPECT_EQ(bloc->state().selectedTextChannelId, "c2");
        EXPECT_EQ(LastTextChannelProvider::lastTextChannelId("20001"), "c2");
        bloc->close();
        LastTextChannelProvider::removeTextChannelCache("20001");
    }
}

TEST_F(AreaBlocTest, AJoinBeforeTheListIsRetriedThenDroppedAndClosingStopsEveryTimer)
{
    {
        AreaBloc early(SessionContext::application(), "20001", 1);
        early.add(AreaJoinChannel{"c1", false, true, true});
        EXPECT_EQ(early.liveTimerCount(), 1);
        ASSERT_TRUE(waitFor([&] { return early.liveTimerCount() == 0; }));
        EXPECT_TRUE(requestsTo("/channel/v1/enter").isEmpty()) << "dropped after five checks";
    }
    {
        // Real retry periods here: the list must be able to arrive within the five checks even
        // on a loaded machine.
        timing::ScopedTimeScale realTime(1.0);
        AreaBloc bloc(SessionContext::application(), "20001", 1);
        bloc.add(AreaJoinChannel{"c1", false, true, true});
        bloc.add(AreaChannelListFetching{false, false});
        ASSERT_TRUE(waitFor([&] { return bloc.state().selectedTextChannelId == "c1"; }));
        bloc.close();
    }
    {
        AreaBloc closing(SessionContext::application(), "20001", 1);
        closing.add(AreaJoinChannel{"c1", false, true, true});
        closing.add(AreaVoiceForbiddenChanged{true, QDateTime::currentDateTime().addSecs(60)});
        EXPECT_EQ(closing.liveTimerCount(), 2);
        const AreaState atClose = closing.state();
        closing.close();
        EXPECT_EQ(closing.liveTimerCount(), 0);
        // No timer is left to fire: time passing is what is tested.
        processEventsFor(800ms);
        EXPECT_TRUE(closing.state() == atClose) << closing.state().toString().toStdString() << "\n" << atClose.toString().toStdString();
        EXPECT_TRUE(m_reports.isEmpty()) << "nothing is reported after close";
    }
}

TEST_F(AreaBlocTest, TheEndOfASessionClosesEveryCachedAreaHolderAndItsTimers)
{
    AreaBlocCache &cache = AreaBlocCache::instance();
    cache.resetForTest();
    std::shared_ptr<AreaBloc> first = started();
    std::shared_ptr<AreaBloc> second = std::make_shared<AreaBloc>(SessionContext::application(), QStringLiteral("20002"), 1);
    second->add(AreaVoiceForbiddenChanged{true, QDateTime::currentDateTime().addSecs(60)});
    cache.insert(first);
    cache.insert(second);
    ASSERT_EQ(cache.find("20001"), first);
    ASSERT_GT(second->liveTimerCount(), 0);

    cache.cleanAreaBlocCache();
    EXPECT_EQ(cache.size(), 0);
    for (const auto &bloc : {first, second}) {
        EXPECT_TRUE(bloc->isClosed()) << bloc->areaId().toStdString();
        EXPECT_FALSE(bloc->isActive());
        EXPECT_EQ(bloc->liveTimerCount(), 0);
    }
    cache.resetForTest();
}

TEST_F(AreaBlocTest, TheCacheBuildsAreaHoldersOnlyOnceGivenASession)
{
    AreaBlocCache &cache = AreaBlocCache::instance();
    cache.resetForTest();
    EXPECT_EQ(cache.activateMixerAreaBloc("20001"), nullptr) << "no session: nothing to build with";
    cache.useSession(SessionContext::application());
    auto *bloc = dynamic_cast<AreaBloc *>(cache.activateMixerAreaBloc("20001").get());
    ASSERT_NE(bloc, nullptr);
    EXPECT_TRUE(waitFor([&] { return !bloc->state().channelList.isEmpty(); })) << "built and started";
    cache.cleanAreaBlocCache();
    cache.resetForTest();
}

TEST_F(AreaBlocTest, DropsSendTheOrderedChannelsOfTheDestinationGroup)
{
    auto bloc = started();
    struct Case {
        const char *name;
        AreaMoveChannel move;
        QStringList sent;  // empty: nothing sent
        QStringList shown; // after the reload: text channels before voice channels
    };
    const QList<Case> cases{
        {"text on a header", {false, "c3", std::nullopt, "g1"}, {"c1", "c2", "home", "c3"}, {"c1", "c2", "home", "c3"}},
        {"voice on a header", {true, "v2", std::nullopt, "g1"}, {"c1", "c2", "home", "c3", "v2"}, {"c1", "c2", "home", "c3", "v2"}},
        {"text on a row", {false, "c2", QString("v1"), "g2"}, {"v1", "c2"}, {"c2", "v1"}},
        {"on itself", {false, "c1", QString("c1"), "g1"}, {}, {}},
        {"into the bucket", {true, "v1", QString("nope"), ""}, {"v1", "c1", "home", "c3", "v2"}, {"c1", "home", "c3", "v1", "v2"}},
    };
    for (const Case &c : cases) {
        const qsizetype sentBefore = requestsTo("/area/v2/channel/drag").size();
        bloc->add(c.move);
        if (c.sent.isEmpty()) {
            ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); })) << c.name;
            EXPECT_EQ(requestsTo("/area/v2/channel/drag").size(), sentBefore) << c.name;
            continue;
        }
        ASSERT_TRUE(waitFor([&] { return requestsTo("/area/v2/channel/drag").size() > sentBefore; })) << c.name;
        const Json body = requestsTo("/area/v2/channel/drag").last().json();
        QStringList sent;
        for (const auto &id : body["channels"]) {
            sent.append(QString::fromStdString(id.get<std::string>()));
        }
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_EQ(body["area"], "20001");
        // The server keeps the order, so the reload shows it.
        const QString group = c.move.groupId.isEmpty() ? QStringLiteral("g1") : c.move.groupId;
        ASSERT_TRUE(waitFor([&] {
            for (const auto &g : bloc->state().groupList) {
                if (g.id == group) {
                    return g.children == c.shown;
                }
            }
            return false;
        })) << c.name;
    }

    // Group moves: no before group places it second, server and state alike.
    bloc->add(AreaMoveGroup{"g3", std::nullopt});
    ASSERT_TRUE(waitFor([&] { return bloc->state().groupList.size() == 3 && bloc->state().groupList[1].id == "g3"; }));
    EXPECT_EQ(requestsTo("/group/v1/drag").last().json()["before"], "g1");
    bloc->add(AreaDeleteGroup{"g3", "20001"});
    ASSERT_TRUE(waitFor([&] { return bloc->state().groupList.size() == 2; }));
    EXPECT_EQ(bloc->state().groupList[0].children.size(), 5) << "nothing was left in the deleted group";
    bloc->close();
}

TEST_F(AreaBlocTest, PushedPayloadsGiveTheirStates)
{
    auto bloc = started();
    ASSERT_TRUE(waitFor([&] { return bloc->state().selectedTextChannelId == "home" && !bloc->isBusy(); }));
    auto payload = [](auto record) { return std::make_shared<decltype(record)>(std::move(record)); };
    const qint64 future = QDateTime::currentMSecsSinceEpoch() + 3'600'000;
    struct Case {
        const char *name;
        std::shared_ptr<SocketPackageObject> pushed;
        std::function<bool(const AreaState &)> reached;
    };
    StAreaPersonVoiceDisabledChanged voiceBan;
    voiceBan.area = "20001";
    voiceBan.disableTo = QString::number(future);
    StAreaPersonTextDisabledChanged textBanOtherArea;
    textBanOtherArea.area = "29999";
    textBanOtherArea.disableTo = QString::number(future);
    StAreaPersonTextDisabledChanged textNotNumber;
    textNotNumber.area = "20001";
    textNotNumber.disableTo = "soon";
    StAreaChannelSettingChanged setting;
    setting.area = "20001";
    setting.channel = "c2";
    setting.name = "改名";
    setting.type = "TEXT";
    setting.secret = true;
    setting.textGapSecond = 5;
    StAreaInfoChanged info;
    info.area = "20001";
    info.owner = "10002";
    info.name = "新区名";
    info.code = "XYZ";
    info.avatar = "a.png";
    StAreaChannelPersonOut out;
    out.area = "20001";
    out.channel = "c1";
    const QList<Case> cases{
        {"voice ban", payload(voiceBan),
         [&](const AreaState &s) { return s.isVoiceForbidden && s.voiceForbiddenEndTime->toMSecsSinceEpoch() == future; }},
        {"text ban of another area", payload(textBanOtherArea), [](const AreaState &s) { return !s.isTextForbidden; }},
        {"text ban not a number lifts at once", payload(textNotNumber),
         [](const AreaState &s) { return !s.isTextForbidden && s.textForbiddenEndTime == QDateTime::fromMSecsSinceEpoch(0); }},
        {"channel setting", payload(setting),
         [](const AreaState &s) {
             const auto c = s.getChannelById("c2");
             return c && c->name == "改名" && c->channelType == ChannelTypeDetail::privacyTextChannel && c->textGapSecond == 5;
         }},
        {"area info", payload(info),
         [](const AreaState &s) { return s.areaName == "新区名" && s.code == "XYZ" && s.areaAvatar == "a.png"; }},
    };
    for (const Case &c : cases) {
        push(c.pushed);
        EXPECT_TRUE(waitFor([&] { return c.reached(bloc->state()); }, 2s)) << c.name;
    }
    const auto cached = ChannelDataProvider::instance().cachedChannel("c2");
    ASSERT_TRUE(cached);
    EXPECT_NE(cached->channelType, ChannelTypeDetail::unknownChannel) << "the cache never gets an unknown type";

    // Person out of the selected text channel goes back to the home page.
    bloc->add(AreaJoinChannel{"c1", false, true, true});
    ASSERT_TRUE(waitFor([&] { return bloc->state().selectedTextChannelId == "c1"; }));
    push(payload(out));
    EXPECT_TRUE(waitFor([&] { return bloc->state().selectedTextChannelId == "home"; }));

    // A deleted channel reloads the list.
    const qsizetype loads = requestsTo("/detail/v1/channels").size();
    StAreaChannelDeleted deleted;
    deleted.area = "20001";
    deleted.channel = "c3";
    push(payload(deleted));
    EXPECT_TRUE(waitFor([&] { return requestsTo("/detail/v1/channels").size() > loads; }));
    bloc->close();
}

TEST_F(AreaBlocTest, AVoiceBanTwoMinutesAheadLiftsOnTime)
{
    timing::ScopedTimeScale faster(0.001); // two minutes -> 120 ms
    AreaBloc bloc(SessionContext::application(), "20001", 1);
    QList<bool> published;
    QElapsedTimer clock;
    qint64 liftedAfterMs = -1;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &m_context, [&] {
        published.append(bloc.state().isVoiceForbidden);
        if (!bloc.state().isVoiceForbidden) {
            liftedAfterMs = clock.elapsed();
        }
    });
    const QDateTime end = QDateTime::currentDateTime().addSecs(120);
    clock.start();
    bloc.add(AreaVoiceForbiddenChanged{true, end});
    EXPECT_TRUE(bloc.state().isVoiceForbidden);
    EXPECT_EQ(bloc.state().voiceForbiddenEndTime, end);
    ASSERT_TRUE(waitFor([&] { return !bloc.state().isVoiceForbidden; }, 3s));
    // Timers may fire a little early; never much before the end.
    EXPECT_GE(liftedAfterMs, timing::scaled(std::chrono::seconds(120)).count() * 9 / 10) << "not before its time";
    EXPECT_EQ(bloc.state().voiceForbiddenEndTime, QDateTime::fromMSecsSinceEpoch(0));
    EXPECT_EQ(published, QList<bool>({true, false}));
    bloc.close();
}

TEST_F(AreaBlocTest, ModerationRequestsCarryAreaTargetAndInterval)
{
    AreaBloc bloc(SessionContext::application(), "20001", 1);
    EXPECT_TRUE(runTask(bloc.onAreaBannedPost("t10", "10002", "20001")));
    EXPECT_TRUE(runTask(bloc.onAreaBannedVoice("v5", "10002", "20001")));
    EXPECT_FALSE(runTask(bloc.onAreaBannedVoice("nope", "10002", "20001")));
    const Json text = requestsTo("/member/v1/disableText").last().json();
    EXPECT_EQ(text["area"], "20001");
    EXPECT_EQ(text["target"], "10002");
    EXPECT_EQ(text["intervalId"], "t10");
    EXPECT_EQ(requestsTo("/member/v1/disableVoice").first().json()["intervalId"], "v5");
    EXPECT_TRUE(data()["memberStates"]["20001"]["10002"].contains("disableTextTo"));
    runTask(bloc.onAreaBanned("10002", "20001"));
    EXPECT_EQ(requestsTo("/area/v1/block").size(), 1);

    // The muted user sees the fetched text ban.
    AuthDataProvider::instance().setup("10002", "sig-10002");
    bloc.add(AreaTextForbiddenFetching{});
    EXPECT_TRUE(waitFor([&] { return bloc.state().isTextForbidden; }));
    // Only a moderator may lift it.
    AuthDataProvider::instance().setup("10001", "sig-10001");
    bloc.add(AreaRecoverText{"10002", "20001"});
    EXPECT_TRUE(waitFor([&] { return !data()["memberStates"]["20001"]["10002"].contains("disableTextTo"); }));
    bloc.close();
}

TEST_F(AreaBlocTest, AVolumeChangeReachesTheSinkAndSavedTheVolumeFile)
{
    runTask(UserVoiceProvider::instance().init());
    RecordingVolumeSink sink;
    AreaBloc bloc(SessionContext::application(), "20001", 1);
    bloc.setRemoteVolumeSink(&sink);
    bloc.add(AreaUserVolumeChange{"10002", 0.3, true, false});
    bloc.add(AreaUserVolumeChange{"10002", 0.6, false, true});
    ASSERT_EQ(sink.calls.size(), 2);
    EXPECT_DOUBLE_EQ(sink.calls[0].second, 0.3);
    EXPECT_DOUBLE_EQ(sink.calls[1].second, 0.0) << "disabled playback is silent";
    EXPECT_EQ(UserVoiceProvider::instance().getUserVoiceConfig("10002"), (UserVoiceConfig{false, 0.6}));
    EXPECT_TRUE(waitFor([] { return !UserVoiceProvider::instance().hasPendingSave(); }));
    bloc.close();
}

TEST_F(AreaBlocTest, HoldersTheCacheBuildsSendVolumesToTheVoiceEngine)
{
    runTask(UserVoiceProvider::instance().init());
    runTask(RTCService().init());
    rtc_standin::TrtcSdk *sdk = rtc_standin::TrtcSdk::sharedInstance();
    rtc_standin::test_control::clearCallLog(sdk);
    AreaBlocCache::instance().resetForTest();
    AreaBlocCache::instance().useSession(SessionContext::application());
    const auto cached = AreaBlocCache::instance().activateMixerAreaBloc("20001");
    auto *bloc = dynamic_cast<AreaBloc *>(cached.get());
    ASSERT_NE(bloc, nullptr);
    bloc->add(AreaUserVolumeChange{"10002", 0.3, true, false});
    ASSERT_TRUE(waitFor([&] { return !rtc_standin::test_control::callsNamed(sdk, "setRemoteAudioVolume").isEmpty(); }));
    const auto args = rtc_standin::test_control::callsNamed(sdk, "setRemoteAudioVolume").first().args;
    EXPECT_EQ(args["userId"], "10002");
    EXPECT_EQ(args["volume"], 30);
    AreaBlocCache::instance().cleanAreaBlocCache();
    AreaBlocCache::instance().resetForTest();
}

// The real engine front end in WebSocket mode, signed in to the test service's event channel, so
// a frame the service pushes travels the whole way to the area state holder.
class AreaBlocOverWebSocketTest : public ProviderTest {
protected:
    AreaBlocOverWebSocketTest()
        : ProviderTest({.mockEngine = false, .defaultRoutes = true, .timeScale = 0.01})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        setCorvaneLibraryPathForTesting(QStringLiteral(CORVANE_LIBRARY_FILE));
        setSwitches({{QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET"), QStringLiteral("true")}});
        const QString url = m_service.webSocketUrl().toString();
        WebsocketService::instance().setUrlSource([url] { return url; });
        runTask(IM::instance().init());
        ASSERT_TRUE(waitFor([] { return IM::instance().databaseReady(); }));
        ASSERT_TRUE(runTask(ImRepository::instance().login(QStringLiteral("DEV-1"), QStringLiteral("sig-10001"),
                                                           QStringLiteral("10001"))));
        ASSERT_TRUE(runTask(ImRepository::instance().ensureLoginSuccess()));
    }

    void TearDown() override
    {
        runTask(ImRepository::instance().logout());
        WebsocketService::instance().setUrlSource([] { return app_api::AppUrls::websocketUrl(); });
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }

    [[nodiscard]] fake_service::SocketBehaviour &socket()
    {
        return *m_service.findChild<fake_service::SocketBehaviour *>();
    }

    // Entered: on its first channel, recorded as the area's last one, and done asking for what
    // entering asks for (the member state among it).
    [[nodiscard]] static bool settled(const AreaBloc &bloc)
    {
        const QString selected = bloc.state().selectedTextChannelId;
        return !selected.isEmpty() && LastTextChannelProvider::lastTextChannelId(bloc.state().id) == selected
               && !bloc.isBusy();
    }
};

TEST_F(AreaBlocOverWebSocketTest, APushedTextBanFrameForbidsTextUntilItsEnd)
{
    AreaBloc bloc(SessionContext::application(), QStringLiteral("20001"), 1);
    bloc.add(AreaInit{});
    ASSERT_TRUE(waitFor([&] { return !bloc.state().channelList.isEmpty(); }));
    ASSERT_FALSE(bloc.state().isTextForbidden);
    ASSERT_GE(socket().receivedCount(253), 1) << "the engine signed in over the WebSocket";

    const qint64 future = QDateTime::currentMSecsSinceEpoch() + 3'600'000;
    // The service knows the ban it pushes, so the member state the area asks for on entering
    // says the same whenever it is asked.
    m_service.data()["memberStates"]["20001"]["10001"]["disableTextTo"] = future;
    // Another area's ban is not this holder's; the one after it is.
    socket().push(12, json_qt::Json{{"area", "29999"}, {"disableTo", QString::number(future).toStdString()}});
    socket().push(12, json_qt::Json{{"area", "20001"}, {"disableTo", QString::number(future).toStdString()}});
    ASSERT_TRUE(waitFor([&] { return bloc.state().isTextForbidden; }, 3s));
    ASSERT_TRUE(bloc.state().textForbiddenEndTime.has_value());
    EXPECT_EQ(bloc.state().textForbiddenEndTime->toMSecsSinceEpoch(), future);

    // A channel's new settings pushed the same way rename it in the list.
    socket().push(18, json_qt::Json{{"area", "20001"}, {"channel", "c2"}, {"name", "改名"}, {"type", "TEXT"},
                                    {"secret", false}, {"memberPublic", true}, {"textGapSecond", 5},
                                    {"accessible", json_qt::Json::array()}, {"disableVoice", json_qt::Json::array()},
                                    {"disableText", json_qt::Json::array()}});
    EXPECT_TRUE(waitFor([&] {
        const auto c = bloc.state().getChannelById("c2");
        return c && c->name == "改名";
    }, 3s));
    bloc.close();
}

TEST_F(AreaBlocOverWebSocketTest, AMemberStateAnswerOlderThanAPushedBanLeavesTheBan)
{
    // The service answers "not banned" a while after it is asked; the ban is pushed meanwhile.
    m_service.route("GET", "/client/v1/area/v1/member/v1/checkMemberState", [](const fake_service::RecordedRequest &) {
        fake_service::Reply reply = fake_service::Reply::json(fake_service::envelope(json_qt::Json::object()));
        reply.delayMs = 300;
        return reply;
    });
    AreaBloc bloc(SessionContext::application(), QStringLiteral("20001"), 1);
    bloc.add(AreaInit{});
    ASSERT_TRUE(waitFor([&] { return settled(bloc); }));
    const qsizetype asked = requestsTo("/member/v1/checkMemberState").size();
    bloc.add(AreaTextForbiddenFetching{});
    ASSERT_TRUE(waitFor([&] { return requestsTo("/member/v1/checkMemberState").size() == asked + 1; }));

    const qint64 future = QDateTime::currentMSecsSinceEpoch() + 3'600'000;
    socket().push(12, json_qt::Json{{"area", "20001"}, {"disableTo", QString::number(future).toStdString()}});
    ASSERT_TRUE(waitFor([&] { return bloc.state().isTextForbidden; }));
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); })) << "the answer arrives";
    EXPECT_TRUE(bloc.state().isTextForbidden);

    // A state fetched after the push is the service's word again.
    bloc.add(AreaTextForbiddenFetching{});
    EXPECT_TRUE(waitFor([&] { return !bloc.state().isTextForbidden; }));
    bloc.close();
}

} // namespace

