#include "data/sdk/trtc/trtc.h"
#include "data/sdk/trtc/trtc_tools.h"
#include "logging/logger.h"
#include "rtc_standin/trtc_sdk.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace {

using json_qt::Json;
using zeph::ConnectionStatus;
using zeph::RtcUserChangedEvent;
using zeph::RtcUserChangedType;

// One engine over its own SDK instance, signed in as 10001, with everything it publishes.
class TrtcCallbacks : public testing::Test {
protected:
    void SetUp() override
    {
        zeph::TRTCTools::musicRobot.reset();
        logging::RootLogger::instance().setLevel(logging::Level::fine); // the adapter's own lines
        m_engine.login(QStringLiteral("sig"), QStringLiteral("10001"));
        QObject::connect(&m_engine, &zeph::RTCMixin::connectionStatusChanged, &m_context, [this](ConnectionStatus s) { statuses << s; });
        QObject::connect(&m_engine, &zeph::RTCMixin::userChanged, &m_context, [this](const RtcUserChangedEvent &e) { users << e; });
        QObject::connect(&m_engine, &zeph::RTCMixin::userVoiceVolumeChanged, &m_context,
                         [this](const zeph::VoiceVolumeChangedEvent &e) { volumes << e.data; });
        QObject::connect(&m_engine, &zeph::RTCMixin::mutedStateChanged, &m_context, [this](const QVariantMap &m) { muted << m; });
        QObject::connect(&m_engine, &zeph::RTCMixin::testerVolumeChanged, &m_context, [this](double v) { tester << v; });
        QObject::connect(&m_engine, &zeph::RTCMixin::connectionDelayChanged, &m_context,
                         [this](std::chrono::milliseconds d) { delays << d.count(); });
        QObject::connect(&m_engine, &zeph::RTCMixin::rtcController, &m_context, [this](const zeph::RtcEvent &) { ++reconnects; });
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &r) { logs << r.loggerName + QStringLiteral(": ") + r.message; });
    }
    void TearDown() override
    {
        zeph::TRTCTools::musicRobot.reset();
        logging::RootLogger::instance().resetForTest();
    }

    void call(const char *kind, const Json &payload) { m_engine.onTrtcListener(QString::fromLatin1(kind), payload); }
    [[nodiscard]] int published() const
    {
        return int(statuses.size() + users.size() + volumes.size() + muted.size() + tester.size() + delays.size()) + reconnects;
    }

    rtc_standin::TrtcSdk m_sdk;
    zeph::TRTC m_engine{[this] { return &m_sdk; }};
    QObject m_context;
    QList<ConnectionStatus> statuses;
    QList<RtcUserChangedEvent> users;
    QList<QHash<QString, double>> volumes;
    QList<QVariantMap> muted;
    QList<double> tester;
    QList<qint64> delays;
    int reconnects = 0;
    QStringList logs;
};

TEST_F(TrtcCallbacks, PeerMessagesGiveTheirMutedValue)
{
    const std::pair<const char *, int> cases[] = {
        {"1", 1}, {"0", 0}, {"10", 1}, {"x", 0}, {"", 0}, {"Optional(\"1\")", 1}, {"Optional(1)", 0}, {"Optional()", 0}, {"٣", 0},
    };
    for (const auto &[message, value] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(zeph::TRTC::validateMessageIfNeeded(QString::fromUtf8(message)), value);
        muted.clear();
        call("onRecvCustomCmdMsg", Json{{"userId", "10002"}, {"cmdID", 0}, {"seq", 1}, {"message", message}});
        EXPECT_EQ(muted, (QList<QVariantMap>{{{"userId", "10002"}, {"muted", value}}}));
    }
}

TEST_F(TrtcCallbacks, PeerMessagesOfAWrongShapeAreIgnored)
{
    const Json payloads[] = {
        Json("1"),
        Json{{"userId", "10002"}, {"message", "1"}},
        Json{{"userId", "10002"}, {"cmdID", "0"}, {"message", "1"}},
        Json{{"userId", 10002}, {"cmdID", 0}, {"message", "1"}},
        Json{{"userId", "10002"}, {"cmdID", 0}, {"message", 1}},
    };
    for (const Json &payload : payloads) {
        call("onRecvCustomCmdMsg", payload);
    }
    EXPECT_EQ(published(), 0);
}

TEST_F(TrtcCallbacks, VolumeReportsGiveFractionsAndTheOwnLevelAgainstTheSensitivity)
{
    struct Case {
        const char *name;
        Json payload;
        QList<QHash<QString, double>> published;
        bool below;
    };
    const Case cases[] = {
        {"own and other", Json{{"userVolumes", Json::array({Json{{"userId", ""}, {"volume", 40}}, Json{{"userId", "10002"}, {"volume", 3}}})}},
         {{{"10001", 0.4}, {"10002", 0.03}}}, true},
        {"text volume, bad entries skipped, later entry wins",
         Json{{"userVolumes", Json::array({Json{{"userId", "10002"}, {"volume", "7"}}, Json{{"userId", "10003"}, {"volume", 4.5}},
                                           Json("x"), Json{{"userId", "10004"}}, Json{{"userId", "10005"}, {"volume", 101}},
                                           Json{{"userId", "10006"}, {"volume", -1}}, Json{{"userId", "10002"}, {"volume", 9}}})}},
         {{{"10002", 0.09}}}, false},
        {"own level above the threshold", Json{{"userVolumes", Json::array({Json{{"volume", 60}}})}}, {{{"10001", 0.6}}}, false},
        {"empty list still publishes", Json{{"userVolumes", Json::array()}}, {{}}, false},
        {"not a list", Json{{"userVolumes", "x"}}, {}, false},
        {"not a map", Json::array(), {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_engine.autoInputSensitivity = false;
        m_engine.inputSensitivity = 50;
        m_engine.belowSensitivity.set(false);
        volumes.clear();
        call("onUserVoiceVolume", c.payload);
        ASSERT_EQ(volumes.size(), c.published.size());
        for (qsizetype i = 0; i < volumes.size(); ++i) {
            EXPECT_EQ(volumes[i].keys().size(), c.published[i].keys().size());
            for (auto it = c.published[i].cbegin(); it != c.published[i].cend(); ++it) {
                EXPECT_DOUBLE_EQ(volumes[i].value(it.key(), -1), it.value()) << it.key().toStdString();
            }
        }
        EXPECT_EQ(m_engine.belowSensitivity.value(), c.below);
    }
}

TEST_F(TrtcCallbacks, AutomaticSensitivityLeavesTheFlagAlone)
{
    m_engine.autoInputSensitivity = true;
    m_engine.inputSensitivity = 50;
    call("onUserVoiceVolume", Json{{"userVolumes", Json::array({Json{{"userId", ""}, {"volume", 5}}})}});
    EXPECT_FALSE(m_engine.belowSensitivity.value());
}

TEST_F(TrtcCallbacks, RoomResultsPublishTheConnectionStatus)
{
    struct Case {
        const char *kind;
        Json payload;
        QList<ConnectionStatus> published;
    };
    const Case cases[] = {
        {"onEnterRoom", Json(350), {ConnectionStatus::succeed}},
        {"onEnterRoom", Json(0), {ConnectionStatus::failed}},
        {"onEnterRoom", Json(-3319), {ConnectionStatus::failed}},
        {"onEnterRoom", Json("350"), {ConnectionStatus::failed}},
        {"onExitRoom", Json(0), {ConnectionStatus::unconnected}},
        {"onExitRoom", Json(1), {}},
        {"onExitRoom", Json(nullptr), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.payload.dump());
        statuses.clear();
        m_engine.addUser("10002", false);
        call(c.kind, c.payload);
        EXPECT_EQ(statuses, c.published);
        EXPECT_EQ(m_engine.isUserIn("10002"), QLatin1String(c.kind) == QLatin1String("onEnterRoom"))
            << "every exit result clears the user table";
    }
}

TEST_F(TrtcCallbacks, RemoteUsersJoinAndLeaveWithTheirRobotFlag)
{
    struct Case {
        const char *name;
        std::optional<QString> robot;
        const char *kind;
        Json payload;
        QList<RtcUserChangedEvent> published;
    };
    const Case cases[] = {
        {"no robot known", std::nullopt, "onRemoteUserEnterRoom", Json("10002"), {{"10002", false, RtcUserChangedType::join}}},
        {"robot without an id flags nobody", QString(), "onRemoteUserEnterRoom", Json("10002"), {{"10002", false, RtcUserChangedType::join}}},
        {"id containing the robot's", QString("900"), "onRemoteUserEnterRoom", Json("r-900-1"), {{"r-900-1", true, RtcUserChangedType::join}}},
        {"join of a number", std::nullopt, "onRemoteUserEnterRoom", Json(10002), {}},
        {"leave", QString("900"), "onRemoteUserLeaveRoom", Json{{"userId", "900"}, {"reason", 0}}, {{"900", true, RtcUserChangedType::leave}}},
        {"leave without an id", std::nullopt, "onRemoteUserLeaveRoom", Json{{"userId", ""}}, {}},
        {"leave of a text", std::nullopt, "onRemoteUserLeaveRoom", Json("10002"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        users.clear();
        zeph::TRTCTools::musicRobot = c.robot;
        call(c.kind, c.payload);
        EXPECT_EQ(users, c.published);
    }
}

TEST_F(TrtcCallbacks, MeasurementsAndRecoveryArePublished)
{
    call("onTestMicVolume", Json(57));
    call("onTestMicVolume", Json("57"));
    ASSERT_EQ(tester.size(), 1);
    EXPECT_DOUBLE_EQ(tester.first(), 0.57);

    const Json result{{"ip", "127.0.0.1"}, {"quality", 1}, {"upLostRate", 0.25}, {"downLostRate", 0}};
    Json withRtt = result;
    withRtt["rtt"] = 35;
    Json badRtt = result;
    badRtt["rtt"] = "slow";
    call("onSpeedTest", Json{{"finishedCount", 1}, {"totalCount", 2}, {"currentResult", withRtt}});
    call("onSpeedTest", Json{{"finishedCount", 2}, {"totalCount", 2}, {"currentResult", badRtt}});
    call("onSpeedTest", Json("x"));
    EXPECT_EQ(delays, QList<qint64>{35});
    EXPECT_TRUE(logs.contains(QStringLiteral("sdk.trtc: current server：1, total server: 2\ncurrent ip: 127.0.0.1, quality: 1\n"
                                             "upLostRate: 25%\ndownLostRate:0%, rtt: 35")))
        << logs.join('\n').toStdString();

    call("onConnectionLost", Json(nullptr));
    call("onTryToReconnect", Json(nullptr));
    EXPECT_EQ(reconnects, 0);
    call("onConnectionRecovery", Json(nullptr));
    EXPECT_EQ(reconnects, 1);

    call("onError", Json{{"errCode", -1}, {"errMsg", "bad"}, {"extraInfo", ""}});
    call("onWarning", Json{{"warningCode", 5}});
    call("onSomethingNew", Json(1));
    EXPECT_TRUE(logs.contains(QStringLiteral("trtc.tools: trtc error -1:bad ")));
}

TEST_F(TrtcCallbacks, NothingChangesAfterSignOut)
{
    m_engine.addUser("10002", false);
    users.clear();
    m_engine.logout();
    call("onEnterRoom", Json(350));
    call("onExitRoom", Json(0));
    call("onRemoteUserEnterRoom", Json("10003"));
    call("onConnectionRecovery", Json(nullptr));
    call("onUserVoiceVolume", Json{{"userVolumes", Json::array()}});
    call("onRecvCustomCmdMsg", Json{{"userId", "10002"}, {"cmdID", 0}, {"message", "1"}});
    call("onTestMicVolume", Json(57));
    EXPECT_EQ(published(), 0);
    EXPECT_TRUE(m_engine.isUserIn("10002"));
}

TEST(TrtcBinding, AMissingSdkFailsTheInitialisationAndSigningInBindsItLater)
{
    rtc_standin::TrtcSdk sdk;
    bool available = false;
    zeph::TRTC engine([&]() -> rtc_standin::TrtcSdk * { return available ? &sdk : nullptr; });
    EXPECT_THROW(test_support::runTask(engine.init()), std::runtime_error);
    EXPECT_EQ(engine.sdk(), nullptr);

    available = true;
    EXPECT_THROW(test_support::runTask(engine.init()), std::runtime_error) << "the failed run stays the answer";
    engine.initSDK();
    EXPECT_EQ(engine.sdk(), &sdk);
    // Calls before the binding complete without effect rather than fail.
    zeph::TRTC unbound([]() -> rtc_standin::TrtcSdk * { return nullptr; });
    EXPECT_TRUE(test_support::runTask(unbound.getVoiceDeviceList(zeph::VoiceDeviceType::microphone)).isEmpty());
    test_support::runTask(unbound.setRemoteVolume("10002", 0.5));
    test_support::runTask(unbound.close());
}

} // namespace
