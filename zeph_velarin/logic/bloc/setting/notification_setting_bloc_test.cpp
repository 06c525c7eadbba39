#include "logic/bloc/setting/notification_setting_bloc.h"

#include "data/data/provider_test_support.h"
#include "service/store/store_service.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::runTask;
using test_support::waitFor;

namespace {

const QString kQuery = QStringLiteral("/client/v1/person/v1/notification/v1/query");
const QString kEdit = QStringLiteral("/client/v1/person/v1/notification/v1/edit");

class NotificationSettingBlocTest : public ProviderTest {
protected:
    NotificationSettingBlocTest()
        : ProviderTest(ProviderTestOptions{.defaultRoutes = true})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        Json all = Json::object();
        for (UpdateSettingType type : NotificationDataProvider::kTypes) {
            all[NotificationDataProvider::serverKey(type).toStdString()] = true;
        }
        m_service.data()["notificationSettings"] = all;
        NotificationDataProvider::instance().setNotificationOptionDefault();
        NotificationDataProvider::instance().setHeldVolume(NotificationDataProvider::kDefaultVolume);
    }

    std::unique_ptr<NotificationSettingBloc> loadedBloc()
    {
        auto bloc = std::make_unique<NotificationSettingBloc>(NotificationDataProvider::instance());
        EXPECT_TRUE(waitFor([&] { return bloc->loaded(); }));
        return bloc;
    }

    [[nodiscard]] QString volumeFile() const { return QDir(sandbox()).filePath("10001/notificationVolume/notificationVolume"); }
};

TEST_F(NotificationSettingBlocTest, AToggleSendsOnlyItsKeyAndSticksAcrossARestart)
{
    auto bloc = loadedBloc();
    EXPECT_TRUE(bloc->state().isOn(UpdateSettingType::mute));
    bloc->add(NotificationSettingUpdateRequest{UpdateSettingType::headsetMute, false});
    ASSERT_TRUE(waitFor([&] { return !bloc->state().isOn(UpdateSettingType::headsetMute); }));
    const QList<RecordedRequest> sent = requestsTo(kEdit);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].json(), (Json{{"headphoneDisabledBeep", false}}));
    EXPECT_TRUE(bloc->state().isOn(UpdateSettingType::cancelHeadsetMute));

    NotificationDataProvider::instance().setNotificationOptionDefault();
    auto restarted = loadedBloc();
    EXPECT_FALSE(restarted->state().isOn(UpdateSettingType::headsetMute));
    EXPECT_TRUE(restarted->state().isOn(UpdateSettingType::interactionBeep));
}

TEST_F(NotificationSettingBlocTest, AFailedQueryShowsAllOffAndAFailedChangeKeepsTheSwitchWithTheToast)
{
    answer("GET", kQuery, nullptr, false);
    auto bloc = std::make_unique<NotificationSettingBloc>(NotificationDataProvider::instance());
    ASSERT_TRUE(waitFor([&] { return count(kQuery) == 1 && !bloc->state().isOn(UpdateSettingType::interactionBeep); }));
    EXPECT_FALSE(bloc->loaded());

    // The next toggle loads again first, then sends; the server refuses the change.
    m_service.route("GET", kQuery, [](const RecordedRequest &) {
        return Reply::json(fake_service::envelope(Json{{"chatBeep", true}}));
    });
    answer("PUT", kEdit, nullptr, false);
    bloc->add(NotificationSettingUpdateRequest{UpdateSettingType::mute, false});
    ASSERT_TRUE(waitFor([&] { return !m_toasts.isEmpty(); }));
    EXPECT_EQ(count(kQuery), 2);
    EXPECT_TRUE(bloc->loaded());
    EXPECT_TRUE(bloc->state().isOn(UpdateSettingType::mute)) << "the refused change moved nothing";
    EXPECT_TRUE(m_toasts.last().endsWith(QStringLiteral("失败"))) << m_toasts.last().toStdString();
}

TEST_F(NotificationSettingBlocTest, MovesChangeTheCueAtOnceAndOnlyTheReleaseIsWritten)
{
    auto bloc = loadedBloc();
    for (double v : {10.0, 30.0, 49.9}) {
        bloc->add(NotificationSettingUpdateNotificationVolume{false, v});
    }
    ASSERT_TRUE(waitFor([&] { return bloc->state().notificationVolume == 0.499; }));
    EXPECT_DOUBLE_EQ(NotificationDataProvider::instance().notificationVolume(), 0.499);
    StoreService::instance().flushAll();
    EXPECT_FALSE(QFile::exists(volumeFile())) << "moves write nothing";

    bloc->add(NotificationSettingUpdateNotificationVolume{true, 72});
    bloc->add(NotificationSettingUpdateNotificationVolume{false, 90}); // a stray move after the release
    ASSERT_TRUE(waitFor([&] { return bloc->state().notificationVolume == 0.9; }));
    StoreService::instance().flushAll();
    NotificationDataProvider::instance().setHeldVolume(0.1);
    runTask(NotificationDataProvider::instance().initNotificationVolume());
    EXPECT_DOUBLE_EQ(NotificationDataProvider::instance().notificationVolume(), 0.72) << "the released value was kept";

    bloc->add(NotificationSettingUpdateNotificationVolume{true, 250});
    ASSERT_TRUE(waitFor([&] { return bloc->state().notificationVolume == 1.0; })) << "clamped";
}

TEST_F(NotificationSettingBlocTest, AToggleDuringASlowLoadKeepsTheUsersChange)
{
    m_service.route("GET", kQuery, [](const RecordedRequest &) {
        Reply reply = Reply::json(fake_service::envelope(Json{{"chatBeep", true}, {"interactionBeep", true}}));
        reply.delayMs = 150; // the change's answer would come first
        return reply;
    });
    auto bloc = std::make_unique<NotificationSettingBloc>(NotificationDataProvider::instance());
    bloc->add(NotificationSettingUpdateRequest{UpdateSettingType::mute, false});
    ASSERT_TRUE(waitFor([&] { return count(kEdit) == 1 && bloc->loaded(); }));
    ASSERT_TRUE(waitFor([&] { return !bloc->state().isOn(UpdateSettingType::mute); }));
    EXPECT_TRUE(bloc->state().isOn(UpdateSettingType::interactionBeep));
    EXPECT_EQ(count(kQuery), 1) << "the toggle shared the load under way";
}

} // namespace
