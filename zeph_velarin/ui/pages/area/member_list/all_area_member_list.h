#pragma once

#include "ui/pages/area/member_list/area_online_members.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class AreaBloc;
class AreaMembersBloc;

/// The full member list of the area on screen: the members holder's window with the area's
/// roles, each scroll mapped to the pages it shows and sent to the holder.
class AllAreaMemberList final : public QWidget {
    Q_OBJECT

public:
    AllAreaMemberList(AreaMembersBloc &members, AreaBloc &area, OnlineMemberActions actions, QWidget *parent = nullptr);
    [[nodiscard]] AreaOnlineMembers *list() const { return m_list; }

private:
    [[nodiscard]] OnlineMembersInput input() const;
    QPointer<AreaMembersBloc> m_members;
    QPointer<AreaBloc> m_area;
    AreaOnlineMembers *m_list;
};

} // namespace zeph
