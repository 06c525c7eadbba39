#pragma once

#include "data/models/session.h"
#include "data/models/user.h"
#include "logic/bloc/sessions/sessions_state.h"
#include "select/context_menu_action.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zeph {

/// What the direct-chat list's rows area shows for a state and its rows.
enum class SessionListContent { empty, searchEmpty, nothing, rows };

/// One row of the direct-chat list: a session whose peer is cached and matches the search.
struct SessionRow {
    Session session;
    std::shared_ptr<const User> user;
    /// The chat with oneself (its own row kind).
    bool self = false;
    /// The row's peer is the open chat.
    bool selected = false;
};

/// The rows in the engine's order: peers not yet cached are left out (they come in as they are
/// fetched), then the names matching the keyword as typed (blanks filter by blanks).
[[nodiscard]] QList<SessionRow> sessionRows(const SessionsState &state,
                                            const std::function<std::shared_ptr<const User>(const QString &uid)> &cached,
                                            const QString &signedInUid);
[[nodiscard]] SessionListContent sessionListContent(const SessionsState &state, qsizetype rowCount);
/// Only the open chat, the session ids or their order, or the keyword rebuild the list; a count
/// or a mute flag alone repaints its row.
[[nodiscard]] bool sessionListNeedsRebuild(const SessionsState &before, const SessionsState &after);

/// What a session row's menu needs to know, read when it opens.
struct SessionMenuFacts {
    User user;
    Session session;
    bool isFriend = false;
    bool isBlocked = false;
    /// The joined areas: id and name, in the list's order.
    QList<std::pair<QString, QString>> areas;
};

/// What the entries do; each may be unset (the entry then does nothing).
struct SessionMenuHandlers {
    std::function<void(QPoint)> showCard;
    std::function<void()> closeSession;
    std::function<void(const QString &areaId)> inviteToArea;
    std::function<void()> removeFriend;
    std::function<void()> addFriend;
    std::function<void()> addBlocked;
    std::function<void()> removeBlocked;
    std::function<void(bool mute)> mute;
};

/// The menu of another person's avatar in a direct chat, visible entries only: for a blocked
/// user it ends with the divider.
[[nodiscard]] std::vector<select_ui::ContextMenuAction> directChatAvatarMenuEntries(const SessionMenuFacts &facts,
                                                                                    const SessionMenuHandlers &handlers);

/// The session row's menu, visible entries only, dividers included.
[[nodiscard]] std::vector<select_ui::ContextMenuAction> sessionMenuEntries(const SessionMenuFacts &facts,
                                                                           const SessionMenuHandlers &handlers);

} // namespace zeph
