#include "data/sdk/rtc/agora.h"
#include "data/sdk/rtc/rtc_mixin.h"
#include "data/sdk/rtc/rtc_service.h"
#include "env_service/env_map.h"
#include "env_service/env_table.h"
#include "support/async_test.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using zeph::ConnectionStatus;
using zeph::RtcUserChangedEvent;
using zeph::RtcUserChangedType;

// An engine over no SDK that lists what the shared state asks of it.
class ProbeEngine final : public zeph::RTCMixin {
public:
    QStringList calls;
    int initRuns = 0;
    bool failInit = false;
    QTimer initGate;

    ProbeEngine() { initGate.setSingleShot(true); }

    using RTCMixin::afterEnterRoom;
    using RTCMixin::beforeEnterRoom;
    using RTCMixin::beforeLeaveRoom;
    using RTCMixin::startLocalAudio;

    QString className() const override { return QStringLiteral("Probe"); }
    void initSDK() override {}
    QCoro::Task<> close() override { co_return; }
    QCoro::Task<bool> enterRoom(QString, QString) override { co_return true; }
    QCoro::Task<> leaveRoom() override { co_return; }
    QCoro::Task<> setAudioQuality(zeph::VoiceQualityMode) override { co_return; }
    QCoro::Task<QList<zeph::VoiceDevice>> getVoiceDeviceList(zeph::VoiceDeviceType) override { co_return QList<zeph::VoiceDevice>{}; }
    QCoro::Task<> setCurrentDevice(zeph::VoiceDeviceType, QString) override { co_return; }
    QCoro::Task<> setCurrentDeviceVolume(zeph::VoiceDeviceType, double) override { co_return; }
    QCoro::Task<> startMicDeviceTest() override { co_return; }
    QCoro::Task<> stopMicDeviceTest() override { co_return; }
    QCoro::Task<> setRemoteVolume(QString, double) override { co_return; }
    QCoro::Task<> setMusicRobot(QString) override { co_return; }
    QCoro::Task<> broadcastMicrophoneMutedState(bool) override { co_return; }
    QCoro::Task<> startSystemAudioLoopback(QString) override { co_return; }
    void stopSystemAudioLoopback() override {}
    QCoro::Task<> setSystemAudioLoopbackVolume(double, bool) override { co_return; }

protected:
    QCoro::Task<> initEngine() override
    {
        ++initRuns;
        if (initGate.isActive()) {
            co_await initGate;
        }
        if (failInit) {
            throw std::runtime_error("no sdk");
        }
    }
    QCoro::Task<> applyMuteLocal(bool forced, bool silent) override
    {
        calls << QStringLiteral("mute forced=%1 silent=%2").arg(forced).arg(silent);
        co_return;
    }
    QCoro::Task<> applyMuteAllRemote(bool muted) override
    {
        calls << QStringLiteral("remote %1").arg(muted);
        co_return;
    }
    QCoro::Task<> applyStartLocalAudio() override
    {
        calls << QStringLiteral("start");
        co_return;
    }
};

// Collects what one run of a task gives: done, or the failure's text.
QCoro::Task<> collect(QCoro::Task<> task, QStringList *outcomes)
{
    try {
        co_await std::move(task);
        outcomes->append(QStringLiteral("done"));
    } catch (const std::exception &error) {
        outcomes->append(QString::fromUtf8(error.what()));
    }
}

TEST(RtcMixin, ConcurrentInitCallersShareOneRunAndAFailedRunStaysTheAnswer)
{
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing" : "succeeding");
        ProbeEngine engine;
        engine.failInit = fail;
        engine.initGate.start(20ms);
        QStringList outcomes;
        collect(engine.init(), &outcomes);
        collect(engine.init(), &outcomes);
        ASSERT_TRUE(test_support::waitFor([&] { return outcomes.size() == 2; }));
        const QString expected = fail ? QStringLiteral("no sdk") : QStringLiteral("done");
        EXPECT_EQ(outcomes, (QStringList{expected, expected}));
        EXPECT_EQ(engine.initRuns, 1);
        EXPECT_EQ(engine.initialised(), !fail);

        collect(engine.init(), &outcomes);
        ASSERT_TRUE(test_support::waitFor([&] { return outcomes.size() == 3; }));
        EXPECT_EQ(outcomes.last(), expected);
        EXPECT_EQ(engine.initRuns, 1);
    }
}

TEST(RtcMixin, EffectiveLocalMuteFollowsTheFlagsOnlyInARoom)
{
    struct Case {
        const char *name;
        bool autoSensitivity;
        bool below;
        bool local;
        bool hotkey;
        bool forced;
        const char *applied;
    };
    const Case cases[] = {
        {"open microphone", true, false, false, true, false, "mute forced=0 silent=0"},
        {"auto ignores a low level", true, true, false, true, false, "mute forced=0 silent=0"},
        {"manual low level", false, true, false, true, false, "mute forced=0 silent=1"},
        {"switched off", true, false, true, true, false, "mute forced=0 silent=1"},
        {"push-to-talk released", true, false, false, false, false, "mute forced=0 silent=1"},
        {"administrator", true, false, false, true, true, "mute forced=1 silent=0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProbeEngine engine;
        engine.autoInputSensitivity = c.autoSensitivity;
        engine.belowSensitivity.set(c.below);
        engine.localMuted.set(c.local);
        engine.hotkeyPressDown.set(c.hotkey);
        engine.forceMuted.set(c.forced);
        EXPECT_TRUE(engine.calls.isEmpty()) << "outside a room the flags change silently";

        test_support::runTask(engine.startLocalAudio());
        EXPECT_EQ(engine.calls, (QStringList{"start", c.applied}));
    }
}

TEST(RtcMixin, RoomSubscriptionsReactOnlyToChangesAndEndWithTheRoom)
{
    ProbeEngine engine;
    engine.afterEnterRoom();
    engine.forceMuted.set(true);
    engine.forceMuted.set(true); // unchanged: no second application
    engine.remoteMuted.set(true);
    engine.hotkeyPressDown.set(true);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(engine.calls, (QStringList{"mute forced=1 silent=0", "remote 1"}));

    engine.beforeLeaveRoom();
    engine.forceMuted.set(false);
    engine.remoteMuted.set(false);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(engine.calls.size(), 2);
}

TEST(RtcMixin, UserTableKeepsOneEntryForTwoJoinsAndForgetsOnLeave)
{
    ProbeEngine engine;
    QList<RtcUserChangedEvent> events;
    QObject::connect(&engine, &zeph::RTCMixin::userChanged, [&](const RtcUserChangedEvent &e) { events << e; });
    engine.addUser("u2", false);
    engine.addUser("u2", false);
    EXPECT_EQ(engine.allUserIds(), QSet<QString>{"u2"});
    engine.removeUser("u2", true);
    EXPECT_FALSE(engine.isUserIn("u2"));
    EXPECT_EQ(events, (QList<RtcUserChangedEvent>{{"u2", false, RtcUserChangedType::join},
                                                   {"u2", false, RtcUserChangedType::join},
                                                   {"u2", true, RtcUserChangedType::leave}}));
}

TEST(RtcMixin, TheChannelIsEmptyUntilTheFirstRoomAndStaysAfterLeaving)
{
    ProbeEngine engine;
    QList<ConnectionStatus> statuses;
    QObject::connect(&engine, &zeph::RTCMixin::connectionStatusChanged, [&](ConnectionStatus s) { statuses << s; });
    EXPECT_TRUE(engine.currentChannelId().isEmpty());
    engine.beforeEnterRoom("v1", "a1");
    engine.beforeLeaveRoom();
    EXPECT_EQ(engine.currentChannelId(), "v1");
    EXPECT_EQ(statuses, QList<ConnectionStatus>{ConnectionStatus::connecting});
}

TEST(RtcStream, ListenersGetEventsQueuedAndOnlyThosePublishedWhileListening)
{
    ProbeEngine engine;
    zeph::RtcStream<RtcUserChangedEvent> stream(&engine, &zeph::RTCMixin::userChanged);
    QObject context;
    QStringList early;
    stream.listen(&context, [&](const RtcUserChangedEvent &e) { early << e.userId; });
    engine.addUser("u1", false);
    EXPECT_TRUE(early.isEmpty()) << "never inside the publication";

    QStringList late;
    stream.listen(&context, [&](const RtcUserChangedEvent &e) { late << e.userId; });
    engine.addUser("u2", false);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(early, (QStringList{"u1", "u2"}));
    EXPECT_EQ(late, QStringList{"u2"});
}

class RtcServiceChoice : public testing::Test {
protected:
    void setSwitches(const QList<QPair<QString, QString>> &switches)
    {
        env_service::EnvMap map;
        for (const auto &[name, value] : switches) {
            map.set(name, value);
        }
        env_service::EnvTable::instance().resetForTest(map, QStringLiteral("/nonexistent/wendro"));
        env_service::EnvTable::instance().ensureSync();
    }
    void TearDown() override { env_service::EnvTable::instance().resetForTest(); }
};

TEST_F(RtcServiceChoice, SwitchesAndTypePickTheEngine)
{
    struct Case {
        const char *forcedTrtc;
        const char *forcedAgora;
        zeph::RTCType type;
        const char *engine;
    };
    const Case cases[] = {
        {"", "", zeph::RTCType::trtc, "TRTC"},
        {"", "", zeph::RTCType::agora, "Agora"},
        {"", "true", zeph::RTCType::trtc, "Agora"},
        {"true", "true", zeph::RTCType::trtc, "TRTC"},
        {"true", "", zeph::RTCType::agora, "TRTC"},
        {"yes", "", zeph::RTCType::agora, "Agora"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.forcedTrtc, c.forcedAgora).arg(int(c.type)).toStdString());
        setSwitches({{"ZEPH_DEV_FORCED_TRTC", c.forcedTrtc}, {"ZEPH_DEV_FORCED_AGORA", c.forcedAgora}});
        EXPECT_EQ(zeph::RTCService(c.type).engine().className(), c.engine);
    }
}

TEST_F(RtcServiceChoice, TheStandByClassListsNothingAndKeepsSettings)
{
    setSwitches({{"ZEPH_DEV_FORCED_AGORA", "true"}});
    zeph::RTCService service;
    EXPECT_TRUE(test_support::runTask(service.getVoiceDeviceList(zeph::VoiceDeviceType::microphone)).isEmpty());
    EXPECT_FALSE(test_support::runTask(service.enterRoom("v1", "a1")));
    test_support::runTask(service.setAEC(true, 55));
    service.setAGC(true, 40);
    service.setAI(false);
    const zeph::Agora &agora = zeph::Agora::instance();
    EXPECT_TRUE(agora.aecEnabled());
    EXPECT_EQ(agora.aecLevel(), 55);
    EXPECT_EQ(agora.agcLevel(), 40);
    EXPECT_FALSE(agora.aiEnabled());
    EXPECT_TRUE(agora.currentChannelId().isEmpty()) << "entering does nothing";
}

} // namespace
