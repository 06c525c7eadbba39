#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

namespace zeph {

/// Makes the main window's area page this one; `settingPages`: the administration pages it
/// offers.
void installAreaPage(AreaSettingPages settingPages = {});

} // namespace zeph
