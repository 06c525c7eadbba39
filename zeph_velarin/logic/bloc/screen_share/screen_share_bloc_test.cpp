#include "logic/bloc/screen_share/screen_share_card_source.h"
#include "logic/bloc/screen_share/screen_share_sharing_flag.h"
#include "logic/bloc/screen_share/screen_share_test_support.h"
#include "logic/bloc/screen_share/screen_share_volume_source.h"
#include "data/socket/st_voice_channel_payloads.h"

namespace {

using namespace screen_share_test;
using json_qt::Json;
using zeph::ScreenShareBloc;
using zeph::ScreenShareState;
using zeph::ScreenSourcesState;
namespace control = share_rtc::test_control;

class ScreenShareBlocTest : public ScreenShareFixture {};

TEST_F(ScreenShareBlocTest, InitLoadsThePlanListsWithTheFreeDefaultsAndTheStoredVolumes)
{
    init();
    EXPECT_EQ(state().freeParamsList.size(), 6);
    EXPECT_EQ(state().proParamsList.size(), 6);
    EXPECT_EQ(state().proEndTime, 0);
    EXPECT_FALSE(m_bloc->isPro());
    EXPECT_EQ(m_bloc->proStateString(), QStringLiteral("有效期:永久"));
    EXPECT_EQ(state().currentDimensionParam.paramName, QStringLiteral("720p"));
    EXPECT_EQ(state().currentFrameRateParam.paramName, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(state().broadcasterVolume, 0.5);
    EXPECT_DOUBLE_EQ(state().audienceVolume, 0.5);
    QStringList names;
    for (const auto &param : m_bloc->currentDimensionsParamsList()) {
        names << param.paramName + (param.active ? QString() : QStringLiteral("(off)"));
    }
    EXPECT_EQ(names, (QStringList{"480p", "720p", "1080p(off)"}));
}

TEST_F(ScreenShareBlocTest, ThePlansEndDecidesTheListsAndTheDefaults)
{
    struct Case {
        const char *name;
        Json proEnd;
        qint64 expectedEnd; // -2: now + a day, in ms
        bool pro;
        const char *dimension;
    };
    const qint64 later = QDateTime::currentSecsSinceEpoch() + 86400;
    const Case cases[] = {
        {"none", "0", 0, false, "720p"},
        {"not a number", "abc", -1, false, "720p"},
        {"past", "1000", 1000000, false, "720p"},
        {"future", later, later * 1000, true, "1080p"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        post(QStringLiteral("/__fake/screenShare/plan"), Json{{"uid", "10001"}, {"proEnd", c.proEnd}});
        add(zeph::ScreenShareConfigUpdate{});
        ASSERT_TRUE(test_support::waitFor([&] { return state().proEndTime == c.expectedEnd && !m_bloc->isBusy(); }));
        EXPECT_EQ(m_bloc->isPro(), c.pro);
        EXPECT_EQ(state().currentDimensionParam.paramName, QString::fromLatin1(c.dimension));
        EXPECT_EQ(m_bloc->proStateString(), c.pro ? QStringLiteral("有效期: ") + QDateTime::fromSecsSinceEpoch(later).date().toString(QStringLiteral("yyyy-MM-dd"))
                                                   : QStringLiteral("有效期:永久"));
    }
    // The Pro end passing is read from the injected clock, not a timer.
    m_nowMs = later * 1000 + 1;
    EXPECT_FALSE(m_bloc->isPro());
}

TEST_F(ScreenShareBlocTest, AFailedOptionRequestKeepsTheListsAndTheChoices)
{
    init();
    add(zeph::ScreenShareCurrentSelectedUpdate{false, state().freeParamsList.at(0)});
    ASSERT_TRUE(settle());
    post(QStringLiteral("/__fake/screenShare/plan"), Json{{"paramsFail", true}});
    const int before = count(QStringLiteral("/screenSharing/v1/params"));
    add(zeph::ScreenShareConfigUpdate{});
    ASSERT_TRUE(test_support::waitFor([&] { return count(QStringLiteral("/screenSharing/v1/params")) > before && !m_bloc->isBusy(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().freeParamsList.size(), 6);
    // The defaults are chosen again from what the state holds.
    EXPECT_EQ(state().currentDimensionParam.paramName, QStringLiteral("720p"));
}

TEST_F(ScreenShareBlocTest, PressesClaimTheTrialOnceThenOpenThePickerAndAPressWhileBusyOpensNothing)
{
    init();
    // Unclaimed: claimed, the plan reloaded, the trial dialog asked for with its days.
    add(zeph::ScreenShareButtonPressed{});
    EXPECT_TRUE(m_bloc->isPressBusy());
    add(zeph::ScreenShareButtonPressed{}); // while the first waits: nothing
    ASSERT_TRUE(test_support::waitFor([&] { return state().dialogOperationOpenTimes == 1 && !m_bloc->isBusy(); }));
    EXPECT_TRUE(state().screenShareClaimProDialogShow);
    EXPECT_FALSE(state().screenShareConfigDialogShow);
    EXPECT_EQ(state().betaVipDays, 7);
    EXPECT_EQ(count(QStringLiteral("/screenSharing/v2/betaVipReceive")), 1);
    EXPECT_FALSE(m_bloc->isPressBusy());
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->isPro(); }));

    // Claimed: the picker.
    add(zeph::ScreenShareButtonPressed{});
    ASSERT_TRUE(test_support::waitFor([&] { return state().dialogOperationOpenTimes == 2 && !m_bloc->isBusy(); }));
    EXPECT_FALSE(state().screenShareClaimProDialogShow);
    EXPECT_TRUE(state().screenShareConfigDialogShow);
    EXPECT_EQ(count(QStringLiteral("/screenSharing/v2/betaVipReceive")), 1);
    EXPECT_FALSE(m_bloc->isPressBusy());
}

TEST_F(ScreenShareBlocTest, ListingChoosesTheFirstWindowAndTabsChooseTheirFirstSource)
{
    // Outside a voice channel there is no engine to ask: the listing fails.
    add(zeph::ScreenShareSourceListUpdate{});
    ASSERT_TRUE(test_support::waitFor([this] { return state().sourcesState == ScreenSourcesState::screenSourcesFailed; }));

    init();
    join();
    add(zeph::ScreenShareSourceIndexChange{false});
    ASSERT_TRUE(settle());
    listSources();
    EXPECT_EQ(state().sourceIdList, (QList<qint64>{kDisplay, kWindow, kSecondWindow}));
    EXPECT_EQ(state().currentScreenShareSourceId, kWindow); // whichever tab shows
    EXPECT_EQ(m_bloc->windowSourceIdList(), (QList<qint64>{kWindow, kSecondWindow}));
    EXPECT_EQ(m_bloc->screenSourceIdList(), (QList<qint64>{kDisplay}));
    EXPECT_FALSE(m_bloc->getSourceFromSourceId(12345).has_value());

    add(zeph::ScreenShareSourceIndexChange{false});
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().currentScreenShareSourceId, kDisplay);
    EXPECT_FALSE(state().isWindowSourcePage);

    // No displays: the tab shows, the choice stays.
    QImage image(8, 8, QImage::Format_RGB32);
    control::setScriptedSources({{share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow, kWindow, QStringLiteral("Editor"), {}, image}});
    listSources();
    add(zeph::ScreenShareSourceIndexChange{false});
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().currentScreenShareSourceId, kWindow);

}

TEST_F(ScreenShareBlocTest, JoinAndExitFollowTheVoiceChannelAndCloseTheDialogs)
{
    init();
    join();
    EXPECT_EQ(state().areaId, QStringLiteral("20001"));
    EXPECT_TRUE(m_agora->isInitialized());
    add(zeph::ScreenShareFullScreenEnter{true});
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_window, (QStringList{"full", "awake"}));

    zeph::Channel channel;
    channel.id = QStringLiteral("v1");
    channel.areaId = QStringLiteral("20001");
    const int closes = state().closeScreenNotifier;
    emit zeph::ChannelDataProvider::instance().onExitVoiceChannelStream(channel, QStringLiteral("leave"));
    ASSERT_TRUE(test_support::waitFor([&] { return state().channelId.isEmpty() && !m_bloc->isBusy(); }));
    EXPECT_EQ(state().closeScreenNotifier, closes + 1);
    EXPECT_FALSE(m_agora->isInitialized());
    // Never left full screen.
    EXPECT_EQ(m_window, (QStringList{"full", "awake", "normal", "asleep"}));
    EXPECT_FALSE(state().screenShareFullState);
}

TEST_F(ScreenShareBlocTest, BeginReportsOpenWithTheChoicesAndStopEndsTheCaptureWithoutWaitingForTheServer)
{
    startSharing();
    EXPECT_EQ(reportedStates(), (QStringList{"OPEN v1 720p 30"}));
    ASSERT_EQ(captures().size(), 1);
    EXPECT_EQ(captures().at(0)["displayId"], kDisplay);
    EXPECT_EQ(captures().at(0)["captureParams"]["frameRate"], 30);
    EXPECT_EQ(captures().at(0)["captureParams"]["dimensions"]["width"], 1280);
    EXPECT_FALSE(state().broadcasterMute);

    // The server is unreachable for CLOSE: the capture ends at once, the report is tried three times.
    post(QStringLiteral("/__fake/screenShare/refuse"), Json{{"route", "stateSave"}, {"mode", "fail"}});
    m_service.clearRequests();
    add(zeph::ScreenShareBroadcasterStop{});
    EXPECT_GT(state().broadcasterEndTimes, 0);
    ASSERT_TRUE(test_support::waitFor([&] { return !m_bloc->isScreenSharing(); }));
    ASSERT_TRUE(test_support::waitFor([&] { return requestsTo(kStateSave).size() == 3; }));
    EXPECT_EQ(reportedStates(), (QStringList{"CLOSE v1", "CLOSE v1", "CLOSE v1"}));
}

TEST_F(ScreenShareBlocTest, BadBeginsStartNothingAndKeepTheChoices)
{
    init();
    join();
    listSources();
    const zeph::ScreenShareParam frameRate = state().currentFrameRateParam;

    // A dimension without a type: no OPEN.
    zeph::ScreenShareParam odd = state().currentDimensionParam;
    odd.paramName = QStringLiteral("4k");
    add(zeph::ScreenShareCurrentSelectedUpdate{false, odd});
    add(zeph::ScreenShareBroadcasterBegin{});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(reportedStates().isEmpty());

    // OPEN refused: the server's message, nothing started, the counters and choices kept.
    add(zeph::ScreenShareCurrentSelectedUpdate{false, state().freeParamsList.at(1)});
    post(QStringLiteral("/__fake/screenShare/refuse"), Json{{"route", "stateSave"}, {"mode", "fail"}});
    add(zeph::ScreenShareBroadcasterBegin{});
    ASSERT_TRUE(test_support::waitFor([&] { return !m_shownToasts.isEmpty() && !m_bloc->isBusy(); }));
    EXPECT_EQ(m_shownToasts, (QStringList{"保存失败"}));
    EXPECT_EQ(state().broadcasterStartTimes, 0);
    EXPECT_TRUE(captures().isEmpty());
    EXPECT_EQ(state().currentFrameRateParam, frameRate);
    EXPECT_EQ(state().currentScreenShareSourceId, kWindow);

    // The join fails (no share token): CLOSE withdraws the OPEN, the toast says so.
    post(QStringLiteral("/__fake/screenShare/refuse"), Json{{"route", "stateSave"}, {"mode", "ok"}});
    post(QStringLiteral("/__fake/screenShare/refuse"), Json{{"route", "sign"}, {"mode", "fail"}});
    m_service.clearRequests();
    add(zeph::ScreenShareBroadcasterBegin{});
    ASSERT_TRUE(test_support::waitFor([&] { return state().broadcasterStartTimes == 1 && reportedStates().size() == 2; }));
    EXPECT_FALSE(state().broadcasterResult);
    EXPECT_EQ(reportedStates(), (QStringList{"OPEN v1 720p 30", "CLOSE v1"}));
    EXPECT_EQ(m_shownToasts.last(), QStringLiteral("屏幕共享启动失败，请稍后再试"));
    EXPECT_FALSE(m_bloc->isScreenSharing());

    // A frame rate "abc" shares at 15.
    post(QStringLiteral("/__fake/screenShare/refuse"), Json{{"route", "sign"}, {"mode", "ok"}});
    zeph::ScreenShareParam abc = frameRate;
    abc.paramValue = QStringLiteral("abc");
    add(zeph::ScreenShareCurrentSelectedUpdate{true, abc});
    add(zeph::ScreenShareBroadcasterBegin{});
    ASSERT_TRUE(test_support::waitFor([&] { return state().broadcasterStartTimes == 2 && !m_bloc->isBusy(); }));
    ASSERT_TRUE(state().broadcasterResult);
    ASSERT_FALSE(captures().isEmpty());
    EXPECT_EQ(captures().last()["captureParams"]["frameRate"], 15);
}

TEST_F(ScreenShareBlocTest, AJoinElsewhereWhileSharingClosesBothChannelsAndEndsTheShare)
{
    startSharing();
    m_service.clearRequests();
    join(QStringLiteral("20001"), QStringLiteral("v2"));
    EXPECT_EQ(reportedStates(), (QStringList{"CLOSE v1", "CLOSE v2"}));
    // The engine's capture flag follows its stop report, queued after the holder is idle.
    EXPECT_TRUE(test_support::waitFor([this] { return !m_bloc->isScreenSharing(); }));
    EXPECT_EQ(state().channelId, QStringLiteral("v2"));
}

TEST_F(ScreenShareBlocTest, ATakeoverReportsCloseAndReleasesTheEngine)
{
    startSharing();
    m_service.clearRequests();
    const int closes = state().closeScreenNotifier;
    emit zeph::ImRepository::instance().streams().accountEvent(std::make_shared<zeph::StX>());
    ASSERT_TRUE(test_support::waitFor([&] { return state().channelId.isEmpty() && !m_bloc->isBusy(); }));
    EXPECT_EQ(reportedStates(), (QStringList{"CLOSE v1"}));
    EXPECT_EQ(state().closeScreenNotifier, closes + 1);
    EXPECT_FALSE(m_bloc->isScreenSharing());
    EXPECT_EQ(m_agora->engine(), nullptr);
}

TEST_F(ScreenShareBlocTest, ACaptureFailureEndsTheShareReportsCloseAndClosesTheDialogs)
{
    init();
    join();
    listSources(); // the first window is chosen
    add(zeph::ScreenShareBroadcasterBegin{});
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->isScreenSharing() && !m_bloc->isBusy(); }));
    m_service.clearRequests();
    const int closes = state().closeScreenNotifier;
    control::removeScriptedSource(kWindow);
    ASSERT_TRUE(test_support::waitFor([&] { return state().closeScreenNotifier == closes + 1 && reportedStates().size() == 1; }));
    EXPECT_EQ(reportedStates(), (QStringList{"CLOSE v1"}));
    EXPECT_FALSE(m_bloc->isScreenSharing());
}

TEST_F(ScreenShareBlocTest, VolumesAndMutesFollowTheSideTheUserIsOn)
{
    init();
    zeph::ScreenShareVolumeSource control(*m_bloc);
    int changes = 0;
    QObject::connect(&control, &zeph::ScreenShareVolumeSource::changed, [&] { ++changes; });

    // Neither side: the state keeps the mute; the volume goes to the watcher's.
    add(zeph::ScreenShareMuteStateUpdate{true});
    ASSERT_TRUE(settle());
    EXPECT_FALSE(state().audienceMute);
    EXPECT_FALSE(state().broadcasterMute);

    m_share->startScreenShareLocalWatching();
    EXPECT_EQ(control.maxVolume(), 100);
    control.setSliderPosition(30);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(state().broadcasterVolume, 0.3);
    EXPECT_DOUBLE_EQ(state().audienceVolume, 0.5);
    EXPECT_EQ(control.sliderPosition(), 30);
    control.toggleMute();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(state().broadcasterMute);
    EXPECT_TRUE(control.mute());
    m_share->endScreenShareLocalWatching();
    EXPECT_EQ(control.maxVolume(), 200);
    EXPECT_EQ(control.sliderPosition(), 100);
    EXPECT_FALSE(control.mute());
    control.setSliderPosition(500); // held to the side's range
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(state().audienceVolume, 1.0);
    EXPECT_GE(changes, 3);

    // The stored values come back on the next load.
    add(zeph::ScreenShareLocalValueLoad{});
    ASSERT_TRUE(test_support::waitFor([&] { return !m_bloc->isBusy(); }));
    ASSERT_TRUE(test_support::waitFor([&] { return state().broadcasterVolume == 0.3 && state().audienceVolume == 1.0; }));
    EXPECT_TRUE(state().broadcasterMute);
}

TEST_F(ScreenShareBlocTest, TwoIdenticalEventsMakeTwoStatesAndTheViewSourcesFollow)
{
    zeph::ScreenShareCardSource card(*m_bloc);
    zeph::ScreenShareSharingFlag flag(*m_bloc);
    int cardChanges = 0;
    int flagChanges = 0;
    QObject::connect(&card, &zeph::ScreenShareCardSource::changed, [&] { ++cardChanges; });
    QObject::connect(&flag, &zeph::ScreenShareSharingFlag::changed, [&] { ++flagChanges; });
    const int before = m_states;
    add(zeph::ScreenShareFeedbackHiddenState{true});
    add(zeph::ScreenShareFeedbackHiddenState{true});
    EXPECT_EQ(m_states, before + 2);
    EXPECT_EQ(cardChanges, 2);
    EXPECT_EQ(flagChanges, 2);
    EXPECT_FALSE(card.showsShareButton(QStringLiteral("v1")));
    EXPECT_FALSE(flag.isScreenSharing());

    init();
    join();
    EXPECT_TRUE(card.showsShareButton(QStringLiteral("v1")));
    EXPECT_FALSE(card.showsShareButton(QStringLiteral("v2")));
    const int opens = state().dialogOperationOpenTimes;
    card.pressShareButton();
    ASSERT_TRUE(test_support::waitFor([&] { return state().dialogOperationOpenTimes == opens + 1 && !m_bloc->isBusy(); }));
}

TEST_F(ScreenShareBlocTest, AShareStateInTheAreaOnScreenRefreshesThatChannelsMembers)
{
    init();
    const auto pushShare = [](const char *area) {
        auto share = std::make_shared<zeph::StAreaChannelScreenShareReceivedState>();
        share->area = QString::fromLatin1(area);
        share->channel = QStringLiteral("v1");
        share->uid = QStringLiteral("10002");
        share->state = QStringLiteral("OPEN");
        emit zeph::ImRepository::instance().streams().areaEvent(share);
    };
    const QString members = QStringLiteral("/area/v2/channel/members");
    pushShare("30001"); // another area than the one on screen: nothing
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(count(members), 0);
    pushShare("20001");
    // At least one: a fetch slower than the refresher's (shortened) limit is asked again.
    ASSERT_TRUE(test_support::waitFor([&] { return count(members) >= 1; }));
    EXPECT_EQ(m_service.lastRequest(members)->query.queryItemValue(QStringLiteral("channel")), QStringLiteral("v1"));
}

} // namespace
