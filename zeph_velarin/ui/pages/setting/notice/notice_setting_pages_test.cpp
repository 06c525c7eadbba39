#include "ui/pages/setting/notice/notice_setting_pages.h"

#include "data/data/account/settings_provider.h"
#include "data/data/provider_test_support.h"
#include "logic/bloc/setting/notification_setting_bloc.h"
#include "logic/bloc/setting/privacy_setting_bloc.h"
#include "ui/pages/setting/toggle_setting.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/customer_switch.h"
#include "uikit/value_controls/gradient_slider.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

class NoticeSettingPagesTest : public ProviderTest {
protected:
    NoticeSettingPagesTest()
        : ProviderTest(ProviderTestOptions{.defaultRoutes = true})
    {
    }
};

TEST_F(NoticeSettingPagesTest, TheNotificationPageShowsTheGroupsAndASwitchMovesOnlyWithTheNewState)
{
    answer("GET", "/client/v1/person/v1/notification/v1/query", Json{{"chatBeep", true}});
    NotificationSettingBloc bloc(NotificationDataProvider::instance());
    ASSERT_TRUE(waitFor([&] { return bloc.loaded(); }));
    NotificationSettingPage page(bloc);
    QStringList labels;
    for (ToggleSetting *row : page.rows()) {
        labels << row->label()->props().text;
    }
    EXPECT_EQ(labels, (QStringList{"私信消息", "耳机静音", "取消耳机静音", "麦克风静音", "取消麦克风静音", "进入语音频道",
                                   "离开语音频道", "其他用户连接", "其他用户离开", "语音频道互动音效"}));
    ui::CustomerSwitch *chat = page.rows()[0]->toggle();
    EXPECT_TRUE(chat->props().value);

    answer("PUT", "/client/v1/person/v1/notification/v1/edit", nullptr, false);
    chat->props().onToggle(false);
    ASSERT_TRUE(waitFor([&] { return count("/client/v1/person/v1/notification/v1/edit") == 1 && !m_toasts.isEmpty(); }));
    EXPECT_TRUE(chat->props().value) << "refused: the switch stays";

    answer("PUT", "/client/v1/person/v1/notification/v1/edit", true);
    chat->props().onToggle(false);
    ASSERT_TRUE(waitFor([&] { return !chat->props().value; }));

    // The volume's whole part shows above the thumb.
    bloc.add(NotificationSettingUpdateNotificationVolume{false, 49.9});
    ASSERT_TRUE(waitFor([&] { return page.volume()->slider()->props().label == QStringLiteral("49"); }));
    EXPECT_DOUBLE_EQ(page.volume()->slider()->props().value, 49.9);
    // The speaker icon before the slider is a picture the client carries.
    auto *speaker = page.volume()->findChild<ui::FixedIcon *>();
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(ui::AssetPaths::exists(speaker->props().source)) << speaker->props().source.toStdString();
}

TEST_F(NoticeSettingPagesTest, ThePrivacyPageFollowsItsHolderAndOpensTheAgreements)
{
    SettingsProvider settings;
    PrivacySettingBloc bloc(settings);
    QList<QUrl> opened;
    PrivacySettingPage page(bloc, QStringLiteral("https://site.test/"), [&](const QUrl &url) { opened << url; });
    ASSERT_EQ(page.rows().size(), 4);
    EXPECT_EQ(page.rows()[0]->label()->props().text, "允许非好友向你发送私信");
    page.rows()[3]->toggle()->props().onToggle(true);
    ASSERT_TRUE(waitFor([&] { return page.rows()[3]->toggle()->props().value; }));
    EXPECT_FALSE(page.rows()[1]->toggle()->props().value);

    page.openAgreement(QStringLiteral("service"));
    page.openAgreement(QStringLiteral("privacy"));
    page.openAgreement(QStringLiteral("elsewhere"));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://site.test/agreement/service"), QUrl("https://site.test/agreement/privacy")}));
}

} // namespace
