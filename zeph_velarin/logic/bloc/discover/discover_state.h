#pragma once

#include "data/models/discover_list_item.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// The fields a `DiscoverState::copyWith` replaces; each one left out keeps its value.
struct DiscoverStateChange {
    std::optional<QList<DiscoverListItem>> allList;
    std::optional<QList<DiscoverListItem>> searchList;
    std::optional<QList<DiscoverListItem>> bannerList;
    std::optional<bool> isSearching;
    std::optional<bool> searchNoRet;
    std::optional<bool> allListNoRet;
    std::optional<bool> isOnSearch;
    std::optional<QString> currentKeyWord;
    std::optional<bool> isOnFocus;
};

/// What the discovery page shows: the banners, the recommended and public areas, the search
/// results and the flags that choose between the list, the results, the searching picture and
/// the empty view.
struct DiscoverState {
    /// The recommended areas followed by the public ones, in the service's order.
    QList<DiscoverListItem> allList;
    /// The results of the last completed search.
    QList<DiscoverListItem> searchList;
    QList<DiscoverListItem> bannerList;
    /// A search request is running.
    bool isSearching = false;
    /// The last completed search found nothing.
    bool searchNoRet = false;
    /// The last list fetch found nothing.
    bool allListNoRet = false;
    /// The page shows search results instead of the list.
    bool isOnSearch = false;
    /// The keyword of the last search started.
    QString currentKeyWord;
    /// The search field has the keyboard focus.
    bool isOnFocus = false;

    [[nodiscard]] DiscoverState copyWith(DiscoverStateChange change) const;

    /// Lists compare by identity: a fetched list is new even when its entries read the same, so a
    /// fetch with entries always publishes; two empty lists are equal.
    friend bool operator==(const DiscoverState &a, const DiscoverState &b);
};

} // namespace zeph
