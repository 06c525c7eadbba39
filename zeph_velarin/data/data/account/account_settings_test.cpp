#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"

#include "data/data/provider_test_support.h"
#include "data/data/account/settings_provider.h"
#include "fake_service/default_routes.h"
#include "platform/auto_start.h"

#include <QDir>
#include <QFile>

using namespace provider_test;
using namespace zeph;

namespace {

class FakeAutoStart final : public platform::AutoStart {
public:
    void initAutoStart(const QString &path) override { executable = path; }
    QCoro::Task<> setAutoStart(bool value) override
    {
        enabled = value;
        co_return;
    }
    QCoro::Task<bool> autoStart() override { co_return enabled; }
    QString executable;
    bool enabled = false;
};

using AccountSettingsTest = BareServiceProviderTest;

TEST_F(AccountSettingsTest, NotificationSwitchesLoadChangeOneKeyAndFallBackToOff)
{
    auto &notifications = NotificationDataProvider::instance();
    Json all = Json::object();
    for (const auto type : NotificationDataProvider::kTypes)
        all[NotificationDataProvider::serverKey(type).toStdString()] = true;
    all["interactionBeep"] = "yes";
    answer("GET", "/client/v1/person/v1/notification/v1/query", all);
    EXPECT_TRUE(test_support::runTask(notifications.initNotification()));
    EXPECT_TRUE(notifications.isOn(UpdateSettingType::mute));
    EXPECT_FALSE(notifications.isOn(UpdateSettingType::interactionBeep)) << "a non-boolean reads as off";

    answer("PUT", "/client/v1/person/v1/notification/v1/edit", true);
    EXPECT_TRUE(test_support::runTask(notifications.setNotificationOption(UpdateSettingType::mute, false)));
    EXPECT_EQ(m_service.lastRequest("/client/v1/person/v1/notification/v1/edit")->json(), (Json{{"chatBeep", false}}));
    EXPECT_FALSE(notifications.isOn(UpdateSettingType::mute));
    EXPECT_TRUE(notifications.isOn(UpdateSettingType::headsetMute));

    answer("PUT", "/client/v1/person/v1/notification/v1/edit", nullptr, false);
    EXPECT_FALSE(test_support::runTask(notifications.setNotificationOption(UpdateSettingType::headsetMute, false)));
    EXPECT_TRUE(notifications.isOn(UpdateSettingType::headsetMute));

    answer("GET", "/client/v1/person/v1/notification/v1/query", nullptr, false);
    EXPECT_FALSE(test_support::runTask(notifications.initNotification()));
    for (const auto type : NotificationDataProvider::kTypes)
        EXPECT_FALSE(notifications.isOn(type)) << toString(type).toStdString();
}

TEST_F(AccountSettingsTest, NotificationVolumeDefaultsToHalfUnlessANumberIsStored)
{
    auto &notifications = NotificationDataProvider::instance();
    test_support::runTask(notifications.initNotificationVolume());
    EXPECT_DOUBLE_EQ(notifications.notificationVolume(), 0.5);
    test_support::runTask(notifications.setNotificationVolume(0.8));
    StoreService::instance().flushAll();
    EXPECT_TRUE(QFile::exists(QDir(sandbox()).filePath("10001/notificationVolume/notificationVolume")));
    notifications.setHeldVolume(0.1);
    test_support::runTask(notifications.initNotificationVolume());
    EXPECT_DOUBLE_EQ(notifications.notificationVolume(), 0.8);

    // Any number is read and clamped; what is not a number reads as the default.
    const QList<std::pair<Json, double>> stored{{Json(1), 1.0}, {Json(7), 1.0}, {Json(-0.2), 0.0},
                                                {Json("0.8"), 0.5}, {Json(nullptr), 0.5}, {Json(true), 0.5}};
    for (const auto &[value, expected] : stored) {
        StoreService::instance().userStore().writeCacheSync("notificationVolume", Json{{"notificationVolume", value}},
                                                            {"notificationVolume"});
        test_support::runTask(notifications.initNotificationVolume());
        EXPECT_DOUBLE_EQ(notifications.notificationVolume(), expected) << json_qt::dump(value).toStdString();
    }
}

TEST_F(AccountSettingsTest, SettingsKeepLastValuesOnFailureAndReachStartAtLogin)
{
    SettingsProvider settings;
    auto fake = std::make_unique<FakeAutoStart>();
    FakeAutoStart *autoStart = fake.get();
    settings.setAutoStartForTest(std::move(fake));

    answer("GET", "/client/v1/person/v1/selfDetail",
           Json{{"uid", "10001"}, {"name", "我"}, {"avatar", ""}, {"personVIPEndTime", 1800000000}, {"stealth", true}});
    EXPECT_EQ(test_support::runTask(settings.accountSetting()).name, "我");
    EXPECT_EQ(settings.vipEndTime(), 1800000000);
    EXPECT_TRUE(settings.stealth());
    answer("GET", "/client/v1/person/v1/selfDetail", nullptr, false);
    EXPECT_EQ(test_support::runTask(settings.accountSetting()).name, "我") << "the previous detail";
    settings.init();
    EXPECT_TRUE(test_support::runTask(settings.accountSetting()).name.isEmpty()) << "the empty detail after a reset";

    answer("GET", "/client/v1/person/v1/privacy/v1/query", Json{{"notFriendChat", true}, {"everyoneAdd", true}});
    EXPECT_TRUE(test_support::runTask(settings.privacySetting()).value("notFriendChat"));
    answer("GET", "/client/v1/person/v1/privacy/v1/query", nullptr, false);
    EXPECT_TRUE(test_support::runTask(settings.privacySetting()).value("everyoneAdd"));
    answer("PUT", "/client/v1/person/v1/privacy/v1/edit", true);
    EXPECT_TRUE(test_support::runTask(settings.privacySettingUpdate(true, false, true, false)));
    EXPECT_EQ(m_service.lastRequest("/client/v1/person/v1/privacy/v1/edit")->json()["areaMemberAdd"], true);

    answer("GET", "/client/v1/person/v1/passwordSet", true);
    EXPECT_TRUE(test_support::runTask(settings.passwordSet("13800000000")));
    answer("GET", "/client/v1/person/v1/passwordSet", nullptr, false);
    EXPECT_TRUE(test_support::runTask(settings.passwordSet("13800000000")));

    answer("POST", "/person/v1/privacy/savaPlayingSateDisplay", true);
    EXPECT_TRUE(test_support::runTask(settings.setInfoByName(UpdateInfoType::displayPlayingState, {})).success);
    EXPECT_EQ(m_service.lastRequest("/person/v1/privacy/savaPlayingSateDisplay")->json()["displayPlayingState"], false);

    test_support::runTask(settings.setAutoStart(true));
    EXPECT_TRUE(test_support::runTask(settings.autoStart()));
    EXPECT_TRUE(autoStart->enabled);
}

TEST_F(AccountSettingsTest, HotkeyDocumentRoundTripsAndReadsTheLegacyForm)
{
    auto &hotkeys = HotkeySettingDataProvider::instance();
    answer("POST", "/client/v1/settings/v1/shortcutsUpdate", true);
    EXPECT_TRUE(test_support::runTask(hotkeys.storeHotkeySetting({17, 65}, {}, {18}, {}, {113, 114})));
    const QString stored = QString::fromStdString(
        m_service.lastRequest("/client/v1/settings/v1/shortcutsUpdate")->json()["shortcuts"].get<std::string>());
    EXPECT_EQ(stored, R"({"speech":[17,65],"microphone":[],"headset":[18],"musicBot":[],"freeSpeech":[113,114],"version":"202310"})");

    answer("GET", "/client/v1/settings/v1/shortcuts", stored);
    const auto fetched = test_support::runTask(hotkeys.fetchHotkeySetting());
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->value(HotkeyRecordingType::speech), (HotkeyKeys{17, 65}));
    EXPECT_EQ(fetched->value(HotkeyRecordingType::freeSpeech), (HotkeyKeys{113, 114}));

    struct Case {
        QString document;
        std::optional<HotkeySetting> setting;
    };
    const QList<Case> cases = {
        {R"([113, "65"])", HotkeySetting{{HotkeyRecordingType::speech, {113, 65}}}},
        {R"({"version": "202301", "speech": [1]})", std::nullopt},
        {R"({"version": "202310", "speech": [1, "x"], "headset": 5})",
         HotkeySetting{{HotkeyRecordingType::speech, {1}}, {HotkeyRecordingType::microphone, {}},
                       {HotkeyRecordingType::headset, {}}, {HotkeyRecordingType::musicBot, {}},
                       {HotkeyRecordingType::freeSpeech, {}}}},
        {R"("text")", std::nullopt},
    };
    for (const Case &c : cases) {
        answer("GET", "/client/v1/settings/v1/shortcuts", c.document);
        EXPECT_EQ(test_support::runTask(hotkeys.fetchHotkeySetting()), c.setting) << c.document.toStdString();
    }
    answer("GET", "/client/v1/settings/v1/shortcuts", "{broken");
    EXPECT_FALSE(test_support::runTask(hotkeys.fetchHotkeySetting()));
    EXPECT_EQ(m_reportLabels.size(), 1) << "an undecodable document is reported";
    answer("GET", "/client/v1/settings/v1/shortcuts", "");
    EXPECT_FALSE(test_support::runTask(hotkeys.fetchHotkeySetting()));

    answer("POST", "/client/v1/settings/v1/shortcutsUpdate", nullptr, false);
    EXPECT_FALSE(test_support::runTask(hotkeys.storeHotkeySetting({113}, {}, {}, {}, {}))) << "a failed save says so";
}

TEST(HotkeyOverlap, ContainmentEitherWay)
{
    EXPECT_TRUE(HotkeySettingDataProvider::checkContains({17, 65}, {65}));
    EXPECT_TRUE(HotkeySettingDataProvider::checkContains({65}, {65, 17}));
    EXPECT_FALSE(HotkeySettingDataProvider::checkContains({17, 65}, {17, 66}));
    EXPECT_TRUE(HotkeySettingDataProvider::checkContains({}, {}));
    EXPECT_EQ(HotkeySettingDataProvider::defaultSetting().value(HotkeyRecordingType::speech), HotkeyKeys{113});
}

} // namespace

namespace {

TEST_F(AccountSettingsTest, DefaultTestServiceKeepsHotkeysAndSwitches)
{
    fake_service::installDefaultRoutes(m_service);
    auto &hotkeys = HotkeySettingDataProvider::instance();
    EXPECT_FALSE(test_support::runTask(hotkeys.fetchHotkeySetting())) << "nothing stored yet";
    EXPECT_TRUE(test_support::runTask(hotkeys.storeHotkeySetting({113}, {17, 77}, {}, {}, {})));
    EXPECT_EQ(test_support::runTask(hotkeys.fetchHotkeySetting())->value(HotkeyRecordingType::microphone), (HotkeyKeys{17, 77}));

    auto &notifications = NotificationDataProvider::instance();
    EXPECT_TRUE(test_support::runTask(notifications.setNotificationOption(UpdateSettingType::interactionBeep, false)));
    EXPECT_TRUE(test_support::runTask(notifications.initNotification()));
    EXPECT_FALSE(notifications.isOn(UpdateSettingType::interactionBeep));
    EXPECT_TRUE(notifications.isOn(UpdateSettingType::mute));
}

} // namespace
