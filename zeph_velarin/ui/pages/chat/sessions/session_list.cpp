#include "ui/pages/chat/sessions/session_list.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "select/context_menu_mixin.h"
#include "uikit/badges/session_badge.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "ui/pages/chat/friend_actions/friend_list_actions.h"
#include "ui/pages/chat/sessions/session_empty_result.h"
#include "ui/pages/chat/sessions/session_search_empty_result.h"
#include "ui/widgets/access_members/lazy_row_list.h"
#include "ui/pages/chat/pages/chat_page.h"
#include "ui/widgets/user/nav_data_stream_builder.h"
#include "ui/widgets/user/users_data_stream_builder.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_item.h"

#include <QResizeEvent>
#include <QSet>
#include <QVBoxLayout>

namespace zeph {
// ---- the body ----

SessionListBody::SessionListBody(SessionListDeps deps, const ViewSources &views, QWidget *parent)
    : QWidget(parent)
    , m_deps(std::move(deps))
    , m_views(views)
    , m_actions(new FriendListActions(this, {m_deps.relationships, m_deps.sessions}))
    , m_menu(new select_ui::ContextMenuMixin(this))
    , m_cards(new UserCardPresenter(this, m_views))
{
    setObjectName(QStringLiteral("SessionListBody"));
    m_rebuildSoon.setSingleShot(true);
    m_rebuildSoon.setInterval(0);
    connect(&m_rebuildSoon, &QTimer::timeout, this, [this] { rebuild(); });
    connect(m_menu, &select_ui::ContextMenuMixin::menuDismissed, this, [this] { m_menuSession.clear(); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 0, 0, 0);
    column->setSpacing(8);
    const QString keyword = m_deps.sessions ? m_deps.sessions->state().searchKeyword : QString();
    QPointer<SessionsBloc> sessions = m_deps.sessions;
    auto search = [sessions](const QString &text) {
        if (sessions && !sessions->isClosed()) {
            sessions->add(SessionsSearchSubmit{text});
        }
    };
    m_search = new ui::SingleLineSearchBar({.placeholder = QStringLiteral("搜索"),
                                            .initialText = keyword,
                                            .onChanged = search,
                                            .onClear = [search] { search(QString()); }},
                                           this);
    m_search->setObjectName(QStringLiteral("SessionSearch"));
    m_search->setAccessibleName(QStringLiteral("搜索私信"));
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 8, 0);
    searchRow->addWidget(m_search);
    column->addLayout(searchRow);
    m_empty = new SessionEmptyResult(this);
    m_searchEmpty = new SessionSearchEmptyResult(this);
    m_list = new LazyRowList(SessionUserItem::kHeight, 0, this);
    m_list->setObjectName(QStringLiteral("SessionRows"));
    column->addWidget(m_empty, 1);
    column->addWidget(m_searchEmpty, 1);
    column->addWidget(m_list, 1);
    // An empty area keeps the height of the rows it stands for.
    column->addStretch(0);
    if (m_deps.sessions) {
        connect(m_deps.sessions.data(), &bloc::BlocBase::stateChanged, this, [this] { stateChanged(); });
        m_last = m_deps.sessions->state();
    }
    rebuild();
}

SessionListBody::~SessionListBody()
{
    m_menu->dismissMenu();
    m_cards->dismissCard();
}

SessionUserItem *SessionListBody::rowOf(const QString &sessionId) const
{
    for (QWidget *built : m_list->builtRows()) {
        if (auto *row = qobject_cast<SessionUserItem *>(built); row && row->row().session.id == sessionId) {
            return row;
        }
    }
    return nullptr;
}

void SessionListBody::stateChanged()
{
    if (!m_deps.sessions) {
        return;
    }
    const SessionsState now = m_deps.sessions->state();
    const bool rebuildNow = sessionListNeedsRebuild(m_last, now);
    m_last = now;
    if (rebuildNow) {
        rebuild();
        return;
    }
    // A count alone: the rows in view read theirs again; a row whose count stays is left alone.
    for (QWidget *built : m_list->builtRows()) {
        if (auto *row = qobject_cast<SessionUserItem *>(built)) {
            row->setCount(now.getSessionUnread(row->row().session.id).value_or(0));
        }
    }
}

void SessionListBody::scheduleRebuild()
{
    // Users arriving together (a first show with a cold cache) cost one rebuild.
    m_rebuildSoon.start();
}

void SessionListBody::followPeers(const SessionsState &state)
{
    QStringList ids;
    ids.reserve(state.sessions.size());
    for (const Session &session : state.sessions) {
        ids.append(session.uid);
    }
    if (m_peers && ids == m_peerIds) {
        return;
    }
    m_peerIds = ids;
    QList<UserId> userIds;
    userIds.reserve(ids.size());
    for (const QString &uid : std::as_const(ids)) {
        userIds.append(UserId::fromUid(uid));
    }
    if (m_peers == nullptr) {
        m_peers = new UsersDataStreamBuilder(
            std::move(userIds),
            [this](const QList<UserPtr> &users) {
                if (peersChangeRows(users)) {
                    scheduleRebuild();
                }
            },
            this, m_views.users);
    } else {
        m_peers->setUserIds(std::move(userIds));
    }
    m_rebuildSoon.stop(); // this rebuild reads the cache itself
}

bool SessionListBody::peersChangeRows(const QList<UserPtr> &users) const
{
    // Other news of a shown peer (presence, avatar) reaches its row through the row's own binder.
    for (const UserPtr &user : users) {
        if (!user) {
            continue;
        }
        const auto known = m_knownNames.constFind(user->uid);
        if (known == m_knownNames.cend() || *known != user->name) {
            return true;
        }
    }
    return false;
}

void SessionListBody::rebuild()
{
    ++m_rebuilds;
    const SessionsState state = m_deps.sessions ? m_deps.sessions->state() : SessionsState{};
    followPeers(state);
    UserSource &users = m_views.users;
    m_knownNames.clear();
    m_rowsShown = sessionRows(
        state,
        [this, &users](const QString &uid) {
            UserPtr user = users.userSync(UserId::fromUid(uid));
            if (user) {
                m_knownNames.insert(uid, user->name);
            }
            return user;
        },
        m_deps.signedInUid);
    m_content = sessionListContent(state, m_rowsShown.size());
    m_empty->setVisible(m_content == SessionListContent::empty);
    m_searchEmpty->setVisible(m_content == SessionListContent::searchEmpty);
    m_list->setVisible(m_content == SessionListContent::rows || m_content == SessionListContent::nothing);

    // A menu whose row is gone closes with it.
    if (!m_menuSession.isEmpty()) {
        const bool kept = std::any_of(m_rowsShown.cbegin(), m_rowsShown.cend(),
                                      [this](const SessionRow &row) { return row.session.id == m_menuSession; });
        if (!kept) {
            m_menu->dismissMenu();
        }
    }

    const QList<SessionRow> rows = m_content == SessionListContent::rows ? m_rowsShown : QList<SessionRow>{};
    QPointer<SessionListBody> self(this);
    m_list->setRows(
        int(rows.size()),
        [self, rows](int index, QWidget *parent) -> QWidget * {
            if (!self) {
                return nullptr;
            }
            const SessionRow &row = rows.at(index);
            const SessionsState &now = self->m_last;
            const int count = now.getSessionUnread(row.session.id).value_or(0);
            const QString sessionId = row.session.id;
            const bool isSelf = row.self;
            UserPtr user = row.user;
            return new SessionUserItem(
                row, count,
                [self, user] {
                    if (self && user) {
                        self->m_actions->startChat(*user);
                    }
                },
                [self, sessionId, isSelf](QPointF windowPos) {
                    if (self) {
                        self->openMenu(sessionId, isSelf, windowPos);
                    }
                },
                parent, self->m_views);
        },
        true);
}

void SessionListBody::openMenu(const QString &sessionId, bool self, QPointF windowPos)
{
    if (!m_deps.sessions) {
        return;
    }
    const auto session = m_deps.sessions->state().getSessionById(sessionId);
    if (!session) {
        return; // removed meanwhile
    }
    const UserPtr cached = m_views.users.userSync(UserId::fromUid(session->uid));
    SessionMenuFacts facts;
    facts.user = cached ? User(*cached) : User();
    facts.user.uid = session->uid;
    facts.session = *session;
    if (m_deps.relationships) {
        const RelationshipsState &relations = m_deps.relationships->state();
        facts.isFriend = relations.isInFriends(session->uid);
        facts.isBlocked = relations.isBlocked(session->uid);
    }
    if (m_deps.myAreas) {
        for (const AreaItem &area : m_deps.myAreas->state().subscribedAreaList) {
            facts.areas.append({area.id, area.name});
        }
    }
    QPointer<SessionListBody> guard(this);
    const User user = facts.user;
    const QString uid = session->uid;
    SessionMenuHandlers handlers;
    handlers.showCard = [guard, uid, windowPos](QPoint) {
        if (guard && !guard->m_cards->isOpen()) {
            guard->m_cards->showCard(windowPos, uid);
        }
    };
    handlers.closeSession = [guard, uid, sessionId] {
        if (guard) {
            guard->m_actions->closeSession(uid, sessionId);
        }
    };
    handlers.inviteToArea = [guard, user](const QString &areaId) {
        if (guard && guard->m_deps.myAreas && !guard->m_deps.myAreas->isClosed()) {
            guard->m_deps.myAreas->add(MyAreasAreaInvite{user, areaId});
        }
    };
    handlers.removeFriend = [guard, user] {
        if (guard) {
            auto asking = guard->m_actions->removeFriend(user); // started, not awaited
        }
    };
    handlers.addFriend = [guard, user] {
        if (guard) {
            guard->m_actions->addFriend(user);
        }
    };
    handlers.addBlocked = [guard, user] {
        if (guard) {
            auto asking = guard->m_actions->addBlocked(user); // started, not awaited
        }
    };
    handlers.removeBlocked = [guard, user] {
        if (guard) {
            auto asking = guard->m_actions->removeBlocked(user); // started, not awaited
        }
    };
    handlers.mute = [guard, user, sessionId](bool mute) {
        if (guard) {
            guard->m_actions->mute(user, mute, sessionId);
        }
    };
    std::vector<select_ui::ContextMenuAction> entries = sessionMenuEntries(facts, handlers);
    if (self) {
        entries.resize(std::min<std::size_t>(entries.size(), 2)); // "个人资料" and "关闭私信" only
    }
    m_menuSession = sessionId;
    m_menu->showContextMenu(windowPos, std::move(entries));
}

// ---- the tab ----

SessionList::SessionList(SessionListDeps deps, const ViewSources &views, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SessionList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_builder = new NavDataStreamBuilder(
        ChatPage::kRouteLabel, [deps, views]() -> QWidget * { return new SessionListBody(deps, views); }, this, deps.routes);
    layout->addWidget(m_builder);
}

SessionListBody *SessionList::body() const
{
    return qobject_cast<SessionListBody *>(m_builder->content());
}

} // namespace zeph
