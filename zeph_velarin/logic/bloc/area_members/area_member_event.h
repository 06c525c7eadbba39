#pragma once

#include <QList>

#include <variant>

namespace zeph {

/// Subscribes to the area's pushed privilege changes.
struct AreaMemberInitial {
    friend bool operator==(const AreaMemberInitial &, const AreaMemberInitial &) = default;
};
/// (Re)starts the 5 s refresh of the loaded pages.
struct AreaMemberStartPolling {
    friend bool operator==(const AreaMemberStartPolling &, const AreaMemberStartPolling &) = default;
};
struct AreaMemberStopPolling {
    friend bool operator==(const AreaMemberStopPolling &, const AreaMemberStopPolling &) = default;
};
/// Fetches `pages` (with `usePages`), or the pages held now.
struct AreaMemberListFetching {
    QList<int> pages;
    bool usePages = false;
    friend bool operator==(const AreaMemberListFetching &, const AreaMemberListFetching &) = default;
};
/// The list scrolled to show `pages`.
struct AreaMemberScrollMappingPage {
    QList<int> pages;
    friend bool operator==(const AreaMemberScrollMappingPage &, const AreaMemberScrollMappingPage &) = default;
};

using AreaMemberEvent = std::variant<AreaMemberInitial, AreaMemberStartPolling, AreaMemberStopPolling,
                                     AreaMemberListFetching, AreaMemberScrollMappingPage>;

} // namespace zeph
