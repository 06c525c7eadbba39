#include "logic/bloc/discover/discover_bloc.h"

#include "app_api/discover_service.h"
#include "http_api/api_response.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QTimer>

#include <optional>

namespace zeph {

namespace {

// The entries of a successful answer whose data is a list; none otherwise.
std::optional<QList<DiscoverListItem>> entriesOf(const http_api::ApiResponse &response)
{
    if (!response.status || !response.data || !response.data->is_array()) {
        return std::nullopt;
    }
    QList<DiscoverListItem> entries;
    entries.reserve(static_cast<qsizetype>(response.data->size()));
    for (const auto &element : *response.data) {
        entries.append(DiscoverListItem::fromMap(element));
    }
    return entries;
}

} // namespace

DiscoverBloc::DiscoverBloc(AuthDataProvider &identity, QObject *parent)
    : Bloc(DiscoverState{}, parent)
    , m_identity(&identity)
    , m_searchTimer(new QTimer(this))
{
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer, &QTimer::timeout, this, [this] {
        if (!isClosed()) {
            add(DiscoverEventOnSearchAction{m_pendingKeyword});
        }
    });
    on<DiscoverEventInitialize>(&DiscoverBloc::onInitialize);
    on<DiscoverEventListBannerFetch>(&DiscoverBloc::onBannerFetch);
    on<DiscoverEventAllListFetch>(&DiscoverBloc::onAllListFetch);
    on<DiscoverEventSearchList>(&DiscoverBloc::onSearchList, bloc::Policy::sequential());
    on<DiscoverEventOnSearchAction>(&DiscoverBloc::onSearchAction);
    on<DiscoverEventOnFocus>(&DiscoverBloc::onFocus);
    on<DiscoverEventQuitArea>(&DiscoverBloc::onQuitArea);
}

void DiscoverBloc::close()
{
    m_searchTimer->stop();
    Bloc::close();
}

bool DiscoverBloc::isSearchPending() const
{
    return m_searchTimer->isActive();
}

void DiscoverBloc::onInitialize(DiscoverEventInitialize, Emitter)
{
    add(DiscoverEventListBannerFetch{});
    add(DiscoverEventAllListFetch{});
}

QCoro::Task<> DiscoverBloc::onBannerFetch(DiscoverEventListBannerFetch, Emitter out)
{
    const QString uid = m_identity->uid();
    const QString signature = m_identity->signature();
    auto fetching = app_api::DiscoverService().bannerInfo(uid, signature);
    const http_api::ApiResponse response = co_await std::move(fetching);
    if (out.isDone()) {
        co_return;
    }
    out(state().copyWith({.bannerList = entriesOf(response).value_or(QList<DiscoverListItem>{})}));
}

QCoro::Task<> DiscoverBloc::onAllListFetch(DiscoverEventAllListFetch, Emitter out)
{
    const QString uid = m_identity->uid();
    const QString signature = m_identity->signature();
    auto recommending = app_api::DiscoverService().recommendInfo(uid, signature);
    const http_api::ApiResponse recommended = co_await std::move(recommending);
    if (out.isDone()) {
        co_return;
    }
    auto publicFetch = app_api::DiscoverService().publicInfo(uid, signature);
    const http_api::ApiResponse open = co_await std::move(publicFetch);
    if (out.isDone()) {
        co_return;
    }
    // A successful public answer that is no list fails the fetch: the shown list stays.
    if (open.status && !(open.data && open.data->is_array())) {
        co_return;
    }
    QList<DiscoverListItem> all = entriesOf(recommended).value_or(QList<DiscoverListItem>{});
    all.append(entriesOf(open).value_or(QList<DiscoverListItem>{}));
    const bool empty = all.isEmpty();
    out(state().copyWith({.allList = std::move(all), .allListNoRet = empty, .isOnSearch = false}));
}

void DiscoverBloc::onSearchList(DiscoverEventSearchList event, Emitter)
{
    m_pendingKeyword = event.keyword;
    m_searchTimer->start(timing::scaled(kSearchDelay));
}

QCoro::Task<> DiscoverBloc::onSearchAction(DiscoverEventOnSearchAction event, Emitter out)
{
    const quint64 search = ++m_searches;
    // Blanks are searched as typed: only an empty keyword leaves the search mode.
    out(state().copyWith({.isSearching = true, .isOnSearch = !event.keyword.isEmpty(), .currentKeyWord = event.keyword}));
    QList<DiscoverListItem> found;
    if (!event.keyword.isEmpty()) {
        const QString uid = m_identity->uid();
        const QString signature = m_identity->signature();
        auto searching = app_api::DiscoverService().searchInfo(event.keyword, uid, signature);
        const http_api::ApiResponse response = co_await std::move(searching);
        if (out.isDone() || search != m_searches) {
            co_return;
        }
        found = entriesOf(response).value_or(QList<DiscoverListItem>{});
    }
    const bool empty = found.isEmpty();
    out(state().copyWith({.searchList = std::move(found), .isSearching = false, .searchNoRet = empty}));
}

void DiscoverBloc::onFocus(DiscoverEventOnFocus event, Emitter out)
{
    out(state().copyWith({.isOnFocus = event.focused}));
}

void DiscoverBloc::onQuitArea(DiscoverEventQuitArea, Emitter)
{
    add(DiscoverEventAllListFetch{});
}

} // namespace zeph
