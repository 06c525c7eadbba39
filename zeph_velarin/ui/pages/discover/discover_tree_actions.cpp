#include "ui/pages/discover/discover_tree_actions.h"

#include "etc/toast/toast_service.h"
#include "logic/bloc/discover/discover_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/area/menus/area_menu_services.h"
#include "ui/pages/area/menus/area_menus.h"

namespace zeph {

DiscoverTreeActions::DiscoverTreeActions(MainBlocsProvider &tree, DiscoverBloc &bloc, CreateArea createArea)
    : m_tree(&tree)
    , m_bloc(&bloc)
    , m_createArea(std::move(createArea))
{
}

void DiscoverTreeActions::enterArea(const QString &areaId)
{
    if (m_tree && !areaId.isEmpty()) {
        m_tree->myAreasBloc().add(MyAreasEnterAndJoinArea{areaId});
    }
}

DiscoverMembership DiscoverTreeActions::membership(const QString &areaId) const
{
    DiscoverMembership membership;
    if (!m_tree) {
        return membership;
    }
    MyAreasBloc &areas = m_tree->myAreasBloc();
    membership.joined = areas.state().isAreaSubscribed(areaId);
    membership.owner = membership.joined && !areas.isNotAreaOwner(areaId);
    if (const std::optional<AreaItem> record = areas.state().getAreaById(areaId)) {
        membership.name = record->name;
        membership.avatar = record->avatar;
        membership.banner = record->banner;
    }
    return membership;
}

void DiscoverTreeActions::invite(QWidget *context, const QString &areaId, const DiscoverMembership &area)
{
    if (!m_tree || context == nullptr) {
        return;
    }
    AreaDetail detail;
    detail.id = areaId;
    detail.name = area.name;
    detail.avatar = area.avatar;
    detail.banner = area.banner;
    AreaMenus::withoutArea(context, m_tree->session(), m_tree)->services()->showInvitation(context, detail, {});
}

void DiscoverTreeActions::quitArea(QWidget *host, const DiscoverListItem &entry)
{
    if (!m_tree || host == nullptr) {
        return;
    }
    QPointer<DiscoverBloc> bloc = m_bloc;
    AreaMenus *menus = AreaMenus::withoutArea(host, m_tree->session(), m_tree);
    // The list is fetched again once the request is answered, whatever it said; the user stays
    // on the page.
    auto quitting = menus->quitArea(entry.area, entry.name, [] {}, [bloc] {
        if (bloc && !bloc->isClosed()) {
            bloc->add(DiscoverEventQuitArea{});
        }
    }); // started, not awaited
}

void DiscoverTreeActions::createArea(QWidget *context)
{
    if (m_createArea) {
        if (m_tree) {
            m_createArea(context, *m_tree);
        }
        return;
    }
    ToastService::info(QStringLiteral("创建域暂未开放"));
}

} // namespace zeph
