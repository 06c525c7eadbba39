#pragma once

#include "ui/pages/area/member_list/area_online_members.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class EmptyResult;
}

namespace zeph {

class AreaBloc;
class AreaMemberSearchBloc;

/// The search results: the member list over the found members (scrolling asks for more pages
/// of the same keyword), or "未找到匹配结果" when nothing was found.
class SearchAreaMemberList final : public QWidget {
    Q_OBJECT

public:
    SearchAreaMemberList(AreaMemberSearchBloc &search, AreaBloc &area, OnlineMemberActions actions,
                         QWidget *parent = nullptr);
    /// The list, or null while the empty result shows.
    [[nodiscard]] AreaOnlineMembers *list() const;
    [[nodiscard]] ui::EmptyResult *emptyResult() const;

private:
    void refresh();
    QPointer<AreaMemberSearchBloc> m_search;
    QPointer<AreaBloc> m_area;
    OnlineMemberActions m_actions;
    QPointer<AreaOnlineMembers> m_list;
    QPointer<ui::EmptyResult> m_empty;
};

} // namespace zeph
