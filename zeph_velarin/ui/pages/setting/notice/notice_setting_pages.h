#pragma once

#include "ui/pages/setting/notice/notification_setting_page.h"
#include "ui/pages/setting/notice/privacy_setting_page.h"

namespace zeph {

class MainWindowPages;

/// Installs both pages on their settings routes.
void installNoticeSettingPages(MainWindowPages &pages);

} // namespace zeph
