#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"
#include "ui/pages/channel_invitation/channel_invitation.h"
#include "ui/pages/channel_invitation/channel_invitation_badge.h"
#include "ui/pages/channel_invitation/channel_invitation_button.h"
#include "ui/pages/channel_invitation/channel_invitation_content.h"
#include "ui/pages/channel_invitation/channel_invitation_title.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "logic/provider/channel_invitation_holder.h"
#include "logic/provider/mixer_holder.h"

#include "data/data/provider_test_support.h"
#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "service/http_local_server/http_local_server.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/overlay/overlay_host.h"
#include "ui/screens/main_window/main_channel_invitation_listener.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

using namespace provider_test;
using namespace zeph;
using test_support::waitFor;

namespace {

const QString kPageOrigin = QStringLiteral("https://wendro.invalid");

Json invitation(const std::string &status, const std::string &type, const std::string &area, const std::string &channel,
                const std::string &channelName)
{
    return Json{{"status", status},    {"inviteUid", "10002"},       {"area", area},        {"areaName", "测试域"},
                {"areaAvatar", ""},    {"channel", channel},        {"channelName", channelName}, {"channelType", type}};
}

QStringList textsIn(const QWidget *root)
{
    QStringList texts;
    for (const auto *text : root->findChildren<ui::FixedText *>()) {
        texts.append(text->props().text);
    }
    for (const auto *text : root->findChildren<ui::BoxedText *>()) {
        texts.append(text->labelProps().text);
    }
    return texts;
}

class ChannelInvitationViewTest : public ProviderTest {
protected:
    ChannelInvitationViewTest() : ProviderTest(kBareServiceOptions) {}

    void SetUp() override
    {
        ProviderTest::SetUp();
        InvitationChannelProvider::instance().clearCache();
        m_service.route(QStringLiteral("GET"), QStringLiteral("/invite/v1/codeDetail"), [](const RecordedRequest &r) {
            const QString code = r.query.queryItemValue(QStringLiteral("code"));
            if (code == QLatin1String("abc123")) {
                return Reply::json(fake_service::envelope(invitation("INVITE_NORMAL", "TEXT", "a1", "c1", "大厅")));
            }
            if (code == QLatin1String("vox456")) {
                return Reply::json(fake_service::envelope(invitation("INVITE_NORMAL", "VOICE", "a2", "v9", "语音室")));
            }
            return Reply::json(fake_service::envelope(invitation("INVITE_EXPIRE", "", "a1", "c1", "大厅")));
        });
        HttpLocalServerHooks hooks;
        hooks.isSignedIn = [] { return true; };
        hooks.allowedOrigins = {kPageOrigin};
        m_server.setHooks(hooks);
        ASSERT_TRUE(test_support::runTask(m_server.initServer()));

        ChannelInvitationBloc::Dependencies d;
        d.bringWindowToTop = [this] { ++m_raised; };
        m_bloc = new ChannelInvitationBloc(SessionContext::application(), &m_context, d);
        m_holder = new ChannelInvitationMainHolder(SessionContext::application(), m_images, &m_context, m_bloc, &m_server, [this] { return &m_nav; });
        m_holder->start();
        m_window.resize(900, 600);
        auto *listener = new MainChannelInvitationListener(new QWidget, m_holder, [] { return true; }, &m_window);
        listener->resize(m_window.size());
        m_window.show();
    }
    void TearDown() override
    {
        m_server.close();
        ProviderTest::TearDown();
    }

    void post(const QByteArray &code)
    {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/invite/message_to_client").arg(m_server.port())));
        request.setRawHeader("Origin", kPageOrigin.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = m_network.post(request, R"({"code":")" + code + R"("})");
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

    [[nodiscard]] QList<ChannelInvitation *> openDialogs() const
    {
        QList<ChannelInvitation *> open;
        for (QWidget *entry : ui::OverlayHost::of(const_cast<QWidget *>(&m_window))->entries()) {
            auto *route = qobject_cast<ui::DialogRoute *>(entry);
            if (route && route->isOpen()) {
                open.append(route->findChildren<ChannelInvitation *>());
            }
        }
        return open;
    }

    QWidget m_window;
    HttpLocalServer m_server{{0}};
    user_widgets_test::FakeImageSource m_images;
    QNetworkAccessManager m_network;
    NavBloc m_nav{SessionContext::application()};
    ChannelInvitationBloc *m_bloc = nullptr;
    ChannelInvitationMainHolder *m_holder = nullptr;
    int m_raised = 0;
};

} // namespace

TEST_F(ChannelInvitationViewTest, ACodeFromThePageOpensTheDialogAndASecondReplacesIt)
{
    post("abc123");
    ASSERT_TRUE(waitFor([&] { return openDialogs().size() == 1; }));
    EXPECT_EQ(m_raised, 1);
    QStringList texts = textsIn(openDialogs().first());
    EXPECT_TRUE(texts.contains(ChannelInvitationTitle::kText));
    EXPECT_TRUE(texts.contains("大厅"));
    EXPECT_TRUE(texts.contains("测试域"));
    EXPECT_TRUE(texts.contains(ChannelInvitationButton::kText));

    ChannelInvitation *first = openDialogs().first();
    post("vox456");
    ASSERT_TRUE(waitFor([&] { return openDialogs().size() == 1 && openDialogs().first() != first; }));
    texts = textsIn(openDialogs().first());
    EXPECT_TRUE(texts.contains("语音室"));

    // An expired one: dimmed box, "邀请已失效", no area and no "进入".
    post("old999");
    ASSERT_TRUE(waitFor([&] { return openDialogs().size() == 1 && textsIn(openDialogs().first()).contains(ChannelInvitationContent::kExpiredText); }));
    texts = textsIn(openDialogs().first());
    EXPECT_FALSE(texts.contains(ChannelInvitationButton::kText));
    EXPECT_FALSE(texts.contains("测试域"));
    EXPECT_EQ(openDialogs().first()->enterButton(), nullptr);
    const auto *icon = openDialogs().first()->findChild<QWidget *>(QStringLiteral("titleIcon"));
    ASSERT_NE(icon, nullptr) << "an expired invitation without a type shows the expired icon";
    EXPECT_EQ(icon->size(), QSize(28, 23));
}

TEST_F(ChannelInvitationViewTest, EnterFollowsTheNavigationLock)
{
    QStringList entered;
    QObject::connect(m_holder, &ChannelInvitationHolder::enterChannelPressed, &m_context,
                     [&](const QString &area) { entered.append(area); });
    post("abc123");
    ASSERT_TRUE(waitFor([&] { return openDialogs().size() == 1; }));

    m_nav.add(NavChangeLock{true});
    openDialogs().first()->enterButton()->press();
    ASSERT_TRUE(waitFor([&] { return openDialogs().isEmpty(); }));
    EXPECT_NE(m_nav.state().shakeTime, 0);
    EXPECT_EQ(m_bloc->state().pressEnterChannelTimes, 0);

    post("abc123");
    ASSERT_TRUE(waitFor([&] { return openDialogs().size() == 1; }));
    m_nav.add(NavChangeLock{false});
    openDialogs().first()->enterButton()->press();
    ASSERT_TRUE(waitFor([&] { return openDialogs().isEmpty(); }));
    EXPECT_EQ(m_bloc->state().pressEnterChannelTimes, 1);
    EXPECT_EQ(entered, QStringList{"a1"});
    EXPECT_EQ(LastTextChannelProvider::lastTextChannelId(QStringLiteral("a1")), "c1");
}

TEST(ChannelInvitationViews, TitleIconsAndTheBadge)
{
    struct Case {
        const char *status;
        const char *type;
        const char *icon;
    };
    for (const Case &c : {Case{"INVITE_NORMAL", "TEXT", "assets/vectors/area/invitation_title_text.svg"},
                          Case{"INVITE_NORMAL", "VOICE", "assets/vectors/area/invitation_title_voice.svg"},
                          Case{"INVITE_EXPIRE", "VOICE", "assets/vectors/area/invitation_title_voice.svg"},
                          Case{"INVITE_EXPIRE", "", "assets/vectors/area/invitation_title_expire.svg"},
                          Case{"INVITE_NORMAL", "FORUM", ""}}) {
        ChannelInvitationDetailModel detail;
        detail.status = QString::fromLatin1(c.status);
        detail.channelType = QString::fromLatin1(c.type);
        EXPECT_EQ(ChannelInvitationContent::getTitleIconPath(detail), QString::fromLatin1(c.icon)) << c.status << c.type;
    }
    // A valid invitation of an unknown type: no icon and no gap.
    ChannelInvitationDetailModel odd{"INVITE_NORMAL", "u", "a", "域", "", "c", "频道", "FORUM"};
    user_widgets_test::FakeImageSource images;
    ChannelInvitationContent content(odd, images);
    EXPECT_EQ(content.findChild<QWidget *>(QStringLiteral("titleIcon")), nullptr);

    int taps = 0;
    ChannelInvitationBadge badge([&] { ++taps; });
    EXPECT_EQ(badge.icon()->props().tooltip, ChannelInvitationBadge::kTooltip);
    EXPECT_EQ(badge.icon()->props().size, 28);
    badge.icon()->props().onTap();
    EXPECT_EQ(taps, 1);
}

namespace {

class FakeMixer final : public MixerHolder {
public:
    using MixerHolder::MixerHolder;
    void close() override {}
    MixerView view() const override { return current; }
    void showVoiceChannelDetailChanged(bool, bool) override {}
    void stopMicTester() override {}
    void exitVoice(const QString &) override {}
    void fetchMuteDuration(const QString &) override {}
    MixerView current;
};

class RecordingPresenter final : public InvitationPresenter {
public:
    void showInvitation(QWidget *, const AreaDetail &, const ChannelInviteDetail &detail) override { shown.append(detail); }
    QList<ChannelInviteDetail> shown;
};

} // namespace

namespace {
class ToastTexts final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { texts.append(request.message); }
    QStringList texts;
};
} // namespace

TEST(ChannelInvitationEntry, TheStandInAsksForTheChannelsTokenAndTheVoiceHeaderUsesTheVoiceChannel)
{
    QStringList asked;
    ChannelInvitationBloc::Dependencies d;
    d.generateToken = [&asked](QString areaId, QString channelId) -> QCoro::Task<QString> {
        asked.append(areaId + QLatin1Char('/') + channelId);
        co_return QStringLiteral("t1");
    };
    ChannelInvitationBloc bloc(SessionContext::application(), nullptr, d);
    TokenOnlyInvitationPresenter standIn(&bloc);
    ToastTexts toasts;
    ToastService::resetForTest();
    ToastService::setPresenter(&toasts);
    ToastService::setAppStarted(true);
    standIn.showInvitation(nullptr, AreaDetail{}, ChannelInviteDetail{QStringLiteral("闲聊"), QStringLiteral("c2"), QStringLiteral("20001")});
    ASSERT_TRUE(waitFor([&] { return bloc.state().token == QStringLiteral("t1"); }));
    EXPECT_EQ(asked, QStringList{QStringLiteral("20001/c2")});
    EXPECT_EQ(toasts.texts, QStringList{QStringLiteral("邀请其他人暂未开放")}) << "the control says why nothing opens";
    ToastService::resetForTest();

    // The voice header invites to the voice channel the user is in, even with no area on screen
    // (the name is then empty); outside a voice channel it does nothing.
    RecordingPresenter presenter;
    FakeMixer mixer;
    VoiceHeaderChannelInvitation voice(mixer, [] { return static_cast<AreaBloc *>(nullptr); }, &presenter);
    EXPECT_EQ(voice.icon()->props().tooltip, ChannelInvitationBadge::kTooltip);
    voice.press();
    EXPECT_TRUE(presenter.shown.isEmpty());
    mixer.current = MixerView{QStringLiteral("v1"), QStringLiteral("20002"), false};
    voice.press();
    ASSERT_EQ(presenter.shown.size(), 1);
    EXPECT_EQ(presenter.shown.first(), (ChannelInviteDetail{QString(), QStringLiteral("v1"), QStringLiteral("20002")}));
}
