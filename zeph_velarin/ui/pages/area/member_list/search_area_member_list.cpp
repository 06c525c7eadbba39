#include "ui/pages/area/member_list/search_area_member_list.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/image_source.h"

#include "bloc/observe.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_member_search/area_member_search_bloc.h"
#include "logic/bloc/area_members/area_member_state.h"
#include "ui/pages/area/member_list/online_member_rows.h"
#include "uikit/small_views/empty_result.h"

#include <QVBoxLayout>

namespace zeph {

SearchAreaMemberList::SearchAreaMemberList(AreaMemberSearchBloc &search, AreaBloc &area, OnlineMemberActions actions,
                                           QWidget *parent)
    : QWidget(parent)
    , m_search(&search)
    , m_area(&area)
    , m_actions(std::move(actions))
{
    setObjectName(search.state().areaId + QStringLiteral("-searching"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    refresh();
    connect(&search, &bloc::BlocBase::stateChanged, this, [this] { refresh(); });
}

AreaOnlineMembers *SearchAreaMemberList::list() const
{
    return m_list;
}

ui::EmptyResult *SearchAreaMemberList::emptyResult() const
{
    return m_empty;
}

void SearchAreaMemberList::refresh()
{
    if (!m_search || !m_area) {
        return;
    }
    const AreaMemberSearchState &state = m_search->state();
    if (state.memberList.isEmpty()) {
        delete m_list;
        if (!m_empty) {
            m_empty = new ui::EmptyResult(ui::EmptyResultProps{.image = QStringLiteral("assets/rasters/empty_result.svg"),
                                                               .caption = QStringLiteral("未找到匹配结果"),
                                                               .topGap = 60,
                                                               .alignment = Qt::AlignTop});
            layout()->addWidget(m_empty);
        }
        return;
    }
    delete m_empty;
    const OnlineMembersInput input{state.memberList,      state.userCount,   m_area->state().roles,
                                   state.renderPageIndex, state.onlineCount, state.offlineCount};
    if (m_list) {
        m_list->setInput(input);
        return;
    }
    auto onScroll = [guard = m_search](double offset) {
        if (guard && !guard->isClosed()) {
            guard->add(AreaSearchScrollMappingPage{memberPagesForOffset(offset, OnlineMemberRows::kRowHeight)});
        }
    };
    m_list = new AreaOnlineMembers(input, onScroll, m_actions, nullptr, UserSource::current(), ImageSource::current());
    layout()->addWidget(m_list);
}

} // namespace zeph
