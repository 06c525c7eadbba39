#pragma once

#include "ui/pages/area/member_list/area_online_members.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class AreaBloc;
class AreaMemberList;
class AreaMemberSearchBloc;
class AreaMembersBloc;

/// Owns the member search of the panel for as long as the panel exists, and shows the panel.
class AreaMemberSearchProvider final : public QWidget {
    Q_OBJECT

public:
    AreaMemberSearchProvider(AreaMembersBloc &members, AreaBloc &area, OnlineMemberActions actions,
                             QWidget *parent = nullptr);
    ~AreaMemberSearchProvider() override;
    [[nodiscard]] AreaMemberSearchBloc &search() const { return *m_search; }
    [[nodiscard]] AreaMemberList *panel() const { return m_panel; }

private:
    AreaMemberSearchBloc *m_search;
    AreaMemberList *m_panel;
};

} // namespace zeph
