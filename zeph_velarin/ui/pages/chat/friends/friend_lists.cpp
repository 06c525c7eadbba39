#include "ui/pages/chat/friends/friend_lists.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "select/context_menu_action.h"
#include "select/context_menu_mixin.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "ui/pages/chat/friend_actions/friend_list_actions.h"
#include "uikit/small_views/empty_result.h"
#include "ui/widgets/access_members/lazy_row_list.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_item.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace zeph {

using select_ui::ContextMenuAction;
using Type = RelationshipsListType;

namespace {

Type typeOf(FriendListKind kind)
{
    switch (kind) {
    case FriendListKind::online: return Type::onlineFriends;
    case FriendListKind::all: return Type::friends;
    case FriendListKind::requests: return Type::friendRequests;
    case FriendListKind::blocked: return Type::blockedFriends;
    }
    return Type::friends;
}

ContextMenuAction entry(const QString &name, std::function<void()> action)
{
    return ContextMenuAction::make(name, {.onTap = std::move(action)});
}

// A user row that follows its user in the cache (the list's entry until the cache has one).
class FriendRow final : public QWidget {
public:
    FriendRow(const UserPtr &listed, UserItemProps props, QWidget *parent, const ViewSources &views)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("FriendRow"));
        if (UserPtr cached = views.users.userSync(UserId::fromUid(listed->uid))) {
            props.user = cached;
        } else {
            props.user = listed;
        }
        setAccessibleName(props.user->name);
        m_item = new UserItem(std::move(props), this, views);
        m_follow = new UserDataStreamBuilder(
            UserId::fromUid(listed->uid),
            [this](const UserPtr &user) {
                if (user && m_item && user != m_item->props().user) {
                    m_item->setUser(user);
                    setAccessibleName(user->name);
                }
            },
            this, views.users);
    }

protected:
    void resizeEvent(QResizeEvent *) override { m_item->setGeometry(0, 0, width(), height()); }

private:
    UserItem *m_item;
    UserDataStreamBuilder *m_follow;
};

} // namespace

// ---- list frame ----

UserList::UserList(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("UserList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 0, 0, 0);
    column->setSpacing(8);
    if (m_props.searchShown) {
        m_search = new ui::SingleLineSearchBar({.placeholder = m_props.hint,
                                                .initialText = m_props.initialText,
                                                .onChanged = m_props.onChange,
                                                .onClear = m_props.onClear,
                                                .onSubmit = m_props.onSubmit,
                                                .inputFormatters = {}},
                                               this);
        if (m_props.digitsOnly) {
            delete m_search;
            m_search = ui::SingleLineSearchBar::number(m_props.hint, m_props.onChange, m_props.onClear, m_props.onSubmit, m_props.initialText, this);
        }
        m_search->setAccessibleName(m_props.hint);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 8, 0);
        row->addWidget(m_search);
        column->addLayout(row);
    }
    m_pending = new ui::EmptyResult({.image = kNoMatchPicture, .caption = ui::EmptyResult::searching, .topGap = 60,
                                     .alignment = Qt::AlignTop},
                                    this);
    m_empty = new ui::EmptyResult({.image = m_props.emptyPicture, .caption = m_props.emptyText, .topGap = 60,
                                   .alignment = Qt::AlignTop},
                                  this);
    m_noMatch = new ui::EmptyResult({.image = kNoMatchPicture, .caption = kNoMatch, .topGap = 60, .alignment = Qt::AlignTop},
                                    this);
    m_rows = new LazyRowList(m_props.rowHeight, 0, this);
    for (QWidget *view : {static_cast<QWidget *>(m_pending), static_cast<QWidget *>(m_empty),
                          static_cast<QWidget *>(m_noMatch), static_cast<QWidget *>(m_rows)}) {
        column->addWidget(view, 1);
        view->hide();
    }
}

void UserList::show(int count, std::function<QWidget *(int, QWidget *)> build, bool empty, bool searching, bool pending)
{
    m_pending->setVisible(pending);
    m_empty->setVisible(!pending && empty && !searching);
    m_noMatch->setVisible(!pending && empty && searching);
    m_rows->setVisible(!pending && !empty);
    m_rows->setRows(!pending && !empty ? count : 0, std::move(build), true);
}

QString UserList::emptyCaption() const
{
    if (!m_empty->isHidden()) {
        return m_empty->props().caption;
    }
    if (!m_noMatch->isHidden()) {
        return m_noMatch->props().caption;
    }
    return m_pending->isHidden() ? QString() : m_pending->props().caption;
}

// ---- the pages ----

FriendListPage::FriendListPage(FriendListKind kind, FriendListDeps deps, const ViewSources &views, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_deps(std::move(deps))
    , m_views(views)
    , m_actions(new FriendListActions(this, {m_deps.relationships, m_deps.sessions}))
    , m_menu(new select_ui::ContextMenuMixin(this))
    , m_cards(new UserCardPresenter(this, m_views))
{
    connect(m_menu, &select_ui::ContextMenuMixin::menuDismissed, this, [this] { m_menuUid.clear(); });
    const Type type = typeOf(kind);
    QPointer<RelationshipsBloc> relationships = m_deps.relationships;
    UserList::Props props;
    props.onChange = [relationships, type](const QString &text) {
        if (relationships && !relationships->isClosed()) {
            relationships->add(RelationshipsSearchSubmit{type, text});
        }
    };
    props.initialText = relationships ? relationships->state().keyword(type) : QString();
    switch (kind) {
    case FriendListKind::online:
        props.hint = QStringLiteral("搜索好友");
        props.emptyPicture = QStringLiteral("assets/rasters/empty_friend.svg");
        props.emptyText = QStringLiteral("暂无在线好友");
        break;
    case FriendListKind::all:
        props.hint = QStringLiteral("搜索好友");
        props.emptyPicture = QStringLiteral("assets/rasters/empty_friend.svg");
        props.emptyText = QStringLiteral("好友列表为空");
        break;
    case FriendListKind::requests:
        props.searchShown = false;
        props.emptyPicture = QStringLiteral("assets/rasters/empty_friend_requests.svg");
        props.emptyText = QStringLiteral("无好友请求");
        break;
    case FriendListKind::blocked:
        props.hint = QStringLiteral("搜索");
        props.emptyPicture = QStringLiteral("assets/vectors/chat/empty_banned.svg");
        props.emptyText = QStringLiteral("黑名单为空");
        break;
    }
    m_list = new UserList(std::move(props), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    if (m_deps.relationships) {
        connect(m_deps.relationships.data(), &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    }
    rebuild();
}

FriendListPage::~FriendListPage()
{
    m_menu->dismissMenu();
    m_cards->dismissCard();
}

QString FriendListPage::countLineFor(const RelationshipsState &state)
{
    if (state.friends().size() < 100 || state.isSearchingFriends()) {
        return {};
    }
    return QStringLiteral("总计") + QString::number(state.friends().size()) + QStringLiteral("个朋友");
}

void FriendListPage::rebuild()
{
    if (!m_deps.relationships) {
        return;
    }
    const RelationshipsState &state = m_deps.relationships->state();
    bool empty = false;
    bool searching = false;
    switch (m_kind) {
    case FriendListKind::online:
        m_users = state.searchingOnlineFriends();
        empty = state.onlineFriendsEmpty();
        searching = state.isSearchOnlineFriends();
        break;
    case FriendListKind::all:
        m_users = state.searchingFriends();
        empty = state.friendsEmpty();
        searching = state.isSearchingFriends();
        break;
    case FriendListKind::requests:
        m_users = state.searchingFriendRequests();
        empty = state.friendsRequestEmpty();
        searching = state.isSearchFriendRequests();
        break;
    case FriendListKind::blocked:
        m_users = state.searchingBlockedFriends();
        empty = state.blockedFriendsEmpty();
        searching = state.isSearchingBlockedFriends();
        break;
    }
    m_countLine = m_kind == FriendListKind::all ? countLineFor(state) : QString();
    if (!m_menuUid.isEmpty()
        && std::none_of(m_users.cbegin(), m_users.cend(), [this](const UserPtr &u) { return u && u->uid == m_menuUid; })) {
        m_menu->dismissMenu(); // its row is gone
    }
    const QList<UserPtr> users = m_users;
    const QString line = m_countLine;
    QPointer<FriendListPage> self(this);
    const int count = int(users.size()) + (line.isEmpty() ? 0 : 1);
    m_list->show(
        count,
        [self, users, line](int index, QWidget *parent) -> QWidget * {
            if (!self) {
                return nullptr;
            }
            if (index >= users.size()) {
                auto *label = new QLabel(line, parent);
                label->setObjectName(QStringLiteral("FriendCountLine"));
                label->setStyleSheet(QStringLiteral("color:%1;font-size:12px;padding-left:16px;")
                                         .arg(app_theme::cssColour(app_theme::AppColors::slateMuted)));
                return label;
            }
            return users.at(index) ? self->buildRow(users.at(index), parent) : nullptr;
        },
        empty, searching);
}

QWidget *FriendListPage::buildRow(const UserPtr &listed, QWidget *parent)
{
    QPointer<FriendListPage> self(this);
    const QString uid = listed->uid;
    UserItemProps props;
    props.gapBelow = 8;
    const auto startChat = [self, listed] {
        if (self) {
            self->m_actions->startChat(*listed);
        }
    };
    if (m_kind != FriendListKind::requests) {
        props.onTap = startChat;
    }
    props.nameOpensCard = m_kind == FriendListKind::requests || m_kind == FriendListKind::blocked;
    props.onSecondaryTapDown = [self, uid](QPointF windowPos) {
        if (self) {
            self->openMenu(uid, windowPos);
        }
    };
    QPointer<RelationshipsBloc> relationships = m_deps.relationships;
    if (m_kind == FriendListKind::requests) {
        props.trailing = [relationships, uid]() -> QList<QWidget *> {
            auto respond = [relationships, uid](bool agree) {
                if (relationships && !relationships->isClosed()) {
                    relationships->add(RelationshipsFriendResponseSubmit{uid, agree});
                }
            };
            auto *accept = new RowIconButton(QStringLiteral("assets/vectors/Checkmark Circle.svg"), QStringLiteral("同意"),
                                             QColor::fromRgba(app_theme::AppColors::online));
            QObject::connect(accept, &QAbstractButton::clicked, accept, [respond] { respond(true); });
            auto *decline = new RowIconButton(QStringLiteral("assets/vectors/Dismiss Circle.svg"), QStringLiteral("拒绝"),
                                              QColor::fromRgba(app_theme::AppColors::slateMuted));
            QObject::connect(decline, &QAbstractButton::clicked, decline, [respond] { respond(false); });
            return {accept, decline};
        };
    }
    if (m_kind == FriendListKind::blocked) {
        props.hoverIcon = [self, listed]() -> QWidget * {
            auto *unblock = new RowIconButton(QStringLiteral("assets/vectors/sign_outut.svg"), QStringLiteral("移出黑名单"),
                                              QColor::fromRgba(app_theme::AppColors::slateMuted));
            QObject::connect(unblock, &QAbstractButton::clicked, unblock, [self, listed] {
                if (self) {
                    auto asking = self->m_actions->removeBlocked(*listed); // started, not awaited
                }
            });
            return unblock;
        };
    }
    return new FriendRow(listed, std::move(props), parent, m_views);
}

void FriendListPage::openMenu(const QString &uid, QPointF windowPos)
{
    const auto found = std::find_if(m_users.cbegin(), m_users.cend(), [&](const UserPtr &u) { return u && u->uid == uid; });
    if (found == m_users.cend()) {
        return;
    }
    const User user = **found;
    QPointer<FriendListPage> self(this);
    auto act = [self](std::function<void(FriendListPage &)> run) {
        return [self, run = std::move(run)] {
            if (self) {
                run(*self);
            }
        };
    };
    auto profile = [user, windowPos, startsChat = m_kind == FriendListKind::online](FriendListPage &page) {
        if (startsChat) {
            page.m_actions->startChat(user);
        }
        if (!page.m_cards->isOpen()) {
            page.m_cards->showCard(windowPos, user.uid);
        }
    };
    auto chat = [user](FriendListPage &page) { page.m_actions->startChat(user); };
    std::vector<ContextMenuAction> entries;
    entries.push_back(entry(QStringLiteral("个人资料"), act(profile)));
    entries.push_back(entry(QStringLiteral("私信"), act(chat)));
    const bool service = user.type == UserTypes::service;
    switch (m_kind) {
    case FriendListKind::online:
    case FriendListKind::all: {
        entries.push_back(ContextMenuAction::divider());
        std::vector<ContextMenuAction> areas;
        if (m_deps.myAreas) {
            for (const AreaItem &area : m_deps.myAreas->state().subscribedAreaList) {
                const QString areaId = area.id;
                areas.push_back(entry(area.name, act([user, areaId](FriendListPage &page) {
                    if (page.m_deps.myAreas && !page.m_deps.myAreas->isClosed()) {
                        page.m_deps.myAreas->add(MyAreasAreaInvite{user, areaId});
                    }
                })));
            }
        }
        if (areas.empty()) {
            areas.push_back(ContextMenuAction::emptyArea());
        }
        entries.push_back(ContextMenuAction::withChildren(std::move(areas), QStringLiteral("邀请至域")));
        if (!service) {
            entries.push_back(entry(QStringLiteral("删除好友"), act([user](FriendListPage &page) {
                auto asking = page.m_actions->removeFriend(user); // started, not awaited
            })));
            entries.push_back(entry(QStringLiteral("加入黑名单"), act([user](FriendListPage &page) {
                auto asking = page.m_actions->addBlocked(user); // started, not awaited
            })));
        }
        break;
    }
    case FriendListKind::requests:
        entries.push_back(entry(QStringLiteral("加入黑名单"), act([user](FriendListPage &page) {
            auto asking = page.m_actions->addBlocked(user, FriendListActions::kRequestBlockNote); // started, not awaited
        })));
        break;
    case FriendListKind::blocked:
        entries.push_back(entry(QStringLiteral("移出黑名单"), act([user](FriendListPage &page) {
            auto asking = page.m_actions->removeBlocked(user); // started, not awaited
        })));
        break;
    }
    m_menuUid = uid;
    m_menu->showContextMenu(windowPos, std::move(entries));
}

} // namespace zeph
