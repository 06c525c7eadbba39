#include "ui/nav/setting_pages.h"

#include "uikit/title_bar/area_voice_detail_page_switch_toggle_wrapper.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(SettingPages, BannerTitleFollowsTheRoute)
{
    using Title = ui::SettingBannerWrapper::Title;
    EXPECT_EQ(settingTitleForRoute("/setting/voice/device"), (Title{"语音设置", "assets/vectors/mic.svg", false}));
    EXPECT_EQ(settingTitleForRoute("/setting"), (Title{"加载中", "", false}));
    EXPECT_EQ(settingTitleForRoute("/setting/vip/pay"), (Title{"星澜域", "assets/vectors/menu_icon.svg", true}));
    EXPECT_EQ(settingTitleForRoute("/setting/accountSetting").title, QStringLiteral("账号设置"));
    ui::SettingBannerWrapper banner(settingTitleForRoute("/setting/privacy"));
    EXPECT_EQ(banner.title()->title(), QStringLiteral("隐私设置"));
    banner.setTitle(settingTitleForRoute("/setting/changeLog"));
    EXPECT_EQ(banner.title()->icon(), QStringLiteral("assets/vectors/change_log.svg"));
}

TEST(SettingPages, VoiceDetailToggleLeavesAreaAndChannelSettings)
{
    using Action = ui::VoiceDetailToggleAction;
    using Toggle = ui::AreaVoiceDetailPageSwitchToggleWrapper;
    EXPECT_EQ(Toggle::actionFor(false, isAreaOrChannelSettingPage(true, "/area/setting"), true),
              (Action{.navigateBack = true, .newShown = false}));
    EXPECT_EQ(Toggle::actionFor(false, isAreaOrChannelSettingPage(false, "/area/channel/setting/1"), false),
              (Action{.navigateBack = true, .newShown = true}));
    EXPECT_EQ(Toggle::actionFor(false, isAreaOrChannelSettingPage(false, "/area/1"), false), (Action{.newShown = true}));
}

} // namespace
} // namespace zeph
