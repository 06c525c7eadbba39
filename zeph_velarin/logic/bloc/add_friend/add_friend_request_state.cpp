#include "logic/bloc/add_friend/add_friend_request_state.h"

namespace zeph {

std::optional<User> AddFriendRequestState::user() const
{
    if (resultUid.isEmpty()) {
        return std::nullopt;
    }
    User made;
    made.uid = resultUid;
    made.name = resultName;
    made.avatar = resultAvatar;
    made.type = userType;
    made.role = userRole;
    made.online = resultOnline;
    return made;
}

AddFriendRequestState AddFriendRequestState::withoutResult(bool searchingNow, bool pendingNow) const
{
    AddFriendRequestState next;
    next.searchKeyword = searchKeyword;
    next.searching = searchingNow;
    next.pending = pendingNow;
    next.found = false;
    return next;
}

bool operator==(const AddFriendRequestState &a, const AddFriendRequestState &b)
{
    return a.pending == b.pending && a.searchKeyword == b.searchKeyword && a.searching == b.searching && a.found == b.found
           && a.resultUid == b.resultUid;
}

} // namespace zeph
