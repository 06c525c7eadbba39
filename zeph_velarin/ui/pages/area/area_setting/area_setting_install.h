#pragma once

namespace zeph {

class SettingsProvider;

/// Puts the area settings into the area page's "/area/setting" slot. `settings`: where the
/// signed-in user's detail comes from (it lives as long as the process).
void installAreaSettingPage(SettingsProvider &settings);

} // namespace zeph
