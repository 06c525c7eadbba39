#include "logic/bloc/relationships/relationships_state.h"

#include <algorithm>

namespace zeph {

namespace {

bool sameUsers(const QList<UserPtr> &a, const QList<UserPtr> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const UserPtr &x, const UserPtr &y) {
        if (x == y) {
            return true;
        }
        if (!x || !y) {
            return false;
        }
        return x->uid == y->uid && x->online == y->online && x->avatar == y->avatar
            && x->name == y->name;
    });
}

QList<UserPtr> byName(const QList<UserPtr> &users, const QString &keyword)
{
    return IterableUserExt::filterByName(users, keyword);
}

int index(RelationshipsListType type)
{
    return static_cast<int>(type);
}

const char *stateText(ListStates state)
{
    return state == ListStates::loaded ? "loaded" : "initial";
}

} // namespace

const QString &RelationshipsState::keyword(RelationshipsListType type) const
{
    return m_keywords[index(type)];
}

RelationshipsState RelationshipsState::updateList(QList<UserPtr> list, RelationshipsListType type) const
{
    RelationshipsState next = *this;
    next.m_derived.reset();
    switch (type) {
    case RelationshipsListType::friends:
        next.m_friends = std::move(list);
        next.m_friendsState = ListStates::loaded;
        break;
    case RelationshipsListType::onlineFriends:
        next.m_onlineFriendsState = ListStates::loaded;
        break;
    case RelationshipsListType::blockedFriends:
        next.m_blockedFriends = std::move(list);
        next.m_blockedFriendsState = ListStates::loaded;
        break;
    case RelationshipsListType::friendRequests:
        next.m_friendRequests = std::move(list);
        next.m_friendRequestsState = ListStates::loaded;
        break;
    }
    return next;
}

RelationshipsState RelationshipsState::updateSearch(QString keyword, RelationshipsListType type) const
{
    RelationshipsState next = *this;
    next.m_derived.reset();
    next.m_keywords[index(type)] = std::move(keyword);
    return next;
}

const RelationshipsState::Derived &RelationshipsState::derived() const
{
    if (m_derived) {
        return *m_derived;
    }
    auto made = std::make_shared<Derived>();
    made->blockedUids.reserve(m_blockedFriends.size());
    for (const UserPtr &user : m_blockedFriends) {
        if (user) {
            made->blockedUids.insert(user->uid);
        }
    }
    made->friendUids.reserve(m_friends.size());
    for (const UserPtr &user : m_friends) {
        if (!user) {
            continue;
        }
        made->friendUids.insert(user->uid);
        if (made->blockedUids.contains(user->uid)) {
            continue;
        }
        made->unblocked.append(user);
        if (user->online.value_or(false)) {
            made->online.append(user);
        }
    }
    made->searchingFriends = byName(made->unblocked, keyword(RelationshipsListType::friends));
    made->searchingOnline = byName(made->online, keyword(RelationshipsListType::onlineFriends));
    std::stable_sort(made->searchingOnline.begin(), made->searchingOnline.end(),
                     [](const UserPtr &a, const UserPtr &b) { return a->loginTime > b->loginTime; });
    made->searchingBlocked = byName(m_blockedFriends, keyword(RelationshipsListType::blockedFriends));
    const QString &requestKeyword = keyword(RelationshipsListType::friendRequests);
    for (const UserPtr &user : m_friendRequests) {
        if (user && user->name.contains(requestKeyword, Qt::CaseSensitive)) {
            made->searchingRequests.append(user);
        }
    }
    m_derived = std::move(made);
    return *m_derived;
}

QString RelationshipsState::toString() const
{
    return QStringLiteral("RelationshipsState(friends: %1 %2, blocked: %3 %4, requests: %5 %6)")
        .arg(m_friends.size())
        .arg(QLatin1String(stateText(m_friendsState)))
        .arg(m_blockedFriends.size())
        .arg(QLatin1String(stateText(m_blockedFriendsState)))
        .arg(m_friendRequests.size())
        .arg(QLatin1String(stateText(m_friendRequestsState)));
}

bool operator==(const RelationshipsState &a, const RelationshipsState &b)
{
    if (a.m_friendsState != b.m_friendsState || a.m_blockedFriendsState != b.m_blockedFriendsState
        || a.m_friendRequestsState != b.m_friendRequestsState) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (a.m_keywords[i] != b.m_keywords[i]) {
            return false;
        }
    }
    return sameUsers(a.m_friends, b.m_friends) && sameUsers(a.m_blockedFriends, b.m_blockedFriends)
        && sameUsers(a.m_friendRequests, b.m_friendRequests);
}

} // namespace zeph
