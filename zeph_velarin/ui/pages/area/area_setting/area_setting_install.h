#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

namespace zeph {

class SettingsProvider;

/// The area settings for the area page's "/area/setting" slot. `settings`: where the signed-in
/// user's detail comes from (it lives as long as the process).
[[nodiscard]] AreaSettingPages::Build areaSettingPage(SettingsProvider &settings);

} // namespace zeph
