#include "ui/pages/area/area_setting/area_setting_install.h"

#include "logic/bloc/user/current_user_source.h"
#include "ui/pages/area/area_setting/area_admin_pages.h"
#include "ui/pages/area/area_setting/area_setting.h"
#include "ui/pages/area/page/area_setting_pages.h"

#include <QCoreApplication>
#include <QPointer>

namespace zeph {

void installAreaSettingPage(SettingsProvider &settings)
{
    // One source for the process: the pages read it, the holder of the current user replaces it.
    QPointer<CurrentUserSource> user = new CurrentUserSource(settings, QCoreApplication::instance());
    AreaSettingSlots::installed() = areaAdminPages(user);
    AreaSettingPages::installed().areaSetting = [user](AreaBloc &area, NavBloc &nav, const QString &) -> QWidget * {
        return new AreaSetting(area, nav, AreaSetting::Dependencies{.user = user});
    };
}

} // namespace zeph
