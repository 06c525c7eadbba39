#include "ui/pages/area/member_list/area_member_search_provider.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_member_search/area_member_search_bloc.h"
#include "logic/bloc/area_members/area_members_bloc.h"
#include "ui/pages/area/member_list/area_member_list.h"

#include <QVBoxLayout>

namespace zeph {

AreaMemberSearchProvider::AreaMemberSearchProvider(AreaMembersBloc &members, AreaBloc &area, OnlineMemberActions actions,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_search(new AreaMemberSearchBloc(area.areaId(), area.session().areaMembers(), this))
{
    m_search->add(AreaMemberSearchChangeAreaId{area.areaId()});
    m_panel = new AreaMemberList(members, *m_search, area, std::move(actions));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
}

AreaMemberSearchProvider::~AreaMemberSearchProvider()
{
    // The panel goes first: its views follow the search.
    delete m_panel;
    m_search->close();
}

} // namespace zeph
