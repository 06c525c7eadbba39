#pragma once

namespace zeph {

/// Puts the channel settings into the area page's "/area/channel/setting" slot.
void installChannelSettingPage();

} // namespace zeph
