#pragma once

#include <QString>

#include <variant>

namespace zeph {

/// Fetches the banners, then the list.
struct DiscoverEventInitialize {};
struct DiscoverEventListBannerFetch {};
/// Fetches the recommended and the public areas.
struct DiscoverEventAllListFetch {};
/// The search field's text changed or was submitted: searched once it stays 300 ms.
struct DiscoverEventSearchList {
    QString keyword;
};
/// Runs a search now.
struct DiscoverEventOnSearchAction {
    QString keyword;
};
struct DiscoverEventOnFocus {
    bool focused = false;
};
/// An area was left from a cell's menu: the list is fetched again.
struct DiscoverEventQuitArea {};

using DiscoverEvent = std::variant<DiscoverEventInitialize, DiscoverEventListBannerFetch, DiscoverEventAllListFetch,
                                   DiscoverEventSearchList, DiscoverEventOnSearchAction, DiscoverEventOnFocus,
                                   DiscoverEventQuitArea>;

} // namespace zeph
