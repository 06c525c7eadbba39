// The chat page on its real widgets inside the main window's holder tree: the sessions and
// relationships holders, the page's chat holders, the stand-in engine and the test service.
#include "ui/pages/chat/pages/chat_page.h"

#include "bloc/bloc_observer.h"
#include "data/data/account/notification_data_provider.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/relationships/social_test_support.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "logic/provider/chat_bloc_provider.h"
#include "logic/provider/chat_view_holders.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/pages/chat_bar.h"
#include "ui/pages/chat/pages/chatting_provider.h"
#include "ui/pages/chat/pages/message_panel_header.h"
#include "ui/pages/chat/pages/tab_header.h"
#include "ui/pages/chat/pages/welcome_page.h"
#include "ui/pages/chat/messages/message_decoration/message_actions.h"
#include "ui/pages/chat/send_bar/emoji/send_bar_panel.h"
#include "ui/pages/chat/send_bar/emoji/send_emoji_button.h"
#include "ui/pages/chat/send_bar/message_sender_bar_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "select/context_main_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

using namespace zeph;
using namespace social_test;
using test_support::waitFor;
using user_widgets_test::FakeCardSource;
using user_widgets_test::FakeImageSource;
using user_widgets_test::FakeUserSource;
using EngineJson = nlohmann::json;

namespace {

// Counts the navigation events by route.
class NavCounter final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override
    {
        if (const auto *typed = event.as<NavEvent>(); typed && std::holds_alternative<NavChanged>(*typed)) {
            routes.append(std::get<NavChanged>(*typed).route);
        }
    }
    QStringList routes;
};

UserPtr chatPerson(const QString &uid, const QString &name, std::optional<bool> online)
{
    auto user = std::make_shared<User>();
    user->uid = uid;
    user->name = name;
    user->online = online;
    return user;
}

class ChatPageTest : public SocialOverWebSocketTest {
protected:
    void SetUp() override
    {
        SocialOverWebSocketTest::SetUp();
        const EngineJson document = {
            {"conversations",
             {{{"channel", "10002"}, {"receiver", "10002"},
               {"messages", {{{"sender", "10002"}, {"content", "a"}, {"key", "r"}, {"minutesAgo", 20}},
                             {{"sender", "10002"}, {"content", "b"}, {"minutesAgo", 10}}}}}}},
            {"readMarks", {{"10002", "r"}}}};
        im_test::control({{"op", "seedDocument"}, {"document", document}});
        UserSource::setCurrent(&m_users);
        m_users.put(chatPerson(QStringLiteral("10002"), QStringLiteral("好友甲"), std::nullopt));
        m_users.put(chatPerson(QStringLiteral("10003"), QStringLiteral("路人乙"), true));
        MainHolderSlots holderSlots;
        fillRelationshipsSlot(holderSlots, SessionContext::application());
        fillSessionsSlot(holderSlots, SessionContext::application(), NotificationDataProvider::instance());
        fillChatHoldersSlot(holderSlots, SessionContext::application(), nullptr);
        bloc::setObserver(m_counter);
        m_tree = new MainBlocsProvider(
            SessionContext::application(), holderSlots, QString(),
            [this](MainBlocsProvider &tree) -> QWidget * {
                m_page = new ChatPage(tree, sendBarExtras(SessionContext::application()), ViewSources{m_users, m_images, m_cards, nullptr});
                return m_page;
            },
            &m_window);
        m_window.resize(1000, 700);
        m_tree->resize(m_window.size());
        m_window.show();
        go(QStringLiteral("/chat"));
        ASSERT_TRUE(waitFor([&] { return !sessions().isBusy() && sessions().state().sessions.size() == 1; }));
    }
    void TearDown() override
    {
        delete m_tree;
        bloc::setObserver(nullptr);
        UserSource::setCurrent(nullptr);
        NotificationDataProvider::instance().setNotificationOptionDefault();
        SocialOverWebSocketTest::TearDown();
    }
    void go(const QString &route)
    {
        m_tree->navBloc().add(NavChanged{route});
        ASSERT_TRUE(waitFor([&] { return m_tree->navBloc().state().route == route; }));
    }
    SessionsBloc &sessions() { return m_tree->holderAs<SessionsHolder>(MainHolderRow::sessions)->bloc(); }
    RelationshipsBloc &relationships() { return m_tree->holderAs<RelationshipsHolder>(MainHolderRow::relationships)->bloc(); }
    MessagesPage &messages() { return *m_page->chatting()->page(); }
    SendBar *sendBar()
    {
        auto *wrapper = qobject_cast<MessageSenderBarWrapper *>(messages().sendBar());
        return wrapper ? wrapper->sendBar() : nullptr;
    }
    [[nodiscard]] QStringList timelineTexts()
    {
        auto *list = messages().list();
        QStringList texts;
        if (list == nullptr || list->loading() || list->stack()->view() == nullptr) {
            return texts;
        }
        for (const Message &message : list->stack()->view()->model().messages()) {
            if (const auto *text = message.as<TextMessage>()) {
                texts.append(text->content);
            }
        }
        return texts;
    }

    QWidget m_window;
    FakeUserSource m_users;
    FakeImageSource m_images;
    FakeCardSource m_cards;
    std::shared_ptr<NavCounter> m_counter = std::make_shared<NavCounter>();
    MainBlocsProvider *m_tree = nullptr;
    ChatPage *m_page = nullptr;
};

TEST_F(ChatPageTest, TheRouteChoosesTheTabAndEachClickNavigatesAgain)
{
    ChatBar &bar = *m_page->bar();
    const std::pair<const char *, SelectTab> routes[] = {{"/chat", SelectTab::chat},
                                                         {"/chat/friend", SelectTab::friendTab},
                                                         {"/chat/friend/request", SelectTab::friendTab},
                                                         {"/chat/session", SelectTab::chat}};
    for (const auto &[route, tab] : routes) {
        go(QString::fromLatin1(route));
        EXPECT_EQ(bar.shownTab(), tab) << route;
        EXPECT_EQ(bar.header()->selected(), tab) << route;
    }
    m_counter->routes.clear();
    // The selected tab clicked again still navigates.
    for (TabHeader *tab : {bar.header()->chatTab(), bar.header()->chatTab(), bar.header()->friendTab()}) {
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    }
    EXPECT_EQ(m_counter->routes,
              (QStringList{QStringLiteral("/chat/session"), QStringLiteral("/chat/session"), QStringLiteral("/chat/friend")}));
}

TEST_F(ChatPageTest, DotsFollowUnreadChatsAndWaitingRequests)
{
    ChatBarTabHeader &header = *m_page->bar()->header();
    // 10002's chat has an unread message; 10003's friend request waits on the service.
    ASSERT_TRUE(waitFor([&] { return header.sessionDotShown() && header.friendDotShown(); }));
    sessions().add(SessionsRefreshUnread{sessions().state().getSession(QStringLiteral("10002"))->id, true});
    ASSERT_TRUE(waitFor([&] { return !header.sessionDotShown(); }));
    EXPECT_TRUE(header.friendDotShown());
}

TEST_F(ChatPageTest, TheHoldersRowIsThePagesAndAnAreaTagGetsNone)
{
    ChatBlocProvider &holders = *m_page->holders();
    EXPECT_EQ(holders.tag(), ChatBlocProvider::kChatPageTag);
    EXPECT_NE(qobject_cast<ChattingHolder *>(holders.chatting()), nullptr);
    EXPECT_NE(qobject_cast<SenderHolder *>(holders.sender()), nullptr);
    EXPECT_NE(qobject_cast<RichEditorHolder *>(holders.richEditor()), nullptr);
    ChatBlocProvider area(ChatBlocProvider::areaTag(QStringLiteral("20001")), m_tree->holderSlots().chatHolders, nullptr);
    EXPECT_EQ(area.chatting(), nullptr) << "an area page makes its own";
}

TEST_F(ChatPageTest, AnOpenChatHasItsHeaderAndSendBarAndATextReachesTheTimeline)
{
    EXPECT_TRUE(messages().showsWelcome());
    ASSERT_NE(messages().findChild<WelcomePage *>(), nullptr);

    sessions().add(SessionsStartSubmit{QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return !messages().showsWelcome() && sendBar() != nullptr; }));
    auto *header = qobject_cast<MessagePanelHeader *>(messages().header());
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->shownUser());
    EXPECT_EQ(header->shownUser()->name, QStringLiteral("好友甲"));
    EXPECT_FALSE(header->dotIsOnline()) << "no online value is grey";
    EXPECT_EQ(sendBar()->field()->hintText(), QStringLiteral("发送给 好友甲"));
    ASSERT_TRUE(waitFor([&] { return timelineTexts().contains(QStringLiteral("b")); }));

    // The page hands the composer's views to the bar and the emoji panel to its timeline's rows.
    auto *emoji = sendBar()->findChild<SendEmojiButton *>();
    ASSERT_NE(emoji, nullptr);
    const QList<MessageRow *> rows = messages().list()->findChildren<MessageRow *>();
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_NE(rows.first()->messageActions(), nullptr);
    EmojiPickerPresenter *reactions = rows.first()->messageActions()->emoji();
    reactions->showEmoji(true, {}, QPointF(10, 10), {PanelType::emoji});
    EXPECT_NE(qobject_cast<SendBarPanel *>(reactions->entry()), nullptr) << "the picker's plain panel in the rows";
    reactions->dismissEmojiPanel();

    QTest::keyClicks(sendBar()->field(), QStringLiteral("hello friend"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(sendBar()->field(), &enter);
    ASSERT_TRUE(waitFor([&] { return timelineTexts().contains(QStringLiteral("hello friend")); }));

    // Another peer: the header follows, online this time; no chat open again: the welcome page.
    sessions().add(SessionsStartSubmit{QStringLiteral("10003")});
    ASSERT_TRUE(waitFor([&] {
        auto *now = qobject_cast<MessagePanelHeader *>(messages().header());
        return now && now->shownUser() && now->shownUser()->uid == QStringLiteral("10003") && now->dotIsOnline();
    }));
    sessions().add(SessionsRemoveSubmit{QStringLiteral("10003"), sessions().state().sessionId().value_or(QString())});
    ASSERT_TRUE(waitFor([&] { return messages().showsWelcome(); }));
}

// A right click on the peer's avatar opens the avatar's menu and nothing else, again after
// Escape closed it: the message beneath keeps its own menu shut.
TEST_F(ChatPageTest, ARightClickOnAnAvatarOpensOneMenuEachTime)
{
    sessions().add(SessionsStartSubmit{QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return timelineTexts().contains(QStringLiteral("b")); }));
    UserAvatar *avatar = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (MessageRow *row : messages().findChildren<MessageRow *>()) {
            const auto *text = row->message() ? row->message()->as<TextMessage>() : nullptr;
            if (text && text->content == QStringLiteral("b") && row->avatar() && row->avatar()->isVisible()) {
                avatar = row->avatar();
                return true;
            }
        }
        return false;
    }));
    const auto openMenus = [&] {
        QStringList shown;
        for (auto *menu : m_window.findChildren<select_ui::ContextMainWidget *>()) {
            if (menu->isVisible()) {
                shown.append(menu->accessibleName());
            }
        }
        return shown;
    };
    QWindow *window = m_window.windowHandle();
    for (int round = 0; round < 2; ++round) {
        // Through the window, as the pointer goes: the press also asks for a context menu.
        QTest::mouseClick(window, Qt::RightButton, {}, avatar->mapTo(&m_window, avatar->rect().center()));
        ASSERT_TRUE(waitFor([&] { return !openMenus().isEmpty(); })) << "round " << round;
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(openMenus().size(), 1) << "round " << round << ": " << openMenus().join(u'|').toStdString();
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return openMenus().isEmpty(); })) << "round " << round;
    }
}

} // namespace
