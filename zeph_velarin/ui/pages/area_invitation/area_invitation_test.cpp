#include "ui/pages/area_invitation/area_invitation_presenter.h"
#include "ui/pages/area_invitation/chat_bar_header.h"
#include "ui/pages/area_invitation/friends_result.h"
#include "ui/pages/area_invitation/invitation.h"
#include "ui/pages/area_invitation/invitation_link_widget.h"
#include "ui/pages/area_invitation/invitation_member_item.h"
#include "ui/widgets/access_members/lazy_row_list.h"
#include "ui/pages/area_invitation/invite_link_builder.h"
#include "ui/pages/area_invitation/message_result.h"

#include "bloc/bloc_observer.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/area/invitation_channel_provider.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_test_fixture.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/relationships/social_test_support.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/buttons/button.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QTest>

using namespace zeph;
using namespace social_test;
using test_support::flushPosted;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

using EngineJson = nlohmann::json;

/// Counts the events each kind of holder is given.
class EventCounter final : public bloc::BlocObserver {
public:
    int sessionRefreshes = 0;
    int relationshipRefreshes = 0;
    /// Sessions events of this holder only (null: of every holder).
    const bloc::BlocBase *sessionsHolder = nullptr;
    void onEvent(const bloc::BlocBase &holder, const bloc::ValueRef &event) override
    {
        const auto *sessions = event.as<SessionsEvent>();
        if (sessions && (sessionsHolder == nullptr || &holder == sessionsHolder)) {
            sessionRefreshes += std::holds_alternative<SessionsRefreshSubmit>(*sessions) ? 1 : 0;
        }
        // Only the dialog asks for all four lists at once (the holder's own poll asks for one).
        if (const auto *relationships = event.as<RelationshipsEvent>()) {
            const auto *refresh = std::get_if<RelationshipsRefreshSubmit>(relationships);
            relationshipRefreshes += refresh && refresh->types == RelationshipsBloc::allTypes() ? 1 : 0;
        }
    }
};

class StatusStream final : public QObject {
    Q_OBJECT
public:
Q_SIGNALS:
    void message(const zeph::Message &message);
};

class AreaInvitationTest : public SocialOverWebSocketTest {
protected:
    void SetUp() override
    {
        SocialOverWebSocketTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_service.data()["users"]["10002"]["name"] = "Alice";
        m_service.data()["users"]["10003"]["name"] = "bob";
        m_service.data()["friends"]["10001"] = fake_service::Json::array({"10002", "10003"});
        const SessionContext session = SessionContext::application();
        installApplicationViewSources(session);
        bloc::setObserver(m_events);
        seedChats();
        m_sessions = std::make_unique<SessionsBloc>(
            session, SessionsBloc::Dependencies{.notifications = &NotificationDataProvider::instance()});
        m_sessions->add(SessionsInitial{});
        m_relationships = std::make_unique<RelationshipsBloc>(session);
        m_relationships->add(RelationshipsInitial{});
        ChannelInvitationBloc::Dependencies d;
        d.generateToken = [](QString, QString) -> QCoro::Task<QString> { co_return QStringLiteral("tok"); };
        d.requestSession = [](QString uid) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("s-") + uid; };
        d.sendMessage = [this](Message message) { m_sent.append(message); };
        d.messageStatusChanged = [this](QObject *context, ChannelInvitationBloc::MessageHandler handler) {
            return QObject::connect(&m_status, &StatusStream::message, context, std::move(handler));
        };
        m_invitations = std::make_unique<ChannelInvitationBloc>(session, nullptr, std::move(d));
        ASSERT_TRUE(waitFor([&] { return m_sessions->state().sessions.size() == 2; }));
        ASSERT_TRUE(waitFor([&] { return m_relationships->state().friends().size() == 2; }));
        m_area.id = QStringLiteral("20001");
        m_area.name = QStringLiteral("测试区域");
    }
    void TearDown() override
    {
        m_window.reset();
        m_invitations.reset();
        m_relationships.reset();
        m_sessions.reset();
        bloc::setObserver(nullptr);
        NotificationDataProvider::instance().setNotificationOptionDefault();
        SocialOverWebSocketTest::TearDown();
    }
    static void seedChats()
    {
        const EngineJson document = {
            {"conversations",
             {{{"channel", "10003"}, {"receiver", "10003"}, {"messages", {{{"sender", "10003"}, {"content", "a"}, {"minutesAgo", 50}}}}},
              {{"channel", "10002"}, {"receiver", "10002"}, {"messages", {{{"sender", "10002"}, {"content", "b"}, {"minutesAgo", 5}}}}}}}};
        im_test::control({{"op", "seedDocument"}, {"document", document}});
    }

    InvitationServices services(std::optional<QList<Session>> sessions = {})
    {
        InvitationServices s;
        s.sessionList = std::move(sessions);
        s.invitations = m_invitations.get();
        s.sessions = m_sessions.get();
        s.relationships = m_relationships.get();
        s.filterUsers = [](QStringList uids, QString filter) {
            return UserDataProvider::instance().getUsersFilterByNames(std::move(uids), std::move(filter));
        };
        s.generateLink = [](QString areaId, QString channelId) {
            return InvitationChannelProvider::instance().generateInvitationLink(std::move(areaId), std::move(channelId));
        };
        s.copy = [this](const QString &text) {
            m_copies.append(text);
            return m_clipboardWorks;
        };
        return s;
    }

    Invitation *open(ChannelInviteDetail detail = {}, std::optional<QList<Session>> sessions = {})
    {
        if (detail.areaId.isEmpty()) {
            detail.areaId = m_area.id;
        }
        m_window = std::make_unique<QWidget>();
        auto *content = new Invitation(m_area, detail, services(std::move(sessions)), [] {}, m_window.get());
        m_window->resize(400, 700);
        m_window->show();
        return content;
    }

    static QStringList rowNames(LazyRowList *rows)
    {
        QStringList names;
        for (QWidget *row : rows->builtRows()) {
            auto *item = qobject_cast<InvitationMemberItem *>(row);
            item = item ? item : row->findChild<InvitationMemberItem *>();
            names.append(item && item->user() ? item->user()->name : QStringLiteral("<blank>"));
        }
        return names;
    }

    std::shared_ptr<EventCounter> m_events = std::make_shared<EventCounter>();
    std::unique_ptr<SessionsBloc> m_sessions;
    std::unique_ptr<RelationshipsBloc> m_relationships;
    std::unique_ptr<ChannelInvitationBloc> m_invitations;
    std::unique_ptr<QWidget> m_window;
    StatusStream m_status;
    QList<Message> m_sent;
    QStringList m_copies;
    bool m_clipboardWorks = true;
    AreaDetail m_area;
};

} // namespace

TEST_F(AreaInvitationTest, PlaceLineNamesTheChannelOrTheHomePage)
{
    const struct {
        QString channelName;
        QString line;
    } cases[] = {{{}, QStringLiteral("主页/测试区域")}, {QStringLiteral("闲聊"), QStringLiteral("闲聊/测试区域")}};
    for (const auto &c : cases) {
        Invitation *dialog = open({c.channelName, c.channelName.isEmpty() ? QString() : QStringLiteral("c1"), {}});
        EXPECT_EQ(dialog->place()->props().text, c.line);
    }
}

TEST_F(AreaInvitationTest, SessionsPageSearchesItsSnapshotIgnoringCase)
{
    Invitation *dialog = open();
    MessageResult *page = dialog->messages();
    ASSERT_TRUE(waitFor([&] { return rowNames(page->rows()) == QStringList({"Alice", "bob"}); }))
        << rowNames(page->rows()).join(',').toStdString();

    const struct {
        const char *search;
        QStringList names;
        QString empty;
    } cases[] = {{"ALI", {"Alice"}, {}}, {"O", {"bob"}, {}}, {"zz", {}, MessageResult::kNoMatch}, {"", {"Alice", "bob"}, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.search);
        page->setSearch(QString::fromUtf8(c.search));
        ASSERT_TRUE(waitFor([&] { return page->result().has_value(); }));
        EXPECT_EQ(rowNames(page->rows()), c.names);
        EXPECT_EQ(page->emptyText(), c.empty);
    }

    // The page works on the sessions as they were when it opened.
    EXPECT_EQ(page->storedSessions().size(), 2);
}

TEST_F(AreaInvitationTest, EmptySessionsAndUnknownPeers)
{
    Invitation *dialog = open({}, QList<Session>{});
    EXPECT_EQ(dialog->messages()->emptyText(), MessageResult::kEmpty);
    dialog->messages()->setSearch(QStringLiteral("x"));
    ASSERT_TRUE(waitFor([&] { return dialog->messages()->result().has_value(); }));
    EXPECT_EQ(dialog->messages()->emptyText(), MessageResult::kNoMatch);

    // A peer the user cache cannot name is a blank row of the rows' height, without a button.
    Session unknown;
    unknown.id = QStringLiteral("s-77777");
    unknown.uid = QStringLiteral("77777");
    Invitation *blank = open({}, QList<Session>{unknown});
    LazyRowList *rows = blank->messages()->rows();
    ASSERT_EQ(rows->count(), 1);
    ASSERT_TRUE(flushPosted());
    QWidget *row = rows->rowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->height(), InvitationMemberItem::kHeight);
    EXPECT_EQ(row->findChild<InvitationMemberItem *>(), nullptr);
    EXPECT_EQ(row->findChild<ui::BoxedText *>(), nullptr) << "no button on a blank row";
}

TEST_F(AreaInvitationTest, FriendsPageSharesTheClientsFriendsKeyword)
{
    Invitation *dialog = open();
    dialog->selectTab(SelectTab::friendTab);
    FriendsResult *page = dialog->friends();
    ASSERT_TRUE(waitFor([&] { return rowNames(page->rows()) == QStringList({"Alice", "bob"}); }));

    page->search(QStringLiteral("BOB"));
    ASSERT_TRUE(waitFor([&] { return rowNames(page->rows()) == QStringList{"bob"}; }));
    EXPECT_EQ(m_relationships->state().keyword(RelationshipsListType::friends), "BOB");
    page->search(QStringLiteral("nobody"));
    ASSERT_TRUE(waitFor([&] { return page->emptyText() == FriendsResult::kNoMatch; }));

    // The keyword stays with the holder: a dialog opened later starts from it.
    m_relationships->add(RelationshipsSearchSubmit{RelationshipsListType::friends, QStringLiteral("ali")});
    Invitation *again = open();
    ASSERT_TRUE(waitFor([&] { return rowNames(again->friends()->rows()) == QStringList{"Alice"}; }));

    m_service.data()["friends"]["10001"] = fake_service::Json::array();
    m_relationships->add(RelationshipsSearchSubmit{RelationshipsListType::friends, QString()});
    m_relationships->add(RelationshipsRefreshSubmit{{RelationshipsListType::friends}});
    ASSERT_TRUE(waitFor([&] { return again->friends()->emptyText() == FriendsResult::kEmpty; }));
}

TEST_F(AreaInvitationTest, EachTabClickRefreshesItsHolderAndMovesThePages)
{
    // A sessions holder that was never started refreshes only when asked.
    SessionsBloc quiet(SessionContext::application(),
                       SessionsBloc::Dependencies{.notifications = &NotificationDataProvider::instance()});
    m_events->sessionsHolder = &quiet;
    InvitationServices s = services(QList<Session>{});
    s.sessions = &quiet;
    m_window = std::make_unique<QWidget>();
    auto *dialog = new Invitation(m_area, {{}, {}, m_area.id}, s, [] {}, m_window.get());
    m_window->show();
    ASSERT_TRUE(flushPosted());
    const int sessions = m_events->sessionRefreshes;
    const int relationships = m_events->relationshipRefreshes;

    QTest::mouseClick(dialog->header()->tab(SelectTab::friendTab), Qt::LeftButton);
    EXPECT_EQ(dialog->selectedTab(), SelectTab::friendTab);
    EXPECT_EQ(dialog->page(), 1);
    EXPECT_EQ(m_events->relationshipRefreshes, relationships + 1);
    EXPECT_EQ(m_events->sessionRefreshes, sessions);
    ASSERT_TRUE(waitFor([&] { return dialog->friends()->x() == 0; })) << "the friends page slides in";
    QTest::mouseClick(dialog->header()->tab(SelectTab::chat), Qt::LeftButton);
    EXPECT_EQ(dialog->page(), 0);
    EXPECT_EQ(m_events->sessionRefreshes, sessions + 1);
    EXPECT_EQ(m_events->relationshipRefreshes, relationships + 1);
    ASSERT_TRUE(waitFor([&] { return dialog->messages()->x() == 0; }));
    m_window.reset();
    m_events->sessionsHolder = nullptr;
}

TEST_F(AreaInvitationTest, InviteTurnsToSentOnlyOnceDelivered)
{
    m_invitations->add(ChannelInvitationTokenGet{m_area.id, {}});
    ASSERT_TRUE(waitFor([&] { return !m_invitations->state().token.isEmpty(); }));
    Invitation *dialog = open();
    ASSERT_TRUE(waitFor([&] { return rowNames(dialog->messages()->rows()).size() == 2; }));
    auto *alice = dialog->messages()->rows()->rowAt(0)->findChild<InvitationMemberItem *>();
    ASSERT_NE(alice, nullptr);
    ASSERT_TRUE(alice->inviteButton()->isVisible());
    QTest::mouseClick(alice->inviteButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_sent.size() == 1; }));
    EXPECT_FALSE(alice->sent()) << "not before the engine reports the delivery";
    EXPECT_TRUE(alice->inviteButton()->isVisible());

    InviteMessage delivered = *m_sent.first().as<InviteMessage>();
    delivered.state = MessageStatus::success;
    Q_EMIT m_status.message(Message(delivered));
    ASSERT_TRUE(waitFor([&] { return alice->sent(); }));
    EXPECT_FALSE(alice->inviteButton()->isVisible());

    // A new opening starts a new list: the row offers "邀请" again.
    m_invitations->add(ChannelInvitationTokenGet{m_area.id, {}});
    EXPECT_FALSE(alice->sent());
}

TEST_F(AreaInvitationTest, LinkBoxCopiesOnceWithinThreeSecondsAndSaysWhenTheClipboardRefuses)
{
    Invitation *dialog = open();
    ASSERT_TRUE(waitFor([&] { return dialog->link()->answered(); }));
    InvitationLinkWidget *box = dialog->link()->linkWidget();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->link(), "https://wendro.invalid/i/ABC123");

    m_clipboardWorks = false;
    box->press();
    EXPECT_FALSE(box->disabled());
    EXPECT_EQ(box->button()->props().text, InvitationLinkWidget::kCopy);
    EXPECT_TRUE(m_toasts.contains(QStringLiteral("error 复制失败"))) << m_toasts.join(',').toStdString();

    m_clipboardWorks = true;
    m_copies.clear();
    box->press();
    box->press();
    QTest::mouseClick(box->button(), Qt::LeftButton);
    EXPECT_EQ(m_copies.size(), 1);
    EXPECT_EQ(box->button()->props().text, InvitationLinkWidget::kCopied);
    // Three seconds at the test's time scale.
    ASSERT_TRUE(waitFor([&] { return !box->disabled(); }));
    EXPECT_EQ(box->button()->props().text, InvitationLinkWidget::kCopy);

    // A box closed while "已复制" shows takes its timer with it.
    box->press();
    QPointer<InvitationLinkWidget> gone(box);
    m_window.reset();
    EXPECT_TRUE(gone.isNull());
    QTest::qWait(timing::scaled(std::chrono::milliseconds(InvitationLinkWidget::kCopiedMs)).count() + 20);
}

TEST_F(AreaInvitationTest, ChannelLinksResolveAndAFailedLinkLeavesNoBox)
{
    Invitation *dialog = open({QStringLiteral("闲聊"), QStringLiteral("c1"), {}});
    ASSERT_TRUE(waitFor([&] { return dialog->link()->answered(); }));
    ASSERT_NE(dialog->link()->linkWidget(), nullptr);
    const QString link = dialog->link()->linkWidget()->link();
    const auto code = StringForChannelInvitation::inviteCode(link);
    ASSERT_TRUE(code.has_value()) << link.toStdString();
    auto details = test_support::runTask(InvitationChannelProvider::instance().getInvitationDetailsFromCode(*code));
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->channel, "c1");
    EXPECT_EQ(details->area, "20001");

    Invitation *broken = open({QStringLiteral("无"), QStringLiteral("no-such-channel"), {}});
    ASSERT_TRUE(waitFor([&] { return broken->link()->answered(); }));
    EXPECT_EQ(broken->link()->linkWidget(), nullptr);
    EXPECT_FALSE(broken->link()->isVisible());
}

#include "area_invitation_test.moc"
