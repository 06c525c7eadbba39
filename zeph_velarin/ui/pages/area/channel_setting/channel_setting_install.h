#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

namespace zeph {

/// The channel settings for the area page's "/area/channel/setting" slot.
[[nodiscard]] AreaSettingPages::Build channelSettingPage();

} // namespace zeph
