#pragma once

#include "ui/pages/area/page/area_setting_pages.h"

namespace zeph {

class MainWindowPages;
struct SendBarExtras;

/// Makes the main window's area page this one; its send bars and timelines take `extras`,
/// `settingPages`: the administration pages it offers.
void installAreaPage(MainWindowPages &pages, const SendBarExtras &extras, AreaSettingPages settingPages = {});

} // namespace zeph
