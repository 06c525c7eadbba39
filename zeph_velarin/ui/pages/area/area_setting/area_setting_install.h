#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

#include <memory>

namespace zeph {

class MembershipDialog;
class SettingsProvider;
struct ViewSources;

/// The area settings for the area page's "/area/setting" slot. `settings`: where the signed-in
/// user's detail comes from; `views`: the people and pictures the pages show (both live as long
/// as the process); `membership`: what a role's rename offers a non-member (none: the offer shows
/// nothing).
[[nodiscard]] AreaSettingPages::Build areaSettingPage(SettingsProvider &settings, const ViewSources &views,
                                                      std::shared_ptr<MembershipDialog> membership = {});

} // namespace zeph
