#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"

#include "data/data/provider_test_support.h"
#include "etc/toast/toast_presenter.h"
#include "service/http_local_server/http_local_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <QTest>
#include <qcoro/qcorotimer.h>

using namespace provider_test;
using namespace zeph;
using namespace std::chrono_literals;
using test_support::waitFor;

namespace {

const QString kPageOrigin = QStringLiteral("https://wendro.invalid");

// Stand-in for the engine's message-status stream.
class StatusStream : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void message(const zeph::Message &message);
};

class RecordingToasts final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { shown.append(request.message); }
    QStringList shown;
};

Json invitation(const std::string &status, const std::string &type, const std::string &area = "a1",
                const std::string &channel = "c1")
{
    return Json{{"status", status}, {"inviteUid", "10002"}, {"area", area},     {"areaName", "测试域"},
                {"areaAvatar", ""}, {"channel", channel},  {"channelName", "大厅"}, {"channelType", type}};
}

class ChannelInvitationBlocTest : public ProviderTest {
protected:
    ChannelInvitationBlocTest() : ProviderTest(kBareServiceOptions) {}

    void SetUp() override
    {
        ProviderTest::SetUp();
        InvitationChannelProvider::instance().clearCache();
        ToastService::setAppStarted(true);
        ToastService::setPresenter(&m_shown);
        m_service.route(QStringLiteral("GET"), QStringLiteral("/invite/v1/codeDetail"), [](const RecordedRequest &r) {
            const QString code = r.query.queryItemValue(QStringLiteral("code"));
            if (code == QLatin1String("abc123")) {
                return Reply::json(fake_service::envelope(invitation("INVITE_NORMAL", "TEXT")));
            }
            if (code == QLatin1String("vox456")) {
                return Reply::json(fake_service::envelope(invitation("INVITE_NORMAL", "VOICE", "a2", "v9")));
            }
            if (code == QLatin1String("old999")) {
                return Reply::json(fake_service::envelope(invitation("INVITE_EXPIRE", "TEXT")));
            }
            return Reply::json(fake_service::envelope(nullptr, false, QStringLiteral("邀请码无效")));
        });
        answer("GET", "/invite/v1/token", Json{{"token", "tok-1"}});
        makeBloc({});
    }
    void TearDown() override
    {
        m_bloc.reset();
        ToastService::resetForTest();
        ProviderTest::TearDown();
    }

    void makeBloc(ChannelInvitationBloc::Dependencies d)
    {
        if (!d.requestSession) {
            d.requestSession = [this](QString uid) -> QCoro::Task<std::optional<QString>> {
                if (uid == QLatin1String("nobody")) {
                    co_return std::nullopt;
                }
                co_return QStringLiteral("s-") + uid;
            };
        }
        d.sendMessage = [this](Message message) { m_sent.append(message); };
        d.messageStatusChanged = [this](QObject *context, ChannelInvitationBloc::MessageHandler handler) {
            return QObject::connect(&m_status, &StatusStream::message, context, std::move(handler));
        };
        d.bringWindowToTop = [this] { ++m_raised; };
        m_bloc = std::make_unique<ChannelInvitationBloc>(SessionContext::application(), nullptr, std::move(d));
    }

    /// The engine's report that `message` arrived.
    void deliver(const Message &message, MessageStatus status = MessageStatus::success)
    {
        InviteMessage invite = *message.as<InviteMessage>();
        invite.state = status;
        Q_EMIT m_status.message(Message(invite));
    }

    [[nodiscard]] QStringList receivers() const
    {
        QStringList uids;
        for (const Message &message : m_sent) {
            uids.append(message.as<InviteMessage>()->receiverId);
        }
        return uids;
    }

    void getToken()
    {
        m_bloc->add(ChannelInvitationTokenGet{QStringLiteral("a1"), QStringLiteral("c1")});
        ASSERT_TRUE(waitFor([&] { return m_bloc->state().token == "tok-1"; }));
    }

    RecordingToasts m_shown;
    QList<Message> m_sent;
    int m_raised = 0;
    std::unique_ptr<ChannelInvitationBloc> m_bloc;
    StatusStream m_status;
};

} // namespace

TEST_F(ChannelInvitationBlocTest, CodesFromAnAllowedPageRaiseTheWindowAndResolve)
{
    HttpLocalServer server({0});
    HttpLocalServerHooks hooks;
    hooks.isSignedIn = [] { return true; };
    hooks.allowedOrigins = {kPageOrigin};
    server.setHooks(hooks);
    ASSERT_TRUE(test_support::runTask(server.initServer()));
    m_bloc->initChannelInvitationBloc(server);

    QNetworkAccessManager network;
    int answered = 0;
    const auto post = [&](const QByteArray &code) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/invite/message_to_client").arg(server.port())));
        request.setRawHeader("Origin", kPageOrigin.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = network.post(request, R"({"code":")" + code + R"("})");
        QObject::connect(reply, &QNetworkReply::finished, reply, [&answered, reply] {
            ++answered;
            reply->deleteLater();
        });
    };

    // Malformed codes: no look-up, no raise.
    for (const QByteArray &code : {QByteArray("abc"), QByteArray("abc12!"), QByteArray("abcdefghijkl")}) {
        post(code);
    }
    ASSERT_TRUE(waitFor([&] { return answered == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_raised, 0);
    EXPECT_EQ(count("/invite/v1/codeDetail"), 0);

    // Unknown but well-formed: raised all the same, no dialog.
    post("zzz999");
    ASSERT_TRUE(waitFor([&] { return count("/invite/v1/codeDetail") == 1 && m_raised == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_bloc->state().dealInvitationContentTimes, 0);

    post("abc123");
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().dealInvitationContentTimes == 1; }));
    EXPECT_EQ(m_raised, 2);
    const auto detail = m_bloc->state().channelInvitationDetailModel();
    EXPECT_TRUE(detail.legal());
    EXPECT_EQ(detail.channelName, "大厅");
    EXPECT_EQ(detail.areaName, "测试域");
    EXPECT_EQ(detail.area, "a1");

    // An expired one and a second area's code each raise the counter again with their details.
    post("old999");
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().dealInvitationContentTimes == 2; }));
    EXPECT_TRUE(m_bloc->state().channelInvitationDetailModel().expired());
    post("vox456");
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().dealInvitationContentTimes == 3; }));
    EXPECT_EQ(m_bloc->state().areaId, "a2");
    EXPECT_TRUE(m_bloc->state().channelInvitationDetailModel().isVoiceChannel());
    server.close();
}

TEST_F(ChannelInvitationBlocTest, InvitationsGoOutWithTheTokenAndDeliveriesAreListed)
{
    // Before any token: nothing is sent.
    m_bloc->add(ChannelInvitationSend{QStringLiteral("10002"), AreaDetail{}});
    QTest::qWait(timing::scaled(600ms).count());
    EXPECT_TRUE(m_sent.isEmpty());

    getToken();
    AreaDetail area;
    area.id = QStringLiteral("a1");
    area.name = QStringLiteral("测试域");
    m_bloc->add(ChannelInvitationSend{QStringLiteral("10002"), area});
    ASSERT_TRUE(waitFor([&] { return m_sent.size() == 1; }));
    const auto *invite = m_sent.first().as<InviteMessage>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->link, "zephchat://area/invite");
    EXPECT_EQ(invite->invitationToken, "tok-1");
    EXPECT_EQ(invite->areaDetail, area);
    EXPECT_EQ(invite->senderUid, "10001");
    EXPECT_EQ(invite->receiverId, "10002");
    EXPECT_EQ(invite->channelId, "s-10002");
    EXPECT_TRUE(invite->fromSelf);
    EXPECT_TRUE(invite->id.isEmpty());

    // Failed, foreign-token and other-sender reports are ignored.
    deliver(m_sent.first(), MessageStatus::failed);
    InviteMessage foreign = *invite;
    foreign.invitationToken = QStringLiteral("other");
    deliver(Message(foreign));
    InviteMessage otherSender = *invite;
    otherSender.senderUid = QStringLiteral("10009");
    deliver(Message(otherSender));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_bloc->state().areaInviteIds.isEmpty());
    EXPECT_FALSE(m_shown.shown.contains(ChannelInvitationBloc::kSentToast));

    deliver(m_sent.first());
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().areaInviteIds == QStringList{"10002"}; }));
    EXPECT_TRUE(m_shown.shown.contains(ChannelInvitationBloc::kSentToast));
    deliver(m_sent.first());
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().areaInviteIds == (QStringList{"10002", "10002"}); }));

    // Opening the dialog again empties the list at once.
    m_bloc->add(ChannelInvitationTokenGet{QStringLiteral("a1"), QStringLiteral("c1")});
    EXPECT_TRUE(m_bloc->state().areaInviteIds.isEmpty());

    // No session: nothing is sent.
    m_sent.clear();
    m_bloc->add(ChannelInvitationSend{QStringLiteral("nobody"), area});
    QTest::qWait(timing::scaled(600ms).count());
    EXPECT_TRUE(m_sent.isEmpty());
}

TEST_F(ChannelInvitationBlocTest, ClicksAreDebouncedPerMember)
{
    getToken();
    const QString one = QStringLiteral("10002");
    for (const QString &uid : {one, QStringLiteral("10003"), QStringLiteral("10004"), one}) {
        m_bloc->add(ChannelInvitationSend{uid, AreaDetail{}});
    }
    ASSERT_TRUE(waitFor([&] { return m_sent.size() >= 3; }));
    QTest::qWait(timing::scaled(600ms).count());
    QStringList got = receivers();
    got.sort();
    EXPECT_EQ(got, (QStringList{"10002", "10003", "10004"}));
}

TEST_F(ChannelInvitationBlocTest, TheLastTokenRequestWins)
{
    int calls = 0;
    ChannelInvitationBloc::Dependencies d;
    d.generateToken = [&calls](QString, QString) -> QCoro::Task<QString> {
        const int mine = ++calls;
        // The first answer comes last.
        co_await QCoro::sleepFor(mine == 1 ? timing::scaled(300ms) : timing::scaled(10ms));
        co_return QStringLiteral("tok-%1").arg(mine);
    };
    makeBloc(d);
    m_bloc->add(ChannelInvitationTokenGet{QStringLiteral("a1"), QStringLiteral("c1")});
    m_bloc->add(ChannelInvitationTokenGet{QStringLiteral("a1"), QStringLiteral("c2")});
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().token == "tok-2"; }));
    QTest::qWait(timing::scaled(500ms).count());
    EXPECT_EQ(m_bloc->state().token, "tok-2");

    // A failed request keeps the token in place.
    makeBloc({});
    getToken();
    answer("GET", "/invite/v1/token", nullptr, false);
    m_bloc->add(ChannelInvitationTokenGet{QStringLiteral("a1"), QStringLiteral("c1")});
    ASSERT_TRUE(waitFor([&] { return count("/invite/v1/token") >= 2; }));
    QTest::qWait(timing::scaled(100ms).count());
    EXPECT_EQ(m_bloc->state().token, "tok-1");
}

TEST_F(ChannelInvitationBlocTest, EnteringRecordsTheChannelByItsType)
{
    m_bloc->add(ChannelInvitationEnterWithCode{QStringLiteral("old999")});
    ASSERT_TRUE(waitFor([&] { return m_shown.shown.contains(ChannelInvitationBloc::kInvalidLinkToast); }));
    EXPECT_EQ(m_bloc->state().pressEnterChannelTimes, 0);

    m_bloc->add(ChannelInvitationEnterWithCode{QStringLiteral("vox456")});
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().pressEnterChannelTimes == 1; }));
    EXPECT_EQ(m_bloc->state().dealInvitationContentTimes, 0);
    EXPECT_EQ(LastVoiceChannelProvider::lastVoiceChannelId(QStringLiteral("a2")), "v9");

    // The invite card's type replaces the resolved one.
    m_bloc->add(ChannelToEnterChannel{QStringLiteral("a2"), QStringLiteral("t3"), QStringLiteral("TEXT")});
    EXPECT_EQ(m_bloc->state().pressEnterChannelTimes, 2);
    EXPECT_EQ(m_bloc->state().channelType, "TEXT");
    EXPECT_EQ(LastTextChannelProvider::lastTextChannelId(QStringLiteral("a2")), "t3");
}

TEST(ChannelInvitationCodes, OnlySixOrElevenLettersOrDigits)
{
    for (const auto &[code, ok] : {std::pair{"abc123", true}, std::pair{"A1b2C3d4E5f", true}, std::pair{"abc12", false},
                                   std::pair{"abc1234", false}, std::pair{"abc12 ", false}, std::pair{"ab-123", false},
                                   std::pair{"", false}, std::pair{"abc123\n", false}, std::pair{"äbc123", false}}) {
        EXPECT_EQ(ChannelInvitationBloc::wellFormedCode(QString::fromUtf8(code)), ok) << code;
    }
}

#include "channel_invitation_bloc_test.moc"
