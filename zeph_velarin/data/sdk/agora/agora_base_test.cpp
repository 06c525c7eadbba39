#include "data/sdk/agora/agora_base.h"
#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "share_rtc/share_test_control.h"
#include "support/async_test.h"
#include "support/recording_reporter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace share_rtc;
using zeph::AgoraBase;
using zeph::ScreenShareStatus;
namespace control = share_rtc::test_control;

// A front end of its own over real stand-in engines; `failNext` names a call the next engine
// made fails once.
class ShareEngineFrontEnd : public testing::Test {
protected:
    void SetUp() override
    {
        zeph::ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(m_reports));
        logging::RootLogger::instance().setLevel(logging::Level::all);
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QLatin1String("agora_rtc_service_base")) {
                                 m_logged << record.message;
                             }
                         });
        QObject::connect(&m_base, &AgoraBase::joinRoomChanged, &m_context,
                         [this](const QString &uid, bool joined) { m_joins << qMakePair(uid, joined); });
        QObject::connect(&m_base, &AgoraBase::screenShareChanged, &m_context,
                         [this](const QString &uid, ScreenShareStatus status) { m_shares << qMakePair(uid, status); });
    }
    void TearDown() override
    {
        test_support::runTask(m_base.dispose());
        logging::RootLogger::instance().resetForTest();
        zeph::ErrorService::resetForTest();
    }

    std::shared_ptr<RtcEngine> makeEngine()
    {
        ++m_made;
        if (m_whileCreating) {
            std::exchange(m_whileCreating, {})();
        }
        std::shared_ptr<RtcEngine> engine = createAgoraRtcEngine();
        if (!m_failNext.isEmpty()) {
            control::failNext(engine.get(), m_failNext, error::kFailed);
            m_failNext.clear();
        }
        return engine;
    }

    QObject m_context;
    test_support::RecordedReports m_reports;
    int m_made = 0;
    QString m_failNext;
    std::function<void()> m_whileCreating;
    AgoraBase m_base{QStringLiteral("app-1"), [this] { return makeEngine(); }, [] { return QStringLiteral("10001"); }};
    QStringList m_logged;
    QList<QPair<QString, bool>> m_joins;
    QList<QPair<QString, ScreenShareStatus>> m_shares;
};

TEST_F(ShareEngineFrontEnd, InitConfiguresOneEngineOnce)
{
    test_support::runTask(m_base.init());
    EXPECT_EQ(m_made, 1);
    ASSERT_TRUE(m_base.isInitialized());
    QStringList names;
    for (const CallRecord &record : control::callLog(m_base.engine())) {
        names << record.call;
    }
    EXPECT_EQ(names, (QStringList{"initialize", "setAudioProfile", "registerEventHandler", "setScreenCaptureScenario", "setClientRole"}));
    const Json context = control::callsNamed(m_base.engine(), QStringLiteral("initialize")).value(0).args;
    EXPECT_EQ(context["channelProfile"], int(ChannelProfileType::channelProfileLiveBroadcasting));
    EXPECT_EQ(context["logLevel"], int(LogLevel::logLevelError));
    EXPECT_EQ(control::callsNamed(m_base.engine(), QStringLiteral("setClientRole")).value(0).args["role"],
              int(ClientRoleType::clientRoleBroadcaster));

    test_support::runTask(m_base.init());
    EXPECT_EQ(m_made, 1);
    EXPECT_EQ(m_logged.count(QStringLiteral("init")), 1);
}

// Sign-in starts an init and entering a voice channel right after starts another.
TEST_F(ShareEngineFrontEnd, AnInitArrivingDuringAnotherWaitsForItAndMakesNoSecondEngine)
{
    std::optional<bool> initialisedWhenDone;
    std::function<QCoro::Task<>()> second = [this, &initialisedWhenDone]() -> QCoro::Task<> {
        auto waiting = m_base.init();
        co_await std::move(waiting);
        initialisedWhenDone = m_base.isInitialized();
    };
    m_whileCreating = [&] { auto started = second(); }; // started, not awaited
    test_support::runTask(m_base.init());
    ASSERT_TRUE(test_support::waitFor([&] { return initialisedWhenDone.has_value(); }));
    EXPECT_TRUE(*initialisedWhenDone);
    EXPECT_EQ(m_made, 1);
}

TEST_F(ShareEngineFrontEnd, AFailedInitLeavesNoEngineAndTheNextStartsAfresh)
{
    m_failNext = QStringLiteral("setClientRole");
    test_support::runTask(m_base.init());
    EXPECT_FALSE(m_base.isInitialized());
    EXPECT_EQ(m_base.engine(), nullptr);
    EXPECT_EQ(m_reports.failures.size(), 1);
    test_support::runTask(m_base.init());
    EXPECT_TRUE(m_base.isInitialized());
    EXPECT_EQ(m_made, 2);
}

TEST_F(ShareEngineFrontEnd, DisposeReleasesOnlyAnInitialisedEngine)
{
    test_support::runTask(m_base.dispose());
    EXPECT_EQ(m_logged, QStringList());
    test_support::runTask(m_base.init());
    RtcEngine *const engine = m_base.engine();
    m_base.sourceMap.insert(7, {});
    test_support::runTask(m_base.dispose());
    EXPECT_FALSE(m_base.isInitialized());
    EXPECT_EQ(m_base.engine(), nullptr);
    EXPECT_TRUE(m_base.sourceMap.isEmpty());
    EXPECT_EQ(m_logged.last(), QStringLiteral("dispose"));
    EXPECT_FALSE(control::engines().contains(engine));
    test_support::runTask(m_base.init());
    EXPECT_EQ(m_made, 2);
}

TEST_F(ShareEngineFrontEnd, ScreenStatesSetTheSharingFlagAndStreamOthersAreOnlyLogged)
{
    test_support::runTask(m_base.init());
    const auto &handler = *m_base.eventHandler();
    struct Case {
        VideoSourceType source;
        LocalVideoStreamState state;
        bool sharing;
        std::optional<ScreenShareStatus> status;
    };
    const Case cases[] = {
        {VideoSourceType::videoSourceScreenPrimary, LocalVideoStreamState::localVideoStreamStateCapturing, true, ScreenShareStatus::screenShareStatusEncoding},
        {VideoSourceType::videoSourceCameraPrimary, LocalVideoStreamState::localVideoStreamStateStopped, true, std::nullopt},
        {VideoSourceType::videoSourceScreenPrimary, LocalVideoStreamState::localVideoStreamStateStopped, false, ScreenShareStatus::screenShareStatusStopped},
        {VideoSourceType::videoSourceScreen, LocalVideoStreamState::localVideoStreamStateEncoding, true, ScreenShareStatus::screenShareStatusEncoding},
        {VideoSourceType::videoSourceScreenPrimary, LocalVideoStreamState::localVideoStreamStateFailed, false, ScreenShareStatus::screenShareStatusFailed},
    };
    for (const Case &c : cases) {
        m_shares.clear();
        m_logged.clear();
        handler.onLocalVideoStateChanged(c.source, c.state, LocalVideoStreamReason::localVideoStreamReasonOk);
        EXPECT_EQ(m_base.isScreenSharing(), c.sharing);
        if (c.status) {
            EXPECT_EQ(m_shares, (QList<QPair<QString, ScreenShareStatus>>{{QStringLiteral("10001"), *c.status}}));
        } else {
            EXPECT_TRUE(m_shares.isEmpty());
        }
        EXPECT_EQ(m_logged.size(), 1);
        EXPECT_TRUE(m_logged.value(0).startsWith(QStringLiteral("[onLocalVideoStateChanged] source: VideoSourceType.")));
    }
}

TEST_F(ShareEngineFrontEnd, JoinAndLeaveEventsKeepTheFlagAndTheUidMaps)
{
    test_support::runTask(m_base.init());
    const auto &handler = *m_base.eventHandler();
    // A leave without a join still clears and tells.
    handler.onLocalUserRegistered(4242, QStringLiteral("acc"));
    handler.onLeaveChannel(RtcConnection{QStringLiteral("v1"), std::nullopt}, RtcStats{});
    EXPECT_TRUE(m_base.userAccountToUid().isEmpty());
    // A join without a local uid still joins.
    handler.onJoinChannelSuccess(RtcConnection{QStringLiteral("v1"), std::nullopt}, 3);
    EXPECT_TRUE(m_base.isJoinedRoom());
    EXPECT_TRUE(m_base.localUidToConnection().isEmpty());
    handler.onJoinChannelSuccess(RtcConnection{QStringLiteral("v1"), 4242}, 3);
    handler.onUserInfoUpdated(5, UserInfo{5555, QStringLiteral("other")});
    EXPECT_EQ(m_base.localUidToConnection().keys(), QList<qint64>{4242});
    EXPECT_EQ(m_base.uidToUserAccount().value(5555), QStringLiteral("other"));
    handler.onLeaveChannel(RtcConnection{QStringLiteral("v1"), 4242}, RtcStats{});
    EXPECT_FALSE(m_base.isJoinedRoom());
    EXPECT_TRUE(m_base.uidToUserAccount().isEmpty());
    EXPECT_TRUE(m_base.localUidToConnection().isEmpty());
    EXPECT_EQ(m_joins, (QList<QPair<QString, bool>>{{"10001", false}, {"10001", true}, {"10001", true}, {"10001", false}}));
    EXPECT_TRUE(m_logged.contains(QStringLiteral("[onJoinChannelSuccess] connection: ") + RtcConnection{QStringLiteral("v1"), 4242}.toMapText()
                                  + QStringLiteral(" elapsed: 3")));
}

} // namespace
