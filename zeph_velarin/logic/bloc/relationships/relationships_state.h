#pragma once

#include "data/models/user.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace zeph {

using UserPtr = std::shared_ptr<const User>;

/// The four lists of the social side. Online friends are no server list: asking for them loads
/// the friendship list.
enum class RelationshipsListType { friends, onlineFriends, blockedFriends, friendRequests };

enum class ListStates { initial, loaded };

/// The signed-in user's friends, blocked users and waiting friend requests, each in server
/// order, with one search keyword per list for the whole client. A value: changed only through
/// `updateList` and `updateSearch`, which give a new state. The derived lists are computed once
/// per state value, on the first read of any of them.
class RelationshipsState {
public:
    RelationshipsState() = default;

    [[nodiscard]] const QList<UserPtr> &friends() const { return m_friends; }
    [[nodiscard]] const QList<UserPtr> &blockedFriends() const { return m_blockedFriends; }
    [[nodiscard]] const QList<UserPtr> &friendRequests() const { return m_friendRequests; }
    [[nodiscard]] ListStates friendsState() const { return m_friendsState; }
    [[nodiscard]] ListStates onlineFriendsState() const { return m_onlineFriendsState; }
    [[nodiscard]] ListStates blockedFriendsState() const { return m_blockedFriendsState; }
    [[nodiscard]] ListStates friendRequestsState() const { return m_friendRequestsState; }
    /// The keyword of a list, as typed.
    [[nodiscard]] const QString &keyword(RelationshipsListType type) const;

    /// A copy with the list of `type` replaced and marked loaded; for `onlineFriends` only its
    /// flag is set (the online friends come from `friends`).
    [[nodiscard]] RelationshipsState updateList(QList<UserPtr> list, RelationshipsListType type) const;
    /// A copy with the keyword of `type` replaced.
    [[nodiscard]] RelationshipsState updateSearch(QString keyword, RelationshipsListType type) const;

    /// Friends that are not blocked, in list order.
    [[nodiscard]] const QList<UserPtr> &unblockedFriends() const { return derived().unblocked; }
    /// Unblocked friends whose online flag is true (an absent flag is offline).
    [[nodiscard]] const QList<UserPtr> &onlineFriends() const { return derived().online; }
    [[nodiscard]] const QList<UserPtr> &searchingFriends() const { return derived().searchingFriends; }
    /// Online friends filtered by name, latest login first (equal times keep server order).
    [[nodiscard]] const QList<UserPtr> &searchingOnlineFriends() const { return derived().searchingOnline; }
    [[nodiscard]] const QList<UserPtr> &searchingBlockedFriends() const { return derived().searchingBlocked; }
    /// Requests whose name contains the keyword, compared case-sensitively.
    [[nodiscard]] const QList<UserPtr> &searchingFriendRequests() const { return derived().searchingRequests; }

    [[nodiscard]] bool isSearchingFriends() const { return isSearching(RelationshipsListType::friends); }
    [[nodiscard]] bool isSearchOnlineFriends() const { return isSearching(RelationshipsListType::onlineFriends); }
    [[nodiscard]] bool isSearchingBlockedFriends() const { return isSearching(RelationshipsListType::blockedFriends); }
    [[nodiscard]] bool isSearchFriendRequests() const { return isSearching(RelationshipsListType::friendRequests); }
    /// The keyword, trimmed, is not empty.
    [[nodiscard]] bool isSearching(RelationshipsListType type) const { return !keyword(type).trimmed().isEmpty(); }

    [[nodiscard]] bool friendsEmpty() const { return searchingFriends().isEmpty(); }
    [[nodiscard]] bool onlineFriendsEmpty() const { return searchingOnlineFriends().isEmpty(); }
    [[nodiscard]] bool blockedFriendsEmpty() const { return searchingBlockedFriends().isEmpty(); }
    [[nodiscard]] bool friendsRequestEmpty() const { return searchingFriendRequests().isEmpty(); }
    [[nodiscard]] bool hasFriendRequest() const { return !m_friendRequests.isEmpty(); }

    /// In `friends`, blocked or not.
    [[nodiscard]] bool isInFriends(const QString &uid) const { return derived().friendUids.contains(uid); }
    [[nodiscard]] bool isNotInFriends(const QString &uid) const { return !isInFriends(uid); }
    [[nodiscard]] bool isBlocked(const QString &uid) const { return derived().blockedUids.contains(uid); }
    [[nodiscard]] bool isInBlocked(const User &user) const { return isBlocked(user.uid); }
    [[nodiscard]] bool isNotInBlocked(const User &user) const { return !isBlocked(user.uid); }

    [[nodiscard]] QString toString() const;

    /// The three list flags other than the online one, the uid, online flag, avatar and name of
    /// every listed user in order, and the four keywords; login times, roles and the online
    /// list's flag take no part.
    friend bool operator==(const RelationshipsState &a, const RelationshipsState &b);

private:
    struct Derived {
        QList<UserPtr> unblocked;
        QList<UserPtr> online;
        QList<UserPtr> searchingFriends;
        QList<UserPtr> searchingOnline;
        QList<UserPtr> searchingBlocked;
        QList<UserPtr> searchingRequests;
        QSet<QString> friendUids;
        QSet<QString> blockedUids;
    };
    [[nodiscard]] const Derived &derived() const;

    QList<UserPtr> m_friends;
    QList<UserPtr> m_blockedFriends;
    QList<UserPtr> m_friendRequests;
    ListStates m_friendsState = ListStates::initial;
    ListStates m_onlineFriendsState = ListStates::initial;
    ListStates m_blockedFriendsState = ListStates::initial;
    ListStates m_friendRequestsState = ListStates::initial;
    QString m_keywords[4];
    // Shared by copies of one value; a new value starts without it.
    mutable std::shared_ptr<const Derived> m_derived;
};

} // namespace zeph
