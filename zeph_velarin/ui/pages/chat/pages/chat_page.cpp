#include "ui/pages/chat/pages/chat_page.h"

#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "logic/provider/chat_bloc_provider.h"
#include "logic/provider/chat_view_holders.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/provider/mixer_holder.h"
#include "ui/pages/chat/pages/chat_bar.h"
#include "ui/pages/chat/pages/chat_page_parts.h"
#include "ui/pages/chat/pages/chat_session_source.h"
#include "ui/pages/chat/pages/chatting_provider.h"
#include "ui/pages/chat/pages/message_panel_header.h"
#include "ui/pages/chat/pages/welcome_page.h"
#include "select/context_menu_mixin.h"
#include "ui/pages/chat/friend_actions/friend_list_actions.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/message_decoration/message_actions.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/sessions/session_rows.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/pages/chat/sessions/session_list.h"
#include "ui/pages/chat/friends/friend_lists_tab.h"
#include "ui/pages/chat/friends/add_friend_tab.h"
#include "logic/bloc/add_friend/add_friend_request_bloc.h"
#include "service/account/auth_data_provider.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "ui/pages/chat/send_bar/message_sender_bar_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_listener.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"
#include "ui/screens/main_window/main_window_layout.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "uikit/small_views/rail.h"
#include "ui/widgets/user/image_label_provider.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/view_sources.h"

#include <QVBoxLayout>

namespace zeph {
namespace {

// The shell's route for the chat provider, following the navigation holder.
class NavChatRoutes final : public ChatRouteSource {
public:
    NavChatRoutes(NavBloc &nav, QObject *parent)
        : ChatRouteSource(parent)
    {
        setRoute(nav.state().route);
        connect(&nav, &bloc::BlocBase::stateChanged, this, [this, guard = QPointer<NavBloc>(&nav)] {
            if (guard) {
                setRoute(guard->state().route);
            }
        });
    }
};

// The direct chat's composer: the sender holder follows the open chat; the page's controller
// holds the typed text.
class SenderComposer final : public ChatComposerSink {
public:
    SenderComposer(SenderBloc &sender, RichEditingController &text, std::function<QWidget *()> field)
        : m_sender(&sender)
        , m_text(&text)
        , m_field(std::move(field))
    {
    }
    void sessionChanged(const QString &sessionId, const QString &receiverId, const QString &text,
                        const QString &areaId) override
    {
        if (m_sender && !m_sender->isClosed()) {
            m_sender->add(SenderSessionChanged{sessionId, 0, receiverId, text, areaId});
        }
    }
    void sessionCloseNotSave() override
    {
        if (m_sender && !m_sender->isClosed()) {
            m_sender->add(SenderSessionCloseNotSave{});
        }
    }
    void requestTextFieldFocus() override
    {
        if (QWidget *field = m_field ? m_field() : nullptr) {
            field->setFocus(Qt::OtherFocusReason);
        }
    }
    QString currentText() const override { return m_text ? m_text->text() : QString(); }

private:
    QPointer<SenderBloc> m_sender;
    QPointer<RichEditingController> m_text;
    std::function<QWidget *()> m_field;
};

// The right side: the open chat over the page's three holders.
class ChatPanel final : public QWidget {
public:
    ChatPanel(MainBlocsProvider &tree, const SendBarExtras &extras, const ViewSources &views, ChattingBloc &timeline,
              SenderBloc &sender, RichEditorBloc &editor, SessionsBloc &sessions, RelationshipsBloc *relationships,
              QWidget *parent)
        : QWidget(parent)
        , m_views(views)
        , m_users(views.users)
        , m_source(new ChatSessionSource(sessions, this))
        , m_routes(new NavChatRoutes(tree.navBloc(), this))
    {
        auto *layout = new QVBoxLayout(this);
        // The window's title bar lies over the top of the page.
        layout->setContentsMargins(0, MainWindowLayout::kAppBarHeight, 0, 0);
        m_composer = std::make_unique<SenderComposer>(sender, m_text, [this]() -> QWidget * {
            auto *bar = m_chatting ? m_chatting->page()->sendBar() : nullptr;
            auto *wrapper = qobject_cast<MessageSenderBarWrapper *>(bar);
            SendBar *sendBar = wrapper ? wrapper->sendBar() : nullptr;
            return sendBar && sendBar->textField() ? sendBar->textField()->field() : nullptr;
        });
        MessagesPage::Parts parts;
        parts.welcome = [] { return new WelcomePage; };
        QPointer<SessionsBloc> sessionsGuard(&sessions);
        parts.header = [sessionsGuard, views = m_views]() -> QWidget * {
            return sessionsGuard ? new MessagePanelHeader(*sessionsGuard, nullptr, views) : new QWidget;
        };
        parts.sendBar = [this, &tree, pieces = extras.bar, restricted = extras.restricted, senderGuard = QPointer<SenderBloc>(&sender),
                         editorGuard = QPointer<RichEditorBloc>(&editor),
                         relationshipsGuard = QPointer<RelationshipsBloc>(relationships)](const QString &uid) -> QWidget * {
            MessageSenderBarWrapper::Props props;
            props.uid = uid;
            props.nameOf = [users = &m_users](const QString &peer) {
                const UserPtr user = users->userSync(UserId::fromUid(peer));
                return user ? user->name : QString();
            };
            props.relationships = relationshipsGuard;
            props.restricted = restricted;
            props.bar.pieces = pieces;
            props.bar.tree = &tree;
            props.bar.controller = &m_text;
            props.bar.sender = senderGuard;
            props.bar.focus = &tree.appFocusCubit();
            props.bar.nav = &tree.navBloc();
            props.bar.route = [nav = QPointer<NavBloc>(&tree.navBloc())] { return nav ? nav->state().route : QString(); };
            props.bar.attach = [this, senderGuard, editorGuard, focus = QPointer<AppFocusCubit>(&tree.appFocusCubit())](SendBar &bar) {
                if (senderGuard && editorGuard) {
                    new RichEditorListener({bar.textField()->field(), &m_text, editorGuard, false, senderGuard, focus, nullptr});
                }
            };
            auto *wrapper = new MessageSenderBarWrapper(std::move(props));
            // A peer not cached yet gets the name into the hint once known.
            new UserDataStreamBuilder(
                UserId::fromUid(uid),
                [guard = QPointer<MessageSenderBarWrapper>(wrapper)](const UserPtr &user) {
                    SendBar *bar = guard ? guard->sendBar() : nullptr;
                    if (bar && user) {
                        bar->setHintText(QStringLiteral("发送给 ") + user->name);
                        bar->setBaseHint(QStringLiteral("发送给 ") + user->name);
                    }
                },
                wrapper, m_users);
            return wrapper;
        };
        m_menu = new select_ui::ContextMenuMixin(this);
        m_cards = new UserCardPresenter(this, m_views);
        m_actions = new FriendListActions(this, {relationships, &sessions});
        parts.list = [this, sessionsGuard, relationshipsGuard = QPointer<RelationshipsBloc>(relationships),
                      tree = QPointer<MainBlocsProvider>(&tree), senderGuard = QPointer<SenderBloc>(&sender),
                      emojiPanel = extras.emojiPanelFor(&tree), addSticker = extras.stickerAdderFor(&tree)](ChattingBloc &bloc) -> MessageList * {
            auto menu = [this, sessionsGuard, relationshipsGuard, tree](const Message &message, QPoint global) {
                showAvatarMenu(message, mapFromGlobal(global), sessionsGuard, relationshipsGuard, tree);
            };
            MessageRowHolders holders;
            holders.tree = tree;
            holders.sender = senderGuard;
            auto *list = new MessageList(bloc, [&bloc, menu, holders, emojiPanel, addSticker] {
                auto hooks = std::make_shared<MessageActionHooks>();
                hooks->emojiPanel = emojiPanel;
                hooks->addSticker = addSticker;
                return MessageRowsFactory::forBloc(bloc, std::move(hooks), menu, holders);
            });
            if (tree) {
                list->follow(&tree->appFocusCubit(), tree->holderAs<MixerHolder>(MainHolderRow::mixer));
            }
            return list;
        };
        m_chatting = new ChattingProvider(timeline, *m_source, *m_composer, *m_routes, this, std::move(parts));
        layout->addWidget(m_chatting);
    }

    ~ChatPanel() override
    {
        // The send bar and its listeners use the controller: they go first.
        m_menu->dismissMenu();
        m_cards->dismissCard();
        delete m_chatting;
    }

    [[nodiscard]] ChattingProvider *chatting() const { return m_chatting; }

private:
    // A secondary click on a sender's avatar: one's own gives the own card only; another person
    // the direct-chat member menu, read from the holders when it opens.
    void showAvatarMenu(const Message &message, QPoint local, const QPointer<SessionsBloc> &sessions,
                        const QPointer<RelationshipsBloc> &relationships, const QPointer<MainBlocsProvider> &tree)
    {
        const QPointF windowPos = QPointF(mapTo(window(), local));
        const QString uid = message.common().senderUid;
        QPointer<ChatPanel> self(this);
        if (message.common().fromSelf) {
            std::vector<select_ui::ContextMenuAction> entries;
            entries.push_back(select_ui::ContextMenuAction::make(QStringLiteral("个人资料"), {.onTap = [self, windowPos] {
                                                                     if (self) {
                                                                         self->m_cards->showSelfUserCard(windowPos);
                                                                     }
                                                                 }}));
            m_menu->showContextMenu(windowPos, std::move(entries));
            return;
        }
        const UserPtr cached = m_users.userSync(UserId::fromUid(uid));
        if (!cached || !sessions) {
            return; // nothing to act on until the sender is known
        }
        SessionMenuFacts facts;
        facts.user = *cached;
        facts.session = sessions->state().session().value_or(Session{});
        if (relationships) {
            facts.isFriend = relationships->state().isInFriends(uid);
            facts.isBlocked = relationships->state().isBlocked(uid);
        }
        if (tree) {
            for (const AreaItem &area : tree->myAreasBloc().state().subscribedAreaList) {
                facts.areas.append({area.id, area.name});
            }
        }
        const User user = facts.user;
        const QString sessionId = facts.session.id;
        SessionMenuHandlers handlers;
        handlers.showCard = [self, uid, windowPos](QPoint) {
            if (self && !self->m_cards->isOpen()) {
                self->m_cards->showCard(windowPos, uid);
            }
        };
        handlers.inviteToArea = [tree, user](const QString &areaId) {
            if (tree) {
                tree->myAreasBloc().add(MyAreasAreaInvite{user, areaId});
            }
        };
        handlers.removeFriend = [self, user] {
            if (self) {
                auto asking = self->m_actions->removeFriend(user); // started, not awaited
            }
        };
        handlers.addFriend = [self, user] {
            if (self) {
                self->m_actions->addFriend(user);
            }
        };
        handlers.addBlocked = [self, user] {
            if (self) {
                auto asking = self->m_actions->addBlocked(user); // started, not awaited
            }
        };
        handlers.removeBlocked = [self, user] {
            if (self) {
                auto asking = self->m_actions->removeBlocked(user); // started, not awaited
            }
        };
        handlers.mute = [self, user, sessionId](bool mute) {
            if (self) {
                self->m_actions->mute(user, mute, sessionId);
            }
        };
        m_menu->showContextMenu(windowPos, directChatAvatarMenuEntries(facts, handlers));
    }

    select_ui::ContextMenuMixin *m_menu = nullptr;
    UserCardPresenter *m_cards = nullptr;
    FriendListActions *m_actions = nullptr;
    RichEditingController m_text;
    ViewSources m_views;
    UserSource &m_users;
    ChatSessionSource *m_source;
    ChatRouteSource *m_routes;
    std::unique_ptr<SenderComposer> m_composer;
    ChattingProvider *m_chatting = nullptr;
};

} // namespace

ChatPage::ChatPage(MainBlocsProvider &tree, const SendBarExtras &extras, const ViewSources &views, const Tabs &tabs, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChatPage"));
    auto *sessionsHolder = tree.holderAs<SessionsHolder>(MainHolderRow::sessions);
    auto *relationshipsHolder = tree.holderAs<RelationshipsHolder>(MainHolderRow::relationships);
    SessionsBloc *sessions = sessionsHolder ? &sessionsHolder->bloc() : nullptr;
    RelationshipsBloc *relationships = relationshipsHolder ? &relationshipsHolder->bloc() : nullptr;

    QPointer<MainBlocsProvider> treeGuard(&tree);
    auto tab = [treeGuard](const std::function<QWidget *(MainBlocsProvider &)> &build) -> ChatBar::Build {
        if (!build) {
            return {};
        }
        return [treeGuard, build]() -> QWidget * { return treeGuard ? build(*treeGuard) : nullptr; };
    };
    m_bar = new ChatBar(tree.navBloc(), sessions, relationships, tab(tabs.sessionList), tab(tabs.friends));

    m_holders = new ChatBlocProvider(ChatBlocProvider::kChatPageTag, tree.holderSlots().chatHolders, nullptr);
    auto *timeline = qobject_cast<ChattingHolder *>(m_holders->chatting());
    auto *sender = qobject_cast<SenderHolder *>(m_holders->sender());
    auto *editor = qobject_cast<RichEditorHolder *>(m_holders->richEditor());
    if (timeline && sender && editor && sessions) {
        auto *panel = new ChatPanel(tree, extras, views, timeline->bloc(), sender->bloc(), editor->bloc(), *sessions,
                                    relationships, m_holders);
        m_chatting = panel->chatting();
        m_holders->layout()->addWidget(panel);
    } else {
        m_holders->layout()->addWidget(chat_page_parts::standIn(QStringLiteral("私信暂不可用"), 0, nullptr));
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ImageLabelProvider(kRouteLabel, new ui::Rail(m_bar, m_holders)));
}

void installChatPage(MainHolderSlots &holderSlots, MainWindowPages &pages, const SessionContext &session,
                     SendBarExtras extras, const ViewSources &views, RouteSource *routes)
{
    fillChatHoldersSlot(holderSlots, session, views.frames);
    ChatPage::Tabs tabs;
    tabs.sessionList = [routes = QPointer<RouteSource>(routes), views](MainBlocsProvider &tree) -> QWidget * {
        SessionListDeps deps;
        deps.routes = routes;
        if (auto *sessions = tree.holderAs<SessionsHolder>(MainHolderRow::sessions)) {
            deps.sessions = &sessions->bloc();
        }
        if (auto *relationships = tree.holderAs<RelationshipsHolder>(MainHolderRow::relationships)) {
            deps.relationships = &relationships->bloc();
        }
        deps.myAreas = &tree.myAreasBloc();
        deps.signedInUid = tree.session().identity().uid();
        return new SessionList(std::move(deps), views);
    };
    tabs.friends = [routes = QPointer<RouteSource>(routes), views](MainBlocsProvider &tree) -> QWidget * {
        FriendListDeps deps;
        deps.routes = routes;
        if (auto *relationships = tree.holderAs<RelationshipsHolder>(MainHolderRow::relationships)) {
            deps.relationships = &relationships->bloc();
        }
        if (auto *sessions = tree.holderAs<SessionsHolder>(MainHolderRow::sessions)) {
            deps.sessions = &sessions->bloc();
        }
        deps.myAreas = &tree.myAreasBloc();
        FriendListsTab::Build addFriend;
        if (auto *search = tree.holderAs<AddFriendRequestHolder>(MainHolderRow::addFriendRequest)) {
            addFriend = [bloc = QPointer<AddFriendRequestBloc>(&search->bloc()), deps, views]() -> QWidget * {
                return bloc ? new AddFriendTab(*bloc, deps, views) : nullptr;
            };
        }
        return new FriendListsTab(deps, std::move(addFriend), views);
    };
    pages.chat = [extras = std::move(extras), tabs = std::move(tabs), views](MainBlocsProvider &tree) -> QWidget * {
        return new ChatPage(tree, extras, views, tabs);
    };
}

} // namespace zeph
