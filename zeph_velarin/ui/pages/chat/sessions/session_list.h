#pragma once

#include "data/models/user.h"
#include "logic/bloc/sessions/sessions_state.h"
#include "ui/pages/chat/sessions/session_rows.h"
#include "ui/pages/chat/sessions/session_user_item.h"
#include "ui/widgets/user/route_source.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace select_ui {
class ContextMenuMixin;
} // namespace select_ui

namespace ui {
class SessionBadge;
class SingleLineSearchBar;
} // namespace ui

namespace zeph {

class CardDataSource;
class FriendListActions;
class LazyRowList;
class MyAreasBloc;
class NavDataStreamBuilder;
class RelationshipsBloc;
class SessionEmptyResult;
class SessionsBloc;
class SessionSearchEmptyResult;
class UserCardPresenter;
class UserDataStreamBuilder;
class UserItem;
class UserSource;
class UsersDataStreamBuilder;

/// What the direct-chat list reads and where its rows' actions go.
struct SessionListDeps {
    QPointer<SessionsBloc> sessions; ///< required
    QPointer<RelationshipsBloc> relationships;
    QPointer<MyAreasBloc> myAreas;
    QString signedInUid;
    /// The route the list's body is built on and dropped off ("/chat…"); none: always built.
    QPointer<RouteSource> routes;
};


/// The rows area and search field of the direct-chat list, built while a "/chat" route shows.
class SessionListBody final : public QWidget {
    Q_OBJECT
public:
    SessionListBody(SessionListDeps deps, const ViewSources &views, QWidget *parent = nullptr);
    ~SessionListBody() override;

    [[nodiscard]] SessionListContent content() const { return m_content; }
    [[nodiscard]] const QList<SessionRow> &rows() const { return m_rowsShown; }
    [[nodiscard]] LazyRowList *rowList() const { return m_list; }
    [[nodiscard]] ui::SingleLineSearchBar *searchBar() const { return m_search; }
    /// The built row of a session, null when not in view.
    [[nodiscard]] SessionUserItem *rowOf(const QString &sessionId) const;
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }
    /// The session the open menu belongs to ("" when none is open).
    [[nodiscard]] const QString &menuSessionId() const { return m_menuSession; }
    /// Opens the menu of a row (what a secondary click does); nothing when the session is gone.
    void openMenu(const QString &sessionId, bool self, QPointF windowPos);

private:
    void stateChanged();
    void scheduleRebuild();
    void rebuild();
    void followPeers(const SessionsState &state);
    /// Whether arriving users change which rows show (a peer now known, or a new name).
    [[nodiscard]] bool peersChangeRows(const QList<std::shared_ptr<const User>> &users) const;

    SessionListDeps m_deps;
    ViewSources m_views;
    FriendListActions *m_actions;
    select_ui::ContextMenuMixin *m_menu;
    UserCardPresenter *m_cards;
    ui::SingleLineSearchBar *m_search = nullptr;
    SessionEmptyResult *m_empty = nullptr;
    SessionSearchEmptyResult *m_searchEmpty = nullptr;
    LazyRowList *m_list = nullptr;
    UsersDataStreamBuilder *m_peers = nullptr;
    QStringList m_peerIds;
    /// The peers' names as last built; absent: not cached then.
    QHash<QString, QString> m_knownNames;
    SessionsState m_last;
    SessionListContent m_content = SessionListContent::nothing;
    QList<SessionRow> m_rowsShown;
    QTimer m_rebuildSoon;
    QString m_menuSession;
    int m_rebuilds = 0;
};

/// The "私信" tab of the chat bar: the search field over the direct chats, one row per chat whose
/// peer is cached and matches the search, in the engine's order. Only the rows in view are
/// built; a count change repaints its row, and the list is rebuilt (keeping its scroll
/// position) only when the open chat, the chats or their order, or the search text change.
class SessionList final : public QWidget {
    Q_OBJECT
public:
    SessionList(SessionListDeps deps, const ViewSources &views, QWidget *parent = nullptr);
    /// Null while another page's route is current.
    [[nodiscard]] SessionListBody *body() const;

private:
    NavDataStreamBuilder *m_builder;
};

} // namespace zeph
