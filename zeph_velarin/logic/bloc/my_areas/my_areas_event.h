#pragma once

#include "data/models/user.h"

#include <QString>
#include <QStringList>

#include <variant>

namespace zeph {

struct MyAreasInitialize {
    QString initialAreaId;
};
struct MyAreasFetchAreaList {};
struct MyAreasInfoUpdated {
    QString name;
    QString areaId;
    QString avatar;
    QString owner;
};
/// Enters an area, joining it first when the user is not a member yet.
struct MyAreasEnterAndJoinArea {
    QString channelAreaId;
};
/// Invites one user into an area by a direct message.
struct MyAreasAreaInvite {
    User user;
    QString areaId;
};
struct MyAreasAllUnreadMessageOrNot {};
struct MyAreasUnreadMessageOrNot {
    QString areaId;
};
struct MyAreasRefreshedMentionCount {
    bool fromRemote = false;
};
struct MyAreasRefreshedMentionCountWithAreaIdFromRemote {
    QString areaId;
};
struct MyAreaHasAreaQuit {
    QString areaId;
};
struct MyAreasClearEnterId {};
/// The user dropped `movedAreaId`; `areaIds` is the whole new order.
struct MyAreasSortChanged {
    QString movedAreaId;
    QStringList areaIds;
};

using MyAreasEvent = std::variant<MyAreasInitialize, MyAreasFetchAreaList, MyAreasInfoUpdated, MyAreasEnterAndJoinArea,
                                  MyAreasAreaInvite, MyAreasAllUnreadMessageOrNot, MyAreasUnreadMessageOrNot, MyAreasRefreshedMentionCount,
                                  MyAreasRefreshedMentionCountWithAreaIdFromRemote, MyAreaHasAreaQuit,
                                  MyAreasClearEnterId, MyAreasSortChanged>;

} // namespace zeph
