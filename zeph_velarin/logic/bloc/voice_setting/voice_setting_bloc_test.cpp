#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "logic/bloc/voice_setting/voice_setting_holder.h"

#include "bloc/storage.h"
#include "data/data/provider_test_support.h"
#include "data/sdk/trtc/trtc.h"
#include "rtc_standin/test_control.h"
#include "rtc_standin/trtc_device_manager.h"
#include "rtc_standin/trtc_sdk.h"

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using test_support::waitFor;
using namespace std::chrono_literals;
namespace control = rtc_standin::test_control;

constexpr int kMicrophones = 0;
constexpr int kSpeakers = 1;

/// The device holder over a stand-in engine of its own whose device lists the test sets, the
/// persisted-state store in a temporary folder, and a poll of 100 ms.
class VoiceSettingBlocTest : public provider_test::ProviderTest {
protected:
    VoiceSettingBlocTest()
        : ProviderTest(provider_test::ProviderTestOptions{.timeScale = 0.05})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        m_storage = bloc::Storage::open(m_dir.filePath(QStringLiteral("store")));
        bloc::Storage::install(m_storage);
        // The engine and its SDK live for the whole program, as the application's do.
        static rtc_standin::TrtcSdk *sdk = new rtc_standin::TrtcSdk();
        static TRTC *engine = new TRTC([] { return sdk; });
        m_sdk = sdk;
        m_engine = engine;
        control::setDevices(m_sdk, kMicrophones, {{"m1", "Mic A"}, {"m2", "Mic B"}});
        control::setDevices(m_sdk, kSpeakers, {{"s1", "Speaker"}});
    }

    void TearDown() override
    {
        m_holder.reset();
        control::clearDevices(m_sdk, kMicrophones);
        control::clearDevices(m_sdk, kSpeakers);
        bloc::Storage::install(nullptr);
        ProviderTest::TearDown();
    }

    VoiceSettingBloc &start()
    {
        m_holder = std::make_unique<VoiceSettingHolder>(nullptr, m_engine);
        m_holder->start();
        EXPECT_TRUE(waitFor([&] { return bloc().polling(); }));
        return bloc();
    }
    VoiceSettingBloc &bloc() { return *m_holder->bloc(); }
    [[nodiscard]] QString current(int type) const { return m_sdk->getDeviceManager()->currentDeviceId(type); }
    [[nodiscard]] QStringList deviceToasts() const
    {
        return m_toasts.filter(QStringLiteral("已变更为"));
    }

    std::shared_ptr<bloc::Storage> m_storage;
    rtc_standin::TrtcSdk *m_sdk = nullptr;
    TRTC *m_engine = nullptr;
    std::unique_ptr<VoiceSettingHolder> m_holder;
};

TEST_F(VoiceSettingBlocTest, AFirstStartChoosesTheDefaultOfEachTypeAtItsFirstPollWithAToast)
{
    VoiceSettingBloc &voice = start();
    ASSERT_GE(voice.state().microphoneDeviceList.size(), 3);
    EXPECT_EQ(voice.state().microphoneDeviceList.first(), (VoiceDevice{"m1", "Mic A", true})) << "the default in front";
    EXPECT_EQ(voice.state().headsetDeviceList,
              (QList<VoiceDevice>{{"s1", "Speaker", true}, {"s1", "Speaker", false}}));
    EXPECT_TRUE(voice.state().selectedMicrophoneDeviceId.isEmpty()) << "nothing is chosen before the poll";
    ASSERT_TRUE(waitFor([&] {
        return voice.state().selectedMicrophoneDeviceId == QLatin1String("default")
            && voice.state().selectedHeadsetDeviceId == QLatin1String("default");
    }));
    ASSERT_TRUE(waitFor([&] { return deviceToasts().size() == 2; })) << m_toasts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(deviceToasts().at(0).endsWith(QStringLiteral("语音输入设备已变更为Mic A"))) << deviceToasts().at(0).toStdString();
    EXPECT_TRUE(deviceToasts().at(1).endsWith(QStringLiteral("语音输出设备已变更为Speaker")));
    EXPECT_EQ(current(kMicrophones), QStringLiteral("m1"));
    EXPECT_EQ(m_storage->read(voice.storageKey()).value_or(json_qt::Json()).dump(),
              R"({"selectedMicrophoneDeviceId":"default","selectedHeadsetDeviceId":"default"})");
}

TEST_F(VoiceSettingBlocTest, ChoosingInTheSettingsIsQuietAndAnUnpluggedChoiceFallsBackToTheFirstWithAToast)
{
    VoiceSettingBloc &voice = start();
    ASSERT_TRUE(waitFor([&] { return deviceToasts().size() == 2; }));
    voice.add(VoiceSettingDeviceChanged{VoiceDeviceType::microphone, QStringLiteral("m2"), false});
    ASSERT_TRUE(waitFor([&] { return voice.state().selectedMicrophoneDeviceId == QLatin1String("m2"); }));
    EXPECT_TRUE(waitFor([&] { return current(kMicrophones) == QLatin1String("m2"); }));
    EXPECT_EQ(deviceToasts().size(), 2) << "a choice in the settings shows no toast";

    control::setDevices(m_sdk, kMicrophones, {{"m1", "Mic A"}});
    ASSERT_TRUE(waitFor([&] { return voice.state().selectedMicrophoneDeviceId == QLatin1String("default"); }));
    ASSERT_TRUE(waitFor([&] { return deviceToasts().size() == 3; }));
    EXPECT_TRUE(deviceToasts().last().endsWith(QStringLiteral("语音输入设备已变更为Mic A")));
    EXPECT_TRUE(waitFor([&] { return current(kMicrophones) == QLatin1String("m1"); }));
}

TEST_F(VoiceSettingBlocTest, TheDefaultChoiceFollowsTheSystemDefaultAndQuietPollsDoNothing)
{
    VoiceSettingBloc &voice = start();
    ASSERT_TRUE(waitFor([&] { return deviceToasts().size() == 2; }));
    control::setDevices(m_sdk, kMicrophones, {{"m2", "Mic B"}, {"m1", "Mic A"}});
    ASSERT_TRUE(waitFor([&] { return deviceToasts().size() == 3; }));
    EXPECT_TRUE(deviceToasts().last().endsWith(QStringLiteral("语音输入设备已变更为Mic B")));
    EXPECT_EQ(voice.state().selectedMicrophoneDeviceId, QStringLiteral("default"));
    EXPECT_TRUE(waitFor([&] { return current(kMicrophones) == QLatin1String("m2"); }));

    // Two more reads of each type without a change.
    const int polls = 4;
    int reads = 0;
    auto *timer = voice.findChild<QTimer *>();
    ASSERT_NE(timer, nullptr);
    QObject::connect(timer, &QTimer::timeout, &m_context, [&reads] { ++reads; });
    ASSERT_TRUE(waitFor([&] { return reads >= polls && !voice.isBusy(); }));
    EXPECT_EQ(deviceToasts().size(), 3);
}

TEST_F(VoiceSettingBlocTest, AnEmptyListClearsTheChoiceAndReturningDevicesChooseTheFirst)
{
    VoiceSettingBloc &voice = start();
    ASSERT_TRUE(waitFor([&] { return voice.state().selectedHeadsetDeviceId == QLatin1String("default"); }));
    control::setDevices(m_sdk, kSpeakers, {});
    ASSERT_TRUE(waitFor([&] { return voice.state().headsetDeviceList.isEmpty(); }));
    EXPECT_TRUE(voice.state().selectedHeadsetDeviceId.isEmpty());
    control::setDevices(m_sdk, kSpeakers, {{"s2", "Headphones"}});
    ASSERT_TRUE(waitFor([&] { return voice.state().selectedHeadsetDeviceId == QLatin1String("default"); }));
    EXPECT_TRUE(waitFor([&] { return deviceToasts().last().endsWith(QStringLiteral("语音输出设备已变更为Headphones")); }));
}

TEST_F(VoiceSettingBlocTest, StoredChoicesApplyQuietlyAtStartAndAnUnreadableRecordGivesNone)
{
    struct Case {
        const char *record;
        const char *microphone;
        const char *headset;
    };
    for (const Case c : {Case{R"({"selectedMicrophoneDeviceId":"m2","selectedHeadsetDeviceId":"s1"})", "m2", "s1"},
                         Case{R"({"selectedMicrophoneDeviceId":"m2"})", "", ""},
                         Case{R"({"selectedMicrophoneDeviceId":"m2","selectedHeadsetDeviceId":7})", "", ""},
                         Case{R"([1,2])", "", ""}}) {
        m_storage->write(QStringLiteral("VoiceSettingBloc"), *json_qt::parse(QByteArray(c.record)));
        m_holder = std::make_unique<VoiceSettingHolder>(nullptr, m_engine);
        EXPECT_EQ(bloc().state().selectedMicrophoneDeviceId, QLatin1String(c.microphone)) << c.record;
        EXPECT_EQ(bloc().state().selectedHeadsetDeviceId, QLatin1String(c.headset)) << c.record;
    }
    m_storage->write(QStringLiteral("VoiceSettingBloc"),
                     *json_qt::parse(QByteArray(R"({"selectedMicrophoneDeviceId":"m2","selectedHeadsetDeviceId":"s1"})")));
    const int toastsBefore = int(deviceToasts().size());
    VoiceSettingBloc &voice = start();
    EXPECT_TRUE(waitFor([&] { return current(kMicrophones) == QLatin1String("m2") && !voice.isBusy(); }));
    EXPECT_EQ(voice.state().selectedMicrophoneDeviceId, QStringLiteral("m2"));
    EXPECT_EQ(deviceToasts().size(), toastsBefore) << "the stored choice is applied without a toast";
}

TEST_F(VoiceSettingBlocTest, QualityAndSensitivityReachTheEngine)
{
    VoiceSettingBloc &voice = start();
    voice.add(VoiceSettingAudioQualityChanged{VoiceQualityMode::music});
    voice.add(VoiceSettingInputSensitivityChanged{0.4});
    voice.add(VoiceSettingAutoInputSensitivityChanged{false});
    ASSERT_TRUE(waitFor([&] { return voice.state().audioQuality == VoiceQualityMode::music; }));
    EXPECT_EQ(voice.state().inputSensitivity, 0.4);
    EXPECT_FALSE(voice.state().autoInputSensitivity);
    EXPECT_EQ(m_engine->inputSensitivity, 0.4);
    EXPECT_FALSE(m_engine->autoInputSensitivity);
    m_engine->autoInputSensitivity = true;
    m_engine->inputSensitivity = 0.0;
}

TEST(VoiceSettingState, DevicesCompareByIdAndThePollDecidesByTheTable)
{
    VoiceSettingState a;
    a.microphoneDeviceList = {{"m1", "Mic", true}, {"m1", "Mic", false}};
    VoiceSettingState renamed = a;
    renamed.microphoneDeviceList[1].deviceName = QStringLiteral("Renamed");
    EXPECT_EQ(a, renamed) << "a device that changes only its name publishes nothing";
    VoiceSettingState reordered = a;
    reordered.microphoneDeviceList = {{"m2", "Other", true}, {"m1", "Mic", false}};
    EXPECT_NE(a, reordered);

    const QList<VoiceDevice> devices{{"m1", "A", true}, {"m1", "A", false}, {"m2", "B", false}};
    const QList<VoiceDevice> plain{{"m2", "B", false}, {"m1", "A", false}};
    struct Case {
        const char *choice;
        const char *previousDefault;
        QList<VoiceDevice> devices;
        std::optional<QString> expected;
    };
    for (const Case &c : {Case{"", "", devices, QStringLiteral("default")},
                          Case{"m2", "m1", devices, std::nullopt},
                          Case{"m3", "m1", devices, QStringLiteral("default")},
                          Case{"m3", "", plain, QStringLiteral("m2")},
                          Case{"default", "m1", devices, std::nullopt},
                          Case{"default", "m2", devices, QStringLiteral("default")},
                          Case{"m1", "m1", {}, std::nullopt}}) {
        EXPECT_EQ(followedChoice(QLatin1String(c.choice), QLatin1String(c.previousDefault), c.devices), c.expected)
            << c.choice << " " << c.previousDefault;
    }
}

} // namespace
} // namespace zeph
