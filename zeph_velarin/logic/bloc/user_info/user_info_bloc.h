#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "data/models/area_detail.h"
#include "data/models/user.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <variant>

namespace zeph {

using UserPtr = std::shared_ptr<const User>;

/// What one user card shows beyond the row it was opened from: the full profile and, for
/// another user, the friends and areas both users share.
struct UserInfoState {
    std::optional<UserDetail> userDetail;
    QList<UserPtr> mutualFriends;
    QList<AreaDetail> mutualAreas;

    [[nodiscard]] QString toString() const;
};

/// Loads the card of `uid`.
struct UserInfoRequest {
    QString uid;
    friend bool operator==(const UserInfoRequest &, const UserInfoRequest &) = default;
};
using UserInfoEvent = std::variant<UserInfoRequest>;

/// One per open user card: loads the shown user's profile (the own one through the self
/// route), writes it into the user cache, and for another user then the common friends and
/// areas, one after the other; the card's state comes in one step. A failed profile request
/// emits nothing; a card closed early still updates the cache.
class UserInfoBloc final : public bloc::Bloc<UserInfoEvent, UserInfoState> {
public:
    explicit UserInfoBloc(const SessionContext &session, QObject *parent = nullptr);

private:
    QCoro::Task<> onRequest(UserInfoRequest event, Emitter out);

    SessionContext m_session;
};

} // namespace zeph
