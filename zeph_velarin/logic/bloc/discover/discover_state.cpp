#include "logic/bloc/discover/discover_state.h"

namespace zeph {

namespace {

bool sameEntries(const QList<DiscoverListItem> &a, const QList<DiscoverListItem> &b)
{
    if (a.isEmpty() || b.isEmpty()) {
        return a.isEmpty() && b.isEmpty();
    }
    // Copies of one list share their storage; a list read from an answer never does.
    return a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

DiscoverState DiscoverState::copyWith(DiscoverStateChange change) const
{
    DiscoverState next = *this;
    if (change.allList) {
        next.allList = std::move(*change.allList);
    }
    if (change.searchList) {
        next.searchList = std::move(*change.searchList);
    }
    if (change.bannerList) {
        next.bannerList = std::move(*change.bannerList);
    }
    next.isSearching = change.isSearching.value_or(isSearching);
    next.searchNoRet = change.searchNoRet.value_or(searchNoRet);
    next.allListNoRet = change.allListNoRet.value_or(allListNoRet);
    next.isOnSearch = change.isOnSearch.value_or(isOnSearch);
    if (change.currentKeyWord) {
        next.currentKeyWord = std::move(*change.currentKeyWord);
    }
    next.isOnFocus = change.isOnFocus.value_or(isOnFocus);
    return next;
}

bool operator==(const DiscoverState &a, const DiscoverState &b)
{
    return sameEntries(a.allList, b.allList) && sameEntries(a.searchList, b.searchList)
        && sameEntries(a.bannerList, b.bannerList) && a.isSearching == b.isSearching && a.searchNoRet == b.searchNoRet
        && a.allListNoRet == b.allListNoRet && a.isOnSearch == b.isOnSearch && a.currentKeyWord == b.currentKeyWord
        && a.isOnFocus == b.isOnFocus;
}

} // namespace zeph
