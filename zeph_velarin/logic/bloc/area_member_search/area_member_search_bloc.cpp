#include "logic/bloc/area_member_search/area_member_search_bloc.h"

#include "etc/error/error_service.h"
#include "logic/bloc/area_members/member_count.h"
#include "timing/durations.h"

#include <QTimer>

#include <exception>

namespace zeph {

AreaMemberSearchBloc::AreaMemberSearchBloc(QString areaId, AreaMemberDataProvider &members, QObject *parent)
    : AreaMemberSearchBloc(std::move(areaId),
                           [&members](QString area, QList<int> pages, QString keyword) {
                               return members.getAreaMembersSearch(std::move(area), std::move(pages), std::move(keyword));
                           },
                           parent)
{
}

AreaMemberSearchBloc::AreaMemberSearchBloc(QString areaId, Search search, QObject *parent)
    : Bloc(AreaMemberSearchState{.areaId = std::move(areaId)}, parent)
    , m_search(std::move(search))
{
    on<AreaMemberSearchKeywordChanged>(&AreaMemberSearchBloc::onKeyword, bloc::Policy::sequential());
    // One search at a time: a later keyword's answer is shown last.
    on<AreaMemberSearchSubmit>(&AreaMemberSearchBloc::onSubmit, bloc::Policy::sequential());
    on<AreaMemberSearchChangeAreaId>(&AreaMemberSearchBloc::onAreaId);
    on<AreaSearchBarActive>(&AreaMemberSearchBloc::onBarActive);
    on<AreaSearchScrollMappingPage>(&AreaMemberSearchBloc::onScrollMapping, bloc::Policy::sequential());
}

AreaMemberSearchBloc::~AreaMemberSearchBloc()
{
    delete m_debounce;
}

void AreaMemberSearchBloc::cancelRunning()
{
    delete m_debounce;
    Bloc::cancelRunning();
}

bool AreaMemberSearchBloc::isDebouncing() const
{
    return m_debounce && m_debounce->isActive();
}

void AreaMemberSearchBloc::onKeyword(AreaMemberSearchKeywordChanged event, Emitter out)
{
    const QString keyword = event.keyword.trimmed();
    AreaMemberSearchState next = state();
    next.searchText = keyword;
    out(std::move(next));
    delete m_debounce;
    if (keyword.isEmpty()) {
        // No search; the last results stay for the next keyword's first moments.
        return;
    }
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(timing::scaled(kDebounce));
    QObject::connect(timer, &QTimer::timeout, this, [this, timer, keyword] {
        timer->deleteLater();
        if (!isClosed()) {
            add(AreaMemberSearchSubmit{keyword, {}, false});
        }
    });
    m_debounce = timer;
    timer->start();
}

QCoro::Task<> AreaMemberSearchBloc::onSubmit(AreaMemberSearchSubmit event, Emitter out)
{
    // A new keyword starts from the top, whatever the last results scrolled to.
    const QList<int> pages = event.usePages ? event.pages : QList<int>{0};
    AreaMemberSearchState pending = state();
    pending.isPending = true;
    out(std::move(pending));
    ++m_searches;
    // A list that reports these pages while they load asks for nothing more.
    m_shown = std::make_pair(event.keyword, pages);
    std::optional<AreaMemberListData> answer;
    try {
        auto searching = m_search(state().areaId, pages, event.keyword);
        answer = co_await std::move(searching);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("AreaMemberSearchSubmit"));
    }
    if (out.isDone()) {
        co_return;
    }
    AreaMemberSearchState next = state();
    next.isPending = false;
    if (answer) {
        next.renderPageIndex = pages;
        next.memberList = answer->members;
        next.userCount = memberCountNotBelowZero(answer->userCount);
        next.offlineCount = memberCountNotBelowZero(answer->offlineCount);
        next.onlineCount = memberCountNotBelowZero(answer->onlineCount);
    } else {
        m_shown.reset();
    }
    out(std::move(next));
}

void AreaMemberSearchBloc::onAreaId(AreaMemberSearchChangeAreaId event, Emitter out)
{
    AreaMemberSearchState next = state();
    next.areaId = event.areaId;
    out(std::move(next));
}

void AreaMemberSearchBloc::onBarActive(AreaSearchBarActive event, Emitter out)
{
    AreaMemberSearchState next = state();
    next.searchBarActive = event.active;
    out(std::move(next));
}

void AreaMemberSearchBloc::onScrollMapping(AreaSearchScrollMappingPage event, Emitter)
{
    const QString keyword = state().searchText;
    if (keyword.isEmpty() || (m_shown && m_shown->first == keyword && m_shown->second == event.pages)) {
        return;
    }
    add(AreaMemberSearchSubmit{keyword, event.pages, true});
}

} // namespace zeph
