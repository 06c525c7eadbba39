#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

namespace zeph {

class MainWindowPages;

/// Makes the main window's area page this one; `settingPages`: the administration pages it
/// offers.
void installAreaPage(MainWindowPages &pages, AreaSettingPages settingPages = {});

} // namespace zeph
