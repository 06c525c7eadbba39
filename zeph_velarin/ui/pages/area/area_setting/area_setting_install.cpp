#include "ui/pages/area/area_setting/area_setting_install.h"

#include "logic/bloc/user/current_user_source.h"
#include "ui/widgets/user/view_sources.h"
#include "ui/pages/area/area_setting/area_admin_pages.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/area/area_setting/area_setting.h"

#include <QCoreApplication>
#include <QPointer>

namespace zeph {

AreaSettingPages::Build areaSettingPage(SettingsProvider &settings, const ViewSources &views,
                                        std::shared_ptr<MembershipDialog> membership)
{
    // One source for the process: the pages read it, the holder of the current user replaces it.
    QPointer<CurrentUserSource> user = new CurrentUserSource(settings, QCoreApplication::instance());
    return [user, pages = areaAdminPages(user, views), images = &views.images, membership = std::move(membership)](
               AreaBloc &area, NavBloc &nav, const QString &, MainBlocsProvider *tree) -> QWidget * {
        return new AreaSetting(area, nav,
                               AreaSetting::Dependencies{
                                   .tree = tree, .user = user, .pages = pages, .images = images, .membership = membership});
    };
}

} // namespace zeph
