#include "ui/pages/area/member_list/area_member_list.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_member_search/area_member_search_bloc.h"
#include "logic/bloc/area_members/area_members_bloc.h"
#include "timing/durations.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/area/member_list/all_area_member_list.h"
#include "ui/pages/area/member_list/area_online_search_bar.h"
#include "ui/pages/area/member_list/search_area_member_list.h"
#include "ui/widgets/fade/fade_in_out.h"

#include <QEasingCurve>
#include <QVBoxLayout>

#include <memory>

namespace zeph {

AreaMemberList::AreaMemberList(AreaMembersBloc &members, AreaMemberSearchBloc &search, AreaBloc &area,
                               OnlineMemberActions actions, QWidget *parent)
    : QWidget(parent)
    , m_members(&members)
    , m_search(&search)
    , m_area(&area)
    , m_actions(std::move(actions))
    , m_listArea(new QWidget(this))
{
    setObjectName(QStringLiteral("areaMemberList"));
    auto *listLayout = new QVBoxLayout(m_listArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_header = new OnlineMemberHeaderWrapper(search);
    m_headerFade = new FadeInOut(m_header, search.state().searchBarActive, FadeInOut::Durations{std::chrono::milliseconds(450),
                                                                                                std::chrono::milliseconds(0)},
                                 this);
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/icon_search.svg");
    props.size = 24;
    props.tooltip = QStringLiteral("搜索成员");
    props.onTap = [this] {
        if (m_search && !m_search->isClosed()) {
            m_search->add(AreaSearchBarActive{true});
        }
    };
    m_icon = new ui::BoxedIcon(props, this);
    m_icon->setObjectName(QStringLiteral("memberSearchIcon"));
    m_push.setDuration(int(timing::scaled(std::chrono::milliseconds(300)).count()));
    m_push.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_push, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_top = value.toInt();
        place();
    });
    showSearch(search.state().isSearching());
    auto last = std::make_shared<AreaMemberSearchState>(search.state());
    connect(&search, &bloc::BlocBase::stateChanged, this, [this, last] {
        if (!m_search) {
            return;
        }
        const AreaMemberSearchState previous = *last;
        *last = m_search->state();
        follow(previous, *last);
    });
    m_top = search.state().searchBarActive ? kSearchBarHeight : 0;
    m_icon->setVisible(!search.state().searchBarActive);
    place();
}

AllAreaMemberList *AreaMemberList::allList() const
{
    return m_all;
}

SearchAreaMemberList *AreaMemberList::searchList() const
{
    return m_searchList;
}

void AreaMemberList::follow(const AreaMemberSearchState &previous, const AreaMemberSearchState &next)
{
    if (previous.searchBarActive != next.searchBarActive) {
        m_icon->setVisible(!next.searchBarActive);
        if (next.searchBarActive) {
            m_headerFade->setShownNow(false);
            m_headerFade->setShown(true);
        } else {
            m_headerFade->setShownNow(false);
        }
        m_push.stop();
        m_push.setStartValue(m_top);
        m_push.setEndValue(next.searchBarActive ? kSearchBarHeight : 0);
        if (isVisible()) {
            m_push.start();
        } else {
            m_top = next.searchBarActive ? kSearchBarHeight : 0;
            place();
        }
    }
    // A new keyword keeps the current list while the last keyword's results are still held,
    // so they never show for it; its own results (or their end) decide again.
    const bool keywordJustTyped = !previous.isSearching() && next.isSearching();
    if (keywordJustTyped && !next.memberList.isEmpty()) {
        return;
    }
    const bool searchEnded = previous.isPending && !next.isPending;
    if (searchEnded || previous.isSearching() != next.isSearching()) {
        showSearch(next.isSearching());
    }
}

void AreaMemberList::showSearch(bool search)
{
    if (!m_members || !m_search || !m_area) {
        return;
    }
    if (search == m_showingSearch && (search ? !m_searchList.isNull() : !m_all.isNull())) {
        return;
    }
    m_showingSearch = search;
    delete m_all;
    delete m_searchList;
    if (search) {
        m_searchList = new SearchAreaMemberList(*m_search, *m_area, m_actions);
        m_listArea->layout()->addWidget(m_searchList);
    } else {
        m_all = new AllAreaMemberList(*m_members, *m_area, m_actions);
        m_listArea->layout()->addWidget(m_all);
    }
}

void AreaMemberList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void AreaMemberList::place()
{
    m_listArea->setGeometry(0, m_top, width(), std::max(0, height() - m_top));
    m_headerFade->setGeometry(10, 0, std::max(0, width() - 20), kSearchBarHeight);
    m_icon->move(width() - 18 - m_icon->sizeHint().width(), 12);
    m_icon->raise();
    m_headerFade->raise();
}

} // namespace zeph
