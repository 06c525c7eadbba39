#pragma once

#include "data/models/user.h"

#include <QString>

#include <optional>

namespace zeph {

/// The add-friend search: the typed text, whether a lookup is in flight, whether the last one
/// has an outcome to show and whether it found someone, and the found user. A value.
struct AddFriendRequestState {
    QString resultUid;
    QString resultName;
    QString resultAvatar;
    UserTypes userType = UserTypes::unknown;
    UserRoles userRole = UserRoles::unknown;
    bool resultOnline = false;
    /// A lookup was answered or refused: the page shows its outcome.
    bool searching = false;
    QString searchKeyword;
    bool pending = false;
    bool found = false;

    /// None without a result uid; else a user of the result fields (status unknown, no badges).
    [[nodiscard]] std::optional<User> user() const;
    /// This state without a result and with the three flags set.
    [[nodiscard]] AddFriendRequestState withoutResult(bool searching, bool pending) const;

    /// Compares the flags, the keyword and the result uid only.
    friend bool operator==(const AddFriendRequestState &a, const AddFriendRequestState &b);
};

} // namespace zeph
