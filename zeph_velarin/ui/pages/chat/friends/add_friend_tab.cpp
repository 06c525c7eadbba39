#include "ui/pages/chat/friends/add_friend_tab.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/add_friend/add_friend_request_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "select/context_menu_action.h"
#include "select/context_menu_mixin.h"
#include "ui/pages/chat/friend_actions/friend_list_actions.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_item.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zeph {

using select_ui::ContextMenuAction;

AddFriendTab::AddFriendTab(AddFriendRequestBloc &search, FriendListDeps deps, const ViewSources &views, QWidget *parent)
    : QWidget(parent)
    , m_search(&search)
    , m_deps(std::move(deps))
    , m_views(views)
    , m_actions(new FriendListActions(this, {m_deps.relationships, m_deps.sessions}))
    , m_menu(new select_ui::ContextMenuMixin(this))
    , m_cards(new UserCardPresenter(this, m_views))
{
    setObjectName(QStringLiteral("AddFriendTab"));
    QPointer<AddFriendRequestBloc> guard(&search);
    const auto live = [guard] { return guard && !guard->isClosed(); };
    UserList::Props props;
    props.digitsOnly = true;
    props.hint = QStringLiteral("搜索用户 ID");
    props.initialText = search.state().searchKeyword;
    props.onChange = [guard, live](const QString &text) {
        if (live()) {
            guard->add(AddFriendSearchKeywordChanged{text});
        }
    };
    props.onSubmit = [guard, live](const QString &text) {
        if (live()) {
            guard->add(AddFriendSearchRequestSubmitEvent{text});
        }
    };
    props.onClear = [guard, live] {
        if (live()) {
            guard->add(AddFriendSearchResetEvent{});
        }
    };
    props.emptyPicture = QStringLiteral("assets/rasters/empty_add_friend.svg");
    props.emptyText = kEmptyText;
    props.rowHeight = kResultHeight;
    m_list = new UserList(std::move(props), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    connect(&search, &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    if (m_deps.relationships) {
        connect(m_deps.relationships.data(), &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    }
    rebuild();
}

AddFriendTab::~AddFriendTab()
{
    m_menu->dismissMenu();
    m_cards->dismissCard();
}

void AddFriendTab::rebuild()
{
    if (!m_search) {
        return;
    }
    const AddFriendRequestState &state = m_search->state();
    const std::optional<User> found = state.user();
    const bool isFriend = found && m_deps.relationships && m_deps.relationships->state().isInFriends(found->uid);
    const bool isBlocked = found && m_deps.relationships && m_deps.relationships->state().isBlocked(found->uid);
    m_mark = !found || state.pending ? QString() : isBlocked ? QStringLiteral("blocked") : isFriend ? QStringLiteral("friend") : QStringLiteral("add");
    m_note = m_mark == QStringLiteral("blocked") ? (isFriend ? kBlockedFriendNote : kBlockedNote) : QString();
    if (!found || state.pending) {
        m_menu->dismissMenu();
    }
    QPointer<AddFriendTab> self(this);
    const QString mark = m_mark;
    const QString note = m_note;
    m_list->show(
        found ? 1 : 0,
        [self, found, mark, note](int, QWidget *parent) -> QWidget * {
            if (!self || !found) {
                return nullptr;
            }
            auto *box = new QWidget(parent);
            box->setObjectName(QStringLiteral("SearchResult"));
            auto *column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 8, 0);
            column->setSpacing(2);
            UserItemProps props;
            props.user = std::make_shared<const User>(*found);
            props.nameOpensCard = true;
            const User user = *found;
            props.onSecondaryTapDown = [self, user](QPointF windowPos) {
                if (!self) {
                    return;
                }
                std::vector<ContextMenuAction> entries;
                entries.push_back(ContextMenuAction::make(QStringLiteral("个人资料"), {.onTap = [self, user, windowPos] {
                                                              if (self && !self->m_cards->isOpen()) {
                                                                  self->m_cards->showCard(windowPos, user.uid);
                                                              }
                                                          }}));
                entries.push_back(ContextMenuAction::make(QStringLiteral("私信"), {.onTap = [self, user] {
                                                              if (self) {
                                                                  self->m_actions->startChat(user);
                                                              }
                                                          }}));
                self->m_menu->showContextMenu(windowPos, std::move(entries));
            };
            props.trailing = [self, user, mark]() -> QList<QWidget *> {
                const QColor dim = QColor::fromRgba(app_theme::AppColors::slateMuted);
                if (mark == QStringLiteral("blocked")) {
                    auto *icon = new RowIconButton(QStringLiteral("assets/vectors/person_prohibited.svg"), QStringLiteral("黑名单用户"), dim);
                    icon->setEnabled(false);
                    return {icon};
                }
                if (mark == QStringLiteral("friend")) {
                    auto *icon = new RowIconButton(QStringLiteral("assets/vectors/person_available.svg"), QStringLiteral("已经是你的好友"),
                                                   QColor::fromRgba(app_theme::AppColors::online));
                    icon->setEnabled(false);
                    return {icon};
                }
                auto *add = new RowIconButton(QStringLiteral("assets/vectors/add_friends.svg"), QStringLiteral("添加好友"), dim);
                QObject::connect(add, &QAbstractButton::clicked, add, [self, user] {
                    if (self) {
                        self->m_actions->addFriend(user);
                    }
                });
                return {add};
            };
            auto *row = new UserItem(std::move(props), box, self->m_views);
            column->addWidget(row);
            if (!note.isEmpty()) {
                auto *info = new QLabel(note, box);
                info->setObjectName(QStringLiteral("AddFriendInfo"));
                info->setWordWrap(true);
                info->setAlignment(Qt::AlignRight);
                info->setStyleSheet(QStringLiteral("color:%1;font-size:12px;").arg(app_theme::cssColour(app_theme::AppColors::slateMuted)));
                column->addWidget(info);
            }
            column->addStretch(1);
            return box;
        },
        !found, state.searching, state.pending);
}

} // namespace zeph
