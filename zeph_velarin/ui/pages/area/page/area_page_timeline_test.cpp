// The area page as the main window wires it, against the stand-in engine seeded with the
// local-run document: choosing a channel shows that channel's newest messages.
#include "ui/pages/area/page/area_chat_driver.h"
#include "ui/pages/area/page/area_detail_page.h"
#include "ui/pages/area/page/main_area_bloc_provider.h"
#include "ui/pages/area/page/area_chatting_page_wrapper.h"
#include "ui/pages/area/page/area_chatting_list_header.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "service/account/auth_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/last_voice_channel_provider.h"
#include "data/sdk/repository/im_test_fixture.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/provider/channel_invitation_holder.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/chat/messages/blocks/invite/invite_content.h"
#include "data/data/area/invitation_channel_provider.h"
#include "support/async_test.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/channel_invitation/channel_invitation_badge.h"

#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using im_test::control;
using im_test::Json;
using test_support::waitFor;

class AreaPageTimeline : public im_test::ImFixture {
protected:
    void SetUp() override
    {
        ImFixture::SetUp();
        restartEngine();
        ASSERT_TRUE(signIn(QStringLiteral("10001")));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig"));
        AreaBlocCache::instance().resetForTest();
        AreaBlocCache::instance().useSession(SessionContext::application());
        LastVoiceChannelProvider::resetForTest();
        LastTextChannelProvider::clear();
    }
    void TearDown() override
    {
        AreaBlocCache::instance().resetForTest();
        AuthDataProvider::instance().clear();
        ImFixture::TearDown();
    }
};

TEST_F(AreaPageTimeline, ChoosingASeededChannelShowsItsNewestPage)
{
    QFile file(QStringLiteral(WENDRO_SOURCE_DIR "/scripts/seed/seed.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json keys = control({{"op", "seedDocument"},
                               {"document", Json::parse(file.readAll().toStdString())},
                               {"baseDir", WENDRO_SOURCE_DIR "/scripts/seed"}});
    const QString newest = QString::fromStdString(keys.at("a299").get<std::string>());

    NavBloc nav(SessionContext::application());
    MainAreaBlocProvider provider(SessionContext::application(), nav);
    nav.add(NavInitial{});
    nav.add(NavChanged{NavRoutes::areaDetailOf(QStringLiteral("20001"))});
    ASSERT_TRUE(waitFor([&] { return provider.driver() != nullptr && provider.detailPage() != nullptr; }));
    provider.driver()->createTimeline(QStringLiteral("c1"), QStringLiteral("20001"));

    MessageList *list = nullptr;
    ASSERT_TRUE(waitFor([&] {
        list = provider.findChild<MessageList *>();
        return list != nullptr && !list->loading() && list->stack()->view()->model().rowCount() > 0;
    }));
    const MessageListModel &model = list->stack()->view()->model();
    EXPECT_EQ(model.messages().last().id(), newest);
}

Json seedLocalRunDocument()
{
    QFile file(QStringLiteral(WENDRO_SOURCE_DIR "/scripts/seed/seed.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return control({{"op", "seedDocument"},
                    {"document", Json::parse(file.readAll().toStdString())},
                    {"baseDir", WENDRO_SOURCE_DIR "/scripts/seed"}});
}

class PressingInvitations final : public ChannelInvitationHolder {
public:
    using ChannelInvitationHolder::ChannelInvitationHolder;
    void close() override {}
    QWidget *buildInvitationDialog(const ChannelInvitationDetail &) override { return nullptr; }
    void press(const QString &areaId) { Q_EMIT enterChannelPressed(areaId); }
};

class RecordingPresenter final : public InvitationPresenter {
public:
    void showInvitation(QWidget *, const AreaDetail &area, const ChannelInviteDetail &detail) override
    {
        shown.append(area.id + QLatin1Char('/') + detail.areaId + QLatin1Char('/') + detail.channelId + QLatin1Char('/')
                     + detail.channelName);
    }
    QStringList shown;
};

// The area routes of the test service for the area holders.
class AreaPageWithService : public AreaPageTimeline {
protected:
    void SetUp() override
    {
        AreaPageTimeline::SetUp();
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
    }
    void TearDown() override
    {
        AreaBlocCache::instance().resetForTest();
        http_api::ApiBase::resetForTest();
        AreaPageTimeline::TearDown();
    }
    fake_service::FakeService m_service;
};

AreaBloc *shownArea()
{
    return dynamic_cast<AreaBloc *>(AreaBlocCache::instance().mainAreaBloc().get());
}

bool settled()
{
    AreaBloc *area = shownArea();
    return area != nullptr && !area->state().channelList.isEmpty() && !area->state().selectedTextChannelId.isEmpty()
        && LastTextChannelProvider::lastTextChannelId(area->areaId()) == area->state().selectedTextChannelId;
}

TEST_F(AreaPageWithService, AnInvitationOfTheShownAreaEntersInPlaceAnotherAreaIsEnteredFirst)
{
    NavBloc nav(SessionContext::application());
    PressingInvitations invitations;
    QStringList entered;
    MainAreaBlocProvider::Invitations wiring;
    wiring.holder = &invitations;
    wiring.enterArea = [&entered](const QString &areaId) { entered.append(areaId); };
    MainAreaBlocProvider provider(SessionContext::application(), nav, wiring);
    nav.add(NavInitial{});
    nav.add(NavChanged{NavRoutes::areaDetailOf(QStringLiteral("20001"))});
    // Entered and settled on its first channel, which is recorded as the area's last one.
    ASSERT_TRUE(waitFor([&] { return settled(); }));

    // The invitation holder records the invited channel as the area's last one after the press.
    invitations.press(QStringLiteral("20001"));
    LastTextChannelProvider::setTextChannelCache(QStringLiteral("20001"), QStringLiteral("c2"));
    ASSERT_TRUE(waitFor([&] { return shownArea()->state().selectedTextChannelId == QStringLiteral("c2"); })) << shownArea()->state().selectedTextChannelId.toStdString() << " last " << LastTextChannelProvider::lastTextChannelId(QStringLiteral("20001")).toStdString();
    EXPECT_TRUE(entered.isEmpty());

    invitations.press(QStringLiteral("20002"));
    ASSERT_TRUE(waitFor([&] { return entered == QStringList{QStringLiteral("20002")}; }));
}

TEST_F(AreaPageWithService, RowBadgeAndHeaderInviteToTheSameChannel)
{
    RecordingPresenter presenter;
    NavBloc nav(SessionContext::application());
    MainAreaBlocProvider::Invitations wiring;
    wiring.presenter = &presenter;
    MainAreaBlocProvider provider(SessionContext::application(), nav, wiring);
    nav.add(NavInitial{});
    nav.add(NavChanged{NavRoutes::areaDetailOf(QStringLiteral("20001"))});
    ASSERT_TRUE(waitFor([&] { return provider.detailPage() != nullptr && shownArea() != nullptr
                                     && settled(); }));
    AreaDetailPage *page = provider.detailPage();
    ASSERT_TRUE(waitFor([&] { return page->findChild<ChannelInvitationBadge *>(QStringLiteral("channelInvitationBadge-c2")) != nullptr; }));

    auto *badge = page->findChild<ChannelInvitationBadge *>(QStringLiteral("channelInvitationBadge-c2"));
    badge->icon()->props().onTap();
    shownArea()->add(AreaJoinChannel{QStringLiteral("c2"), false, true, false});
    ASSERT_TRUE(waitFor([&] { return page->chatArea()->header()->title() == QStringLiteral("闲聊"); }));
    ASSERT_TRUE(page->chatArea()->header()->hasInvitation());
    auto *header = page->chatArea()->header()->findChild<ChatHeaderChannelInvitation *>();
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(header->icon(), Qt::LeftButton, {}, header->icon()->rect().center());
    ASSERT_EQ(presenter.shown.size(), 2);
    EXPECT_EQ(presenter.shown.first(), QStringLiteral("20001/20001/c2/闲聊"));
    EXPECT_EQ(presenter.shown.last(), presenter.shown.first());
}

// The seed leaves mentions of the user unread in "大厅"; showing its newest messages reads them,
// and the channel's dot and mention badge go, as they do for a channel without mentions.
TEST_F(AreaPageWithService, ReadingToTheNewestMessageClearsTheUnreadDotAndTheMentionBadge)
{
    seedLocalRunDocument();
    NavBloc nav(SessionContext::application());
    MainAreaBlocProvider provider(SessionContext::application(), nav);
    provider.resize(1200, 800);
    provider.show();
    nav.add(NavInitial{});
    nav.add(NavChanged{NavRoutes::areaDetailOf(QStringLiteral("20001"))});
    ASSERT_TRUE(waitFor([&] { return provider.detailPage() != nullptr && settled(); }));
    auto counts = [](const QString &channelId) {
        const Channel *channel = shownArea()->state().findChannel(channelId);
        return channel != nullptr ? std::make_pair(channel->unreadNumber, channel->unreadMentionCount) : std::make_pair(-1, -1);
    };
    for (const QString &channelId : {QStringLiteral("c1"), QStringLiteral("c2")}) {
        ASSERT_TRUE(waitFor([&] { return counts(channelId).first > 0; })) << channelId.toStdString();
        if (channelId == QStringLiteral("c1")) {
            ASSERT_TRUE(waitFor([&] { return counts(channelId).second > 0; }));
        }
        shownArea()->add(AreaJoinChannel{channelId, false, true, false});
        EXPECT_TRUE(waitFor([&] { return counts(channelId) == std::make_pair(0, 0); }))
            << channelId.toStdString() << " unread " << counts(channelId).first << " mentions " << counts(channelId).second;
    }
}

// Invitation cards name who sent them: the same area's invitation reads as sent by the user
// only when the user is its inviter.
TEST_F(AreaPageWithService, AnInvitationCardReadsAsSentOnlyWhenTheUserInvited)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("ABC123"), QStringLiteral("你发出了一个域邀请")},
        {QStringLiteral("ABC123_10002"), QStringLiteral("你收到了一个域邀请")},
        {QStringLiteral("ABC123_10001"), QStringLiteral("你发出了一个域邀请")},
    };
    for (const auto &[token, title] : cases) {
        const auto details = test_support::runTask(InvitationChannelProvider::instance().getInvitationDetailsFromToken(token));
        ASSERT_TRUE(details.has_value()) << token.toStdString();
        EXPECT_EQ(details->area, QStringLiteral("20001"));
        EXPECT_EQ(InviteContent::title(details->fromSelf()), title) << token.toStdString();
    }
    InvitationChannelProvider::instance().clearCache();
}

} // namespace
} // namespace zeph
