#pragma once

#include "logic/bloc/area_member_search/area_member_search_state.h"
#include "ui/pages/area/member_list/area_online_members.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace ui {
class BoxedIcon;
}

namespace zeph {

class AllAreaMemberList;
class AreaBloc;
class AreaMemberSearchBloc;
class AreaMembersBloc;
class FadeInOut;
class OnlineMemberHeaderWrapper;
class SearchAreaMemberList;

/// The member panel: the full list or the search results, the search field that slides in
/// above them and the search icon that opens it.
class AreaMemberList final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSearchBarHeight = 42;

    AreaMemberList(AreaMembersBloc &members, AreaMemberSearchBloc &search, AreaBloc &area, OnlineMemberActions actions,
                   QWidget *parent = nullptr);

    [[nodiscard]] bool showsSearchResults() const { return m_showingSearch; }
    [[nodiscard]] AllAreaMemberList *allList() const;
    [[nodiscard]] SearchAreaMemberList *searchList() const;
    [[nodiscard]] OnlineMemberHeaderWrapper *header() const { return m_header; }
    [[nodiscard]] ui::BoxedIcon *searchIcon() const { return m_icon; }
    /// How far the list is pushed down now (0 to 42).
    [[nodiscard]] int listTop() const { return m_top; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow(const AreaMemberSearchState &previous, const AreaMemberSearchState &next);
    void showSearch(bool search);
    void place();

    QPointer<AreaMembersBloc> m_members;
    QPointer<AreaMemberSearchBloc> m_search;
    QPointer<AreaBloc> m_area;
    OnlineMemberActions m_actions;
    QWidget *m_listArea;
    QPointer<AllAreaMemberList> m_all;
    QPointer<SearchAreaMemberList> m_searchList;
    OnlineMemberHeaderWrapper *m_header;
    FadeInOut *m_headerFade;
    ui::BoxedIcon *m_icon;
    QVariantAnimation m_push;
    int m_top = 0;
    bool m_showingSearch = false;
};

} // namespace zeph
