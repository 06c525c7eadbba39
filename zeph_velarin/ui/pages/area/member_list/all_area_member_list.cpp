#include "ui/pages/area/member_list/all_area_member_list.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/image_source.h"

#include "bloc/observe.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_members/area_members_bloc.h"
#include "ui/pages/area/member_list/online_member_rows.h"

#include <QVBoxLayout>

namespace zeph {

AllAreaMemberList::AllAreaMemberList(AreaMembersBloc &members, AreaBloc &area, OnlineMemberActions actions, QWidget *parent)
    : QWidget(parent)
    , m_members(&members)
    , m_area(&area)
{
    setObjectName(members.areaId() + QStringLiteral("-online"));
    auto onScroll = [guard = QPointer<AreaMembersBloc>(&members)](double offset) {
        if (guard && !guard->isClosed()) {
            guard->add(AreaMemberScrollMappingPage{memberPagesForOffset(offset, OnlineMemberRows::kRowHeight)});
        }
    };
    m_list = new AreaOnlineMembers(input(), onScroll, std::move(actions), this, UserSource::current(), ImageSource::current());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    auto refresh = [this] {
        if (m_members && m_area) {
            m_list->setInput(input());
        }
    };
    connect(&members, &bloc::BlocBase::stateChanged, this, refresh);
    // Role names and the role list come from the area.
    auto roles = std::make_shared<QList<AreaRole>>(area.state().roles);
    connect(&area, &bloc::BlocBase::stateChanged, this, [this, roles, refresh] {
        if (m_area && m_area->state().roles != *roles) {
            *roles = m_area->state().roles;
            refresh();
        }
    });
}

OnlineMembersInput AllAreaMemberList::input() const
{
    const AreaMemberState &state = m_members->state();
    return OnlineMembersInput{state.members,  state.userCount,   m_area->state().roles,
                              state.pages,    state.onlineCount, state.offlineCount};
}

} // namespace zeph
