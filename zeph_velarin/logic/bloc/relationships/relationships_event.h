#pragma once

#include "logic/bloc/relationships/relationships_state.h"

#include <QList>
#include <QString>

#include <variant>

namespace zeph {

/// Loads the three server lists, subscribes to the pushed events and starts polling.
struct RelationshipsInitial {
    friend bool operator==(const RelationshipsInitial &, const RelationshipsInitial &) = default;
};
/// Loads the lists of `types` one after the other, last first, stopping at a failed load.
struct RelationshipsRefreshSubmit {
    QList<RelationshipsListType> types;
    friend bool operator==(const RelationshipsRefreshSubmit &, const RelationshipsRefreshSubmit &) = default;
};
/// Accepts (`agree`) or declines the request of `uid`.
struct RelationshipsFriendResponseSubmit {
    QString uid;
    bool agree = false;
    friend bool operator==(const RelationshipsFriendResponseSubmit &, const RelationshipsFriendResponseSubmit &) = default;
};
struct RelationshipsSearchSubmit {
    RelationshipsListType type = RelationshipsListType::friends;
    QString keyword;
    friend bool operator==(const RelationshipsSearchSubmit &, const RelationshipsSearchSubmit &) = default;
};
struct RelationshipsAddFriendSubmit {
    QString uid;
    friend bool operator==(const RelationshipsAddFriendSubmit &, const RelationshipsAddFriendSubmit &) = default;
};
struct RelationshipsRemoveFriendSubmit {
    QString uid;
    friend bool operator==(const RelationshipsRemoveFriendSubmit &, const RelationshipsRemoveFriendSubmit &) = default;
};
struct RelationshipsRemoveBlockSubmit {
    QString uid;
    friend bool operator==(const RelationshipsRemoveBlockSubmit &, const RelationshipsRemoveBlockSubmit &) = default;
};
struct RelationshipsBlockFriendSubmit {
    QString uid;
    friend bool operator==(const RelationshipsBlockFriendSubmit &, const RelationshipsBlockFriendSubmit &) = default;
};
/// Sent by the holder itself for a pushed change: as a refresh, but a push that arrives while
/// the same lists reload waits for that reload and then loads once more, however many came.
struct RelationshipsPushRefresh {
    QList<RelationshipsListType> types;
    friend bool operator==(const RelationshipsPushRefresh &, const RelationshipsPushRefresh &) = default;
};

using RelationshipsEvent =
    std::variant<RelationshipsInitial, RelationshipsRefreshSubmit, RelationshipsFriendResponseSubmit,
                 RelationshipsSearchSubmit, RelationshipsAddFriendSubmit, RelationshipsRemoveFriendSubmit,
                 RelationshipsRemoveBlockSubmit, RelationshipsBlockFriendSubmit, RelationshipsPushRefresh>;

} // namespace zeph
