#include "ui/pages/chat/sessions/session_rows.h"

#include <QHash>
#include <QSet>

namespace zeph {

using select_ui::ContextMenuAction;

QList<SessionRow> sessionRows(const SessionsState &state,
                              const std::function<std::shared_ptr<const User>(const QString &uid)> &cached,
                              const QString &signedInUid)
{
    QList<SessionRow> rows;
    if (!cached) {
        return rows;
    }
    const QString keyword = state.searchKeyword.toLower();
    rows.reserve(state.sessions.size());
    QSet<QString> shown; // one row per session, also when the engine lists a peer twice
    // One pass for the peers' first sessions: a lookup per row would make a keystroke quadratic.
    QHash<QString, qsizetype> firstByPeer;
    firstByPeer.reserve(state.sessions.size());
    for (qsizetype i = state.sessions.size() - 1; i >= 0; --i) { // backwards: the first one wins
        firstByPeer.insert(state.sessions[i].uid, i);
    }
    for (const Session &session : state.sessions) {
        std::shared_ptr<const User> user = cached(session.uid);
        if (!user || (!keyword.isEmpty() && !user->name.toLower().contains(keyword))) {
            continue;
        }
        // The row belongs to the first session with that peer, as the holder's lookup does.
        const auto first = firstByPeer.constFind(user->uid);
        if (first == firstByPeer.constEnd() || shown.contains(state.sessions[*first].id)) {
            continue;
        }
        const Session &chosen = state.sessions[*first];
        shown.insert(chosen.id);
        rows.append({chosen, std::move(user), chosen.isSelf(signedInUid), !state.current.isEmpty() && state.current == chosen.uid});
    }
    return rows;
}

SessionListContent sessionListContent(const SessionsState &state, qsizetype rowCount)
{
    if (state.sessions.isEmpty()) {
        return state.isNotSearching() ? SessionListContent::empty : SessionListContent::searchEmpty;
    }
    if (rowCount == 0) {
        return state.isSearching() ? SessionListContent::searchEmpty : SessionListContent::nothing;
    }
    return SessionListContent::rows;
}

bool sessionListNeedsRebuild(const SessionsState &before, const SessionsState &after)
{
    return before.current != after.current || before.isSessionsIdChanged(after) || before.searchKeyword != after.searchKeyword;
}

namespace {

ContextMenuAction sessionMenuEntry(const QString &name, std::function<void()> action)
{
    return ContextMenuAction::make(name, {.onTap = [action = std::move(action)] {
                                              if (action) {
                                                  action();
                                              }
                                          }});
}

} // namespace

std::vector<ContextMenuAction> sessionMenuEntries(const SessionMenuFacts &facts, const SessionMenuHandlers &handlers)
{
    const bool service = facts.user.type == UserTypes::service;
    std::vector<ContextMenuAction> entries;
    entries.push_back(ContextMenuAction::make(QStringLiteral("个人资料"), {.onTapUp = [show = handlers.showCard](QPoint at) {
                                                                             if (show) {
                                                                                 show(at);
                                                                             }
                                                                         }}));
    entries.push_back(sessionMenuEntry(QStringLiteral("关闭私信"), handlers.closeSession));
    entries.push_back(ContextMenuAction::divider());
    if (!facts.isBlocked) {
        std::vector<ContextMenuAction> areas;
        for (const auto &[id, name] : facts.areas) {
            areas.push_back(sessionMenuEntry(name, [invite = handlers.inviteToArea, id] {
                if (invite) {
                    invite(id);
                }
            }));
        }
        if (areas.empty()) {
            areas.push_back(ContextMenuAction::emptyArea());
        }
        entries.push_back(ContextMenuAction::withChildren(std::move(areas), QStringLiteral("邀请至域")));
    }
    if (facts.isFriend && !service) {
        entries.push_back(sessionMenuEntry(QStringLiteral("删除好友"), handlers.removeFriend));
    }
    if (!facts.isFriend && !facts.isBlocked) {
        entries.push_back(sessionMenuEntry(QStringLiteral("添加好友"), handlers.addFriend));
    }
    if (!facts.isBlocked && !service) {
        entries.push_back(sessionMenuEntry(QStringLiteral("加入黑名单"), handlers.addBlocked));
    }
    entries.push_back(ContextMenuAction::divider());
    if (facts.isBlocked) {
        entries.push_back(sessionMenuEntry(QStringLiteral("移出黑名单"), handlers.removeBlocked));
    } else {
        const bool mute = !facts.session.mute;
        entries.push_back(sessionMenuEntry(mute ? QStringLiteral("关闭消息通知") : QStringLiteral("开启消息通知"), [set = handlers.mute, mute] {
            if (set) {
                set(mute);
            }
        }));
    }
    return entries;
}

std::vector<ContextMenuAction> directChatAvatarMenuEntries(const SessionMenuFacts &facts, const SessionMenuHandlers &handlers)
{
    const bool service = facts.user.type == UserTypes::service;
    std::vector<ContextMenuAction> entries;
    entries.push_back(ContextMenuAction::make(QStringLiteral("个人资料"), {.onTapUp = [show = handlers.showCard](QPoint at) {
                                                                             if (show) {
                                                                                 show(at);
                                                                             }
                                                                         }}));
    if (facts.isFriend) {
        entries.push_back(sessionMenuEntry(QStringLiteral("删除好友"), handlers.removeFriend));
    }
    if (!facts.isFriend && !facts.isBlocked) {
        entries.push_back(sessionMenuEntry(QStringLiteral("添加好友"), handlers.addFriend));
    }
    if (!facts.isBlocked && !service) {
        entries.push_back(sessionMenuEntry(QStringLiteral("加入黑名单"), handlers.addBlocked));
    }
    if (facts.isBlocked) {
        entries.push_back(sessionMenuEntry(QStringLiteral("移出黑名单"), handlers.removeBlocked));
    }
    entries.push_back(ContextMenuAction::divider());
    if (facts.isBlocked) {
        return entries;
    }
    std::vector<ContextMenuAction> areas;
    for (const auto &[id, name] : facts.areas) {
        areas.push_back(sessionMenuEntry(name, [invite = handlers.inviteToArea, id] {
            if (invite) {
                invite(id);
            }
        }));
    }
    if (areas.empty()) {
        areas.push_back(ContextMenuAction::emptyArea());
    }
    entries.push_back(ContextMenuAction::withChildren(std::move(areas), QStringLiteral("邀请至域")));
    const bool mute = !facts.session.mute;
    entries.push_back(sessionMenuEntry(mute ? QStringLiteral("关闭消息通知") : QStringLiteral("开启消息通知"), [set = handlers.mute, mute] {
        if (set) {
            set(mute);
        }
    }));
    return entries;
}

} // namespace zeph
