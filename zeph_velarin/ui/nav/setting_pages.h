#pragma once

#include "uikit/settings/setting_banner_wrapper.h"

#include <QString>

namespace zeph {

/// The settings window's title for a route: the first matching page; "加载中" without an icon for
/// any other route. Membership pages keep their icon's own colours.
[[nodiscard]] ui::SettingBannerWrapper::Title settingTitleForRoute(const QString &route);

/// Whether the voice detail toggle leaves the page first: the area settings, or a channel's.
[[nodiscard]] bool isAreaOrChannelSettingPage(bool isAreaSetting, const QString &route);

} // namespace zeph
