#include "ui/pages/area/area_setting/area_admin_pages.h"

#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/user/current_user_source.h"
#include "ui/widgets/user/view_sources.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/area/area_setting/area_admin_dialogs.h"
#include "ui/pages/area/area_setting/area_deleting_content.h"
#include "ui/pages/area/area_setting/area_setting_banned.h"
#include "ui/pages/area/area_setting/member_info.h"

#include <QVBoxLayout>

namespace zeph {

void openAreaDeleting(QWidget *context, AreaBloc &area, QPointer<CurrentUserSource> user, MainBlocsProvider *tree)
{
    const QString phone = user ? user->phone() : QString();
    if (phone.isEmpty()) {
        ToastService::info(QStringLiteral("未能读取手机号，请稍后再试"));
        return;
    }
    QPointer<NavBloc> nav = tree ? &tree->navBloc() : nullptr;
    QPointer<MyAreasBloc> myAreas = tree ? &tree->myAreasBloc() : nullptr;
    QPointer<AreaBloc> bloc(&area);
    const QString name = area.state().areaDetail().name;
    showAreaDeletingDialog(context, [=]() -> QWidget * {
        // Built at once, while the area is there.
        return bloc ? new AreaDeletingContent(name, phone, *bloc, nav, myAreas) : new QWidget;
    });
}

AreaSettingSlots areaAdminPages(QPointer<CurrentUserSource> user, const ViewSources &views)
{
    AreaSettingSlots pages;
    UserSource *users = &views.users;
    ImageSource *images = &views.images;
    pages.memberPage = [user, users, images](AreaBloc &area, MainBlocsProvider *tree) -> QWidget * {
        auto *page = new QWidget;
        auto *members = new AreaSettingMemberBloc(area.areaId(), area.session().identity(), page);
        members->add(AreaSettingMemberSearch{QString(), {}});
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new MemberInfo(area, *members, MemberInfo::Dependencies{.tree = tree, .user = user, .users = users, .images = images}));
        return page;
    };
    pages.bannedPage = [images](AreaBloc &area, MainBlocsProvider *tree) -> QWidget * {
        return new AreaSettingBanned(area, *images, tree);
    };
    pages.deleteArea = [user](QWidget *context, AreaBloc &area, MainBlocsProvider *tree) {
        openAreaDeleting(context, area, user, tree);
    };
    return pages;
}

} // namespace zeph
