#pragma once

#include "data/models/member.h"

#include <QList>
#include <QString>

#include <variant>

namespace zeph {

/// The member panel's search: the field, the keyword and the loaded result pages.
struct AreaMemberSearchState {
    QString areaId;
    /// The current keyword, trimmed.
    QString searchText;
    bool searchBarActive = false;
    QList<Member> memberList;
    int userCount = 0;
    QList<int> renderPageIndex{0};
    int offlineCount = 0;
    int onlineCount = 0;
    /// A search request is running.
    bool isPending = false;

    [[nodiscard]] bool isSearching() const { return !searchText.isEmpty(); }
    [[nodiscard]] bool searchResultIsEmpty() const { return memberList.isEmpty(); }
    friend bool operator==(const AreaMemberSearchState &, const AreaMemberSearchState &) = default;
};

struct AreaMemberSearchKeywordChanged {
    QString keyword;
    friend bool operator==(const AreaMemberSearchKeywordChanged &, const AreaMemberSearchKeywordChanged &) = default;
};
struct AreaMemberSearchSubmit {
    QString keyword;
    QList<int> pages;
    bool usePages = false;
    friend bool operator==(const AreaMemberSearchSubmit &, const AreaMemberSearchSubmit &) = default;
};
struct AreaMemberSearchChangeAreaId {
    QString areaId;
    friend bool operator==(const AreaMemberSearchChangeAreaId &, const AreaMemberSearchChangeAreaId &) = default;
};
struct AreaSearchBarActive {
    bool active = false;
    friend bool operator==(const AreaSearchBarActive &, const AreaSearchBarActive &) = default;
};
struct AreaSearchScrollMappingPage {
    QList<int> pages;
    friend bool operator==(const AreaSearchScrollMappingPage &, const AreaSearchScrollMappingPage &) = default;
};

using AreaMemberSearchEvent = std::variant<AreaMemberSearchKeywordChanged, AreaMemberSearchSubmit,
                                           AreaMemberSearchChangeAreaId, AreaSearchBarActive, AreaSearchScrollMappingPage>;

} // namespace zeph
