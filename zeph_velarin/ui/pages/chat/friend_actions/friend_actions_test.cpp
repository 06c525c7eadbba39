#include "ui/pages/chat/friend_actions/emphasized_text.h"
#include "ui/pages/chat/friend_actions/friend_contact_block_list.h"
#include "ui/pages/chat/friend_actions/friend_list_actions.h"
#include "ui/pages/chat/send_bar/message_sender_bar_wrapper.h"
#include "ui/pages/chat/send_bar/restricted_send_bar_slots.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include "data/data/provider_test_support.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_route.h"

#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::flushPosted;
using test_support::waitFor;

namespace {

User named(const QString &uid, const QString &name)
{
    User user;
    user.uid = uid;
    user.name = name;
    return user;
}

class FriendActionsTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        m_window.resize(800, 600);
        m_window.show();
        m_relationships = std::make_unique<RelationshipsBloc>(SessionContext::application());
        m_actions = new FriendListActions(&m_window, {m_relationships.get(), nullptr});
    }
    void TearDown() override
    {
        m_relationships.reset();
        ProviderTest::TearDown();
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
    [[nodiscard]] int sentActions() const
    {
        return count(QStringLiteral("/client/v1/block/v1/add")) + count(QStringLiteral("/client/v1/block/v1/remove"))
               + count(QStringLiteral("/client/v1/friendship/v1/remove"));
    }

    QWidget m_window;
    std::unique_ptr<RelationshipsBloc> m_relationships;
    FriendListActions *m_actions = nullptr;
};

TEST_F(FriendActionsTest, EachConfirmationAsksItsQuestionAndOkSendsItsRequest)
{
    using C = FriendListActions::Confirmed;
    struct Case {
        C action;
        QString addText;
        const char *title;
        const char *text;
        const char *ok;
        const char *path;
    };
    const Case cases[] = {
        {C::block, {}, "加入黑名单", "确定要将 路人乙 加入黑名单？", "确定", "/client/v1/block/v1/add"},
        {C::block, FriendListActions::kRequestBlockNote, "加入黑名单",
         "确定要将 路人乙 加入黑名单？加入黑名单的同时会自动拒绝好友请求", "确定", "/client/v1/block/v1/add"},
        {C::removeFriend, {}, "删除好友", "确定要将 路人乙 从您的好友列表中删除?", "删除好友", "/client/v1/friendship/v1/remove"},
        {C::unblock, {}, "移出黑名单", "确定要将 路人乙 移出黑名单吗？", "移出黑名单", "/client/v1/block/v1/remove"},
    };
    const User user = named(QStringLiteral("10003"), QStringLiteral("路人乙"));
    for (const Case &c : cases) {
        const int before = count(QString::fromLatin1(c.path));
        auto started = c.action == C::block          ? m_actions->addBlocked(user, c.addText)
                       : c.action == C::removeFriend ? m_actions->removeFriend(user)
                                                     : m_actions->removeBlocked(user);
        ui::ConfirmWidget *confirm = nullptr;
        ASSERT_TRUE(waitFor([&] { return (confirm = shownConfirm()) != nullptr; })) << c.title;
        const auto *text = confirm->findChild<EmphasizedText *>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->plainText(), QString::fromUtf8(c.text));
        EXPECT_EQ(text->emphasized(), QStringLiteral(" 路人乙 "));
        EXPECT_EQ(confirm->props().title, QString::fromUtf8(c.title));
        EXPECT_EQ(confirm->props().confirmText, QString::fromUtf8(c.ok));
        EXPECT_EQ(confirm->props().waring, c.action == C::removeFriend);
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton, {}, confirm->confirmButton()->rect().center());
        ASSERT_TRUE(waitFor([&] { return count(QString::fromLatin1(c.path)) == before + 1; })) << c.title;
        const auto sent = requestsTo(QString::fromLatin1(c.path));
        EXPECT_EQ(sent.last().query.queryItemValue(QStringLiteral("target")), QStringLiteral("10003"));
        ASSERT_TRUE(waitFor([&] { return shownConfirm() == nullptr && !m_relationships->isBusy(); }));
    }
}

TEST_F(FriendActionsTest, CancelOrDismissalSendsNothing)
{
    const User user = named(QStringLiteral("10003"), QString());
    for (const bool cancel : {true, false}) {
        auto started = m_actions->removeFriend(user);
        ui::ConfirmWidget *confirm = nullptr;
        ASSERT_TRUE(waitFor([&] { return (confirm = shownConfirm()) != nullptr; }));
        EXPECT_EQ(confirm->findChild<EmphasizedText *>()->emphasized(), QStringLiteral("  ")) << "an empty name";
        if (cancel) {
            QTest::mouseClick(confirm->cancelButton(), Qt::LeftButton, {}, confirm->cancelButton()->rect().center());
        } else {
            QTest::keyClick(m_window.windowHandle(), Qt::Key_Escape);
        }
        ASSERT_TRUE(waitFor([&] { return shownConfirm() == nullptr; })) << (cancel ? "取消" : "Escape");
        ASSERT_TRUE(flushPosted());
        EXPECT_FALSE(m_relationships->isBusy());
        EXPECT_EQ(sentActions(), 0) << (cancel ? "取消" : "Escape");
    }
}

TEST_F(FriendActionsTest, DirectActionsGoToTheirHoldersAtOnce)
{
    SessionsBloc sessions(SessionContext::application(), {});
    FriendListActions actions(&m_window, {m_relationships.get(), &sessions});
    actions.addFriend(named(QStringLiteral("10003"), QStringLiteral("路人乙")));
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("/client/v1/friendship/v1/request")) == 1; }));
    actions.startChat(named(QStringLiteral("10002"), QStringLiteral("n")));
    ASSERT_TRUE(waitFor([&] { return sessions.state().current == QStringLiteral("10002"); }));
    EXPECT_EQ(shownConfirm(), nullptr);
    // Without holders nothing happens and nothing breaks.
    FriendListActions none(&m_window, {});
    none.addFriend(named(QStringLiteral("10003"), QString()));
    auto asked = none.removeFriend(named(QStringLiteral("10003"), QString()));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(shownConfirm(), nullptr);
}

TEST_F(FriendActionsTest, BlockedBarAsksThenUnblocksAndTheSendBarComesBack)
{
    // The composer's slot gives a bar that owns its block list; there is no main window tree
    // here, so the one under test is given this test's holder.
    const SendBarExtras extras = sendBarExtras(SessionContext::application());
    ASSERT_TRUE(extras.restricted.blockedBar);
    {
        std::unique_ptr<QWidget> made(extras.restricted.blockedBar(QStringLiteral("10002"), nullptr));
        ASSERT_NE(qobject_cast<BlockedSendBar *>(made.get()), nullptr);
        EXPECT_NE(made->findChild<FriendContactBlockList *>(), nullptr);
    }
    const QString peer = QStringLiteral("10002");
    m_relationships->add(RelationshipsBlockFriendSubmit{peer});
    ASSERT_TRUE(waitFor([&] { return m_relationships->state().isBlocked(peer) && !m_relationships->isBusy(); }));

    SenderBloc sender(SessionContext::application());
    RichEditingController controller;
    MessageSenderBarWrapper::Props props;
    props.uid = peer;
    props.nameOf = [](const QString &) { return QStringLiteral("路人甲"); };
    props.relationships = m_relationships.get();
    props.restricted.blockedBar = [this](const QString &uid, MainBlocsProvider *) -> QWidget * {
        return FriendContactBlockList::makeBar(uid, FriendListActions::Holders{m_relationships.get(), nullptr});
    };
    props.bar.controller = &controller;
    props.bar.sender = &sender;
    auto *wrapper = new MessageSenderBarWrapper(props, &m_window);
    wrapper->setGeometry(0, 500, 800, 60);
    wrapper->show();
    ASSERT_TRUE(wrapper->showsBlocked());
    EXPECT_EQ(wrapper->sendBar(), nullptr);
    auto *bar = wrapper->findChild<BlockedSendBar *>();
    ASSERT_NE(bar, nullptr);

    // Cancelling sends nothing and keeps the blocked bar; a second tap while asking is ignored.
    QTest::mouseClick(bar->actionBox(), Qt::LeftButton, {}, bar->actionBox()->rect().center());
    QTest::mouseClick(bar->actionBox(), Qt::LeftButton, {}, bar->actionBox()->rect().center());
    ui::ConfirmWidget *confirm = nullptr;
    ASSERT_TRUE(waitFor([&] { return (confirm = shownConfirm()) != nullptr; }));
    EXPECT_EQ(confirm->props().title, QStringLiteral("移出黑名单"));
    ASSERT_NE(confirm->findChild<EmphasizedText *>(), nullptr);
    EXPECT_EQ(confirm->findChild<EmphasizedText *>()->emphasized(), QStringLiteral(" 好友甲 ")) << "named as the block list has it";
    int open = 0;
    for (auto *found : m_window.findChildren<ui::ConfirmWidget *>()) {
        open += ui::DialogRoute::of(found) && ui::DialogRoute::of(found)->isOpen() ? 1 : 0;
    }
    EXPECT_EQ(open, 1) << "one question per tap run";
    QTest::mouseClick(confirm->cancelButton(), Qt::LeftButton, {}, confirm->cancelButton()->rect().center());
    ASSERT_TRUE(waitFor([&] { return shownConfirm() == nullptr; }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(count(QStringLiteral("/client/v1/block/v1/remove")), 0);
    EXPECT_TRUE(wrapper->showsBlocked());

    // Confirming unblocks; the reload flips the flag and the normal bar returns.
    QTest::mouseClick(bar->actionBox(), Qt::LeftButton, {}, bar->actionBox()->rect().center());
    ASSERT_TRUE(waitFor([&] { return (confirm = shownConfirm()) != nullptr; }));
    QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton, {}, confirm->confirmButton()->rect().center());
    ASSERT_TRUE(waitFor([&] { return !wrapper->showsBlocked(); }));
    EXPECT_EQ(count(QStringLiteral("/client/v1/block/v1/remove")), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/client/v1/block/v1/remove")).last().query.queryItemValue(QStringLiteral("target")), peer);
    ASSERT_NE(wrapper->sendBar(), nullptr);
    EXPECT_EQ(wrapper->sendBar()->baseHint(), QStringLiteral("发送给 路人甲"));
    EXPECT_EQ(wrapper->findChild<BlockedSendBar *>(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !m_relationships->isBusy(); }));
    delete wrapper;
}

} // namespace
