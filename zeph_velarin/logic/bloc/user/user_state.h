#pragma once

#include "data/models/game_item.h"
#include "data/models/user.h"

#include <QList>
#include <QString>

namespace zeph {

/// The signed-in user as every view sees it: the profile, the membership end, the WeChat
/// binding, the privacy flags and the playing state with the two lists it is chosen from.
/// Handlers copy the state and change the fields they mean.
struct UserState {
    QString name;
    QString pid;
    QString phone;
    QString banner;
    QString avatar;
    QString introduction;
    QString ipAddress;
    UserTypes userType = UserTypes::person;
    UserRoles userRole = UserRoles::unknown;
    QList<UserBadge> userBadges;
    QString uid;
    /// Shown offline to others; true until the first fetch says otherwise.
    bool stealth = true;
    bool passwordSet = false;
    bool displayPlayingState = false;
    /// Epoch milliseconds.
    qint64 vipEndTime = 0;
    /// Local time of the last fetch (epoch milliseconds): every fetch makes a new state.
    qint64 timeStamp = 0;
    QString wxUnionId;
    QString wxNickname;
    /// Games found among the windows that run now.
    QList<GameItem> tagSelectItems;
    /// Games the user typed in, kept by the service.
    QList<GameItem> customTagSelectItems;
    QString tagSelectItemId;
    /// Empty: no game is selected.
    QString tagSelectItemCname;
    QString tagSelectItemExe;
    bool tagSelectItemIsCustom = false;
    QString tagSelectItemIcon;
    qint64 tagSelectItemTime = 0;

    /// A member until the end time passes: read from the clock at each call.
    [[nodiscard]] bool isVip() const;
    [[nodiscard]] bool isVipAt(qint64 nowMs) const { return userRole == UserRoles::vip && nowMs < vipEndTime; }
    /// The user as a `User` record (online unless stealthy; the game only while shown).
    [[nodiscard]] User user() const;
    [[nodiscard]] bool isBindingWx() const { return !wxUnionId.isEmpty(); }
    [[nodiscard]] GameItem tagSelectItemSelected() const;
    /// The custom games, then the detected ones.
    [[nodiscard]] QList<GameItem> getAllTagSelectItem() const;
    /// A game is chosen that neither list holds any more.
    [[nodiscard]] bool chosenGameGone() const;
    /// The six selected-game fields from `item` (or cleared with a default item and time 0).
    void select(const GameItem &item, qint64 time);

    friend bool operator==(const UserState &a, const UserState &b);
};

} // namespace zeph
