#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

namespace zeph {

class SettingsProvider;
struct ViewSources;

/// The area settings for the area page's "/area/setting" slot. `settings`: where the signed-in
/// user's detail comes from; `views`: the people and pictures the pages show (both live as long
/// as the process).
[[nodiscard]] AreaSettingPages::Build areaSettingPage(SettingsProvider &settings, const ViewSources &views);

} // namespace zeph
