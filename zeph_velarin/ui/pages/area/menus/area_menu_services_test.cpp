#include "ui/pages/area/menus/area_menu_services.h"

#include "data/data/account/notification_data_provider.h"
#include "data/data/provider_test_support.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/chat/friend_actions/emphasized_text.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/info_detail_widget.h"

#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::flushPosted;
using test_support::waitFor;

namespace {

User member(const QString &uid, const QString &name)
{
    User user;
    user.uid = uid;
    user.name = name;
    return user;
}

/// The menus' services over a main window tree whose relationships and sessions rows are filled.
class FilledAreaMenuServicesTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        installApplicationViewSources(SessionContext::application());
        MainHolderSlots holderSlots;
        fillRelationshipsSlot(holderSlots, SessionContext::application());
        fillSessionsSlot(holderSlots, SessionContext::application(), NotificationDataProvider::instance());
        m_window.resize(900, 700);
        m_window.show();
        m_tree = new MainBlocsProvider(SessionContext::application(), holderSlots, QString(), nullptr, &m_window);
        m_services = AreaMenuServices::make(SessionContext::application(), m_tree, &m_window, &m_context);
        ASSERT_TRUE(waitFor([&] { return relationships().state().friendRequestsState() == ListStates::loaded && !relationships().isBusy(); }));
    }
    void TearDown() override
    {
        delete m_services;
        delete m_tree;
        NavService::instance().resetForTest();
        ProviderTest::TearDown();
    }
    RelationshipsBloc &relationships()
    {
        return m_tree->holderAs<RelationshipsHolder>(MainHolderRow::relationships)->bloc();
    }
    ui::ConfirmWidget *shownConfirm()
    {
        for (auto *found : m_window.findChildren<ui::ConfirmWidget *>()) {
            if (auto *route = ui::DialogRoute::of(found); route && route->isOpen()) {
                return found;
            }
        }
        return nullptr;
    }

    QWidget m_window;
    MainBlocsProvider *m_tree = nullptr;
    AreaMenuServices *m_services = nullptr;
};

TEST_F(FilledAreaMenuServicesTest, FriendsAndBlocksFollowTheRelationshipsAndActionsGoThroughTheFriendActions)
{
    EXPECT_TRUE(m_services->isFriend(QStringLiteral("10002")));
    EXPECT_FALSE(m_services->isFriend(QStringLiteral("10003")));
    EXPECT_FALSE(m_services->isBlocked(QStringLiteral("10003")));

    m_services->relationshipAction(QStringLiteral("添加好友"), member(QStringLiteral("10003"), QStringLiteral("路人乙")));
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("/client/v1/friendship/v1/request")) == 1; })) << m_toasts.join(u'|').toStdString();
    m_services->relationshipAction(QStringLiteral("添加好友"), member(QStringLiteral("10001"), QStringLiteral("测试用户")));
    ASSERT_TRUE(waitFor([&] { return m_toasts.contains(QStringLiteral("info 你不能添加自己为好友")); }));
    EXPECT_EQ(count(QStringLiteral("/client/v1/friendship/v1/request")), 1);

    m_services->relationshipAction(QStringLiteral("加入黑名单"), member(QStringLiteral("10003"), QStringLiteral("路人乙")));
    ui::ConfirmWidget *confirm = nullptr;
    ASSERT_TRUE(waitFor([&] { return (confirm = shownConfirm()) != nullptr; }));
    EXPECT_EQ(confirm->findChild<EmphasizedText *>()->plainText(), QStringLiteral("确定要将 路人乙 加入黑名单？"));
    QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton, {}, confirm->confirmButton()->rect().center());
    ASSERT_TRUE(waitFor([&] { return m_services->isBlocked(QStringLiteral("10003")) && !relationships().isBusy(); }));
    EXPECT_FALSE(relationships().state().hasFriendRequest()) << "blocking declined the waiting request";
}

TEST_F(FilledAreaMenuServicesTest, StartingAChatMakesItCurrentAndOwnAndOtherCardsOpen)
{
    QStringList changes;
    QObject::connect(m_services, &AreaMenuServices::currentSessionChanged, &m_context,
                     [&](const QString &uid) { changes.append(uid); });
    m_services->startSession(QStringLiteral("10002"));
    ASSERT_TRUE(waitFor([&] { return m_services->currentSession() == QStringLiteral("10002"); }));
    EXPECT_EQ(changes, QStringList{QStringLiteral("10002")});

    m_services->showCard(&m_window, {}, member(QStringLiteral("10002"), QStringLiteral("好友甲")), false);
    ASSERT_TRUE(waitFor([&] { return m_window.findChild<InfoDetailWidget *>() != nullptr; }));
    EXPECT_EQ(m_window.findChild<InfoDetailWidget *>()->data().name, QStringLiteral("好友甲"));
}

} // namespace
