#include "logic/bloc/my_areas/my_areas_bloc.h"

#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_payloads.h"

#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::processEventsFor;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

class MyAreasBlocTest : public ProviderTest {
protected:
    void TearDown() override
    {
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }

    // A holder whose engine answers come from this fixture.
    std::unique_ptr<MyAreasBloc> make(const QString &initArea = {})
    {
        MyAreasBloc::Dependencies deps;
        deps.hasUnread = [this](QString areaId) -> QCoro::Task<bool> {
            m_unreadAsks.append(areaId);
            co_return m_unread.value(areaId, false);
        };
        deps.mentionCounts = [this](bool fromRemote) -> QCoro::Task<QList<AreaMentionCount>> {
            m_mentionAsks.append(fromRemote);
            co_return m_mentions;
        };
        deps.singleMentionCount = [this](QString areaId) -> QCoro::Task<AreaMentionCount> {
            co_return m_single.value(areaId, AreaMentionCount{});
        };
        deps.requestSession = [](QString uid) -> QCoro::Task<std::optional<QString>> {
            if (uid == "nobody") {
                co_return std::nullopt;
            }
            co_return QStringLiteral("s-") + uid;
        };
        deps.sendMessage = [this](Message message) { m_sent.append(message); };
        return std::make_unique<MyAreasBloc>(SessionContext::application(), initArea, nullptr, deps);
    }
    std::unique_ptr<MyAreasBloc> started(const QString &initArea = {})
    {
        auto bloc = make(initArea);
        bloc->add(MyAreasInitialize{initArea});
        EXPECT_TRUE(waitFor([&] { return bloc->state().subscribedAreaList.size() == 12; }));
        return bloc;
    }
    [[nodiscard]] Json &data() { return m_service.data(); }
    static void push(const std::shared_ptr<SocketPackageObject> &payload)
    {
        Q_EMIT ImRepository::instance().streams().areaEvent(payload);
    }

    QStringList m_unreadAsks;
    QHash<QString, bool> m_unread;
    QList<bool> m_mentionAsks;
    QList<AreaMentionCount> m_mentions;
    QHash<QString, AreaMentionCount> m_single;
    QList<Message> m_sent;
    timing::ScopedTimeScale m_scale{0.01};
};

TEST_F(MyAreasBlocTest, InitialiseFetchesInServerOrderAndRunsTwoUnreadRounds)
{
    m_unread["20003"] = true;
    m_mentions = {AreaMentionCount{"20002", 1}, AreaMentionCount{"20002", 5}};
    auto bloc = started();
    const MyAreasState &state = bloc->state();
    EXPECT_EQ(state.areaIds().first(), "20001");
    EXPECT_EQ(state.areaIds().last(), "20012");
    EXPECT_EQ(state.getAreaById("20002")->name, "设计小组");
    EXPECT_TRUE(bloc->isAreaOwner("20001"));
    EXPECT_TRUE(bloc->isNotAreaOwner("20003"));
    EXPECT_EQ(m_unreadAsks.mid(0, 12), bloc->state().areaIds()) << "one round at once, in list order";
    ASSERT_TRUE(waitFor([&] { return m_unreadAsks.size() >= 24; })) << "and one 3 s later: " << m_unreadAsks.size();
    EXPECT_TRUE(bloc->state().areasHasUnreadMessage.value("20003", false));
    ASSERT_TRUE(waitFor([&] { return bloc->state().areasUnreadMentionMessageCount.value("20002", 0) == 5; }))
        << "the later pair for an id wins";
    EXPECT_EQ(m_mentionAsks.first(), true) << "the first count comes from the server";

    const auto withStatus = bloc->state().subscribedAreaListWithUnreadStatus();
    EXPECT_FALSE(withStatus[0].hasUnread);
    EXPECT_EQ(withStatus[0].mentionCount, 0);
    EXPECT_TRUE(withStatus[2].hasUnread);
    EXPECT_EQ(bloc->state().getAreaIndexInSubscribedAreaListById("nope"), -1);
    bloc->close();
}

TEST_F(MyAreasBlocTest, AFetchWithAMalformedEntryOrAFalseStatusChangesNothing)
{
    for (const Json &body : {fake_service::envelope(Json::array({Json{{"id", "1"}, {"name", "x"}, {"level", "high"}}})),
                             fake_service::envelope(Json::array(), false, "失败"),
                             fake_service::envelope(Json::object())}) {
        m_service.route("GET", "/userSubscribeArea/v1/list", [body](const RecordedRequest &) { return Reply::json(body); });
        auto bloc = make();
        bloc->add(MyAreasFetchAreaList{});
        ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
        EXPECT_EQ(bloc->state(), MyAreasState{});
        EXPECT_TRUE(m_unreadAsks.isEmpty());
        bloc->close();
    }
}

TEST_F(MyAreasBlocTest, EnterTable)
{
    struct Case {
        const char *name;
        QString area;
        std::optional<Json> joined; // the enter answer's "joined"; none: absent
        bool channelsFail;
        bool entered;
        int joins;
        bool channelsFetched;
    };
    const Case cases[] = {
        {"joined area, joined true", "20001", Json(true), false, true, 0, false},
        {"joined area, joined absent", "20001", std::nullopt, false, true, 0, false},
        {"new area, joined false", "20020", Json(false), false, true, 1, true},
        {"new area without channels", "20021", Json(false), true, false, 0, true},
    };
    data()["areas"]["20020"] = Json{{"area", "20020"}, {"name", "新域"}, {"avatar", ""}, {"banner", ""}, {"owner", "10002"},
                                    {"code", "NEW"}, {"members", Json::array({"10002"})}, {"admins", Json::array()}};
    data()["channelGroups"]["20020"] = Json::array();
    data()["areas"]["20021"] = data()["areas"]["20020"];
    data()["areas"]["20021"]["area"] = "20021";
    env_service::EnvMap env;
    env.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
    env.set(QStringLiteral("ZEPH_DEV_DEBUG_TOAST"), QStringLiteral("true"));
    env_service::EnvTable::instance().resetForTest(env, m_dir.filePath("wendro"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_service.clearRequests();
        m_toasts.clear();
        const std::optional<Json> joined = c.joined;
        m_service.route("PATCH", "/client/v1/area/v1/enter", [joined](const RecordedRequest &) {
            Json answer = Json{{"area", "x"}};
            if (joined) {
                answer["joined"] = *joined;
            }
            return Reply::json(fake_service::envelope(answer));
        });
        if (c.channelsFail) {
            m_service.route("GET", "/client/v1/area/v1/detail/v1/channels",
                            [](const RecordedRequest &) { return Reply::json(fake_service::envelope(nullptr, false)); });
        }
        auto bloc = started();
        bloc->add(MyAreasEnterAndJoinArea{c.area});
        if (c.entered) {
            ASSERT_TRUE(waitFor([&] { return bloc->state().enterAreaId == c.area; }));
        } else {
            ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
            EXPECT_EQ(bloc->state().enterAreaId, "");
        }
        EXPECT_EQ(requestsTo("/area/v1/join").size(), c.joins);
        EXPECT_EQ(!requestsTo("/detail/v1/channels").isEmpty(), c.channelsFetched) << "only a new area's channels are fetched";
        bloc->close();
        fake_service::installDefaultRoutes(m_service);
        if (c.area != "20001") {
            Json &list = data()["joined"]["10001"];
            list.erase(std::remove(list.begin(), list.end(), Json(c.area.toStdString())), list.end());
        }
    }
}

TEST_F(MyAreasBlocTest, EnteringTwiceGivesTwoStampsInArrivalOrder)
{
    auto bloc = started("20002");
    // The initial area is named before its enter is stamped: wait for the stamp.
    ASSERT_TRUE(waitFor([&] { return bloc->state().enterAreaId == "20002" && bloc->state().enterAreaTime > 0; }));
    QList<std::pair<QString, qint64>> enters;
    // Other changes (the first enter's unread rounds) still carry the first enter's stamp.
    const qint64 firstStamp = bloc->state().enterAreaTime;
    QObject::connect(bloc.get(), &bloc::BlocBase::stateChanged, &m_context, [&] {
        const qint64 stamp = bloc->state().enterAreaTime;
        if (stamp != firstStamp && (enters.isEmpty() || enters.last().second != stamp)) {
            enters.append({bloc->state().enterAreaId, bloc->state().enterAreaTime});
        }
    });
    bloc->add(MyAreasEnterAndJoinArea{"20003"});
    bloc->add(MyAreasEnterAndJoinArea{"20003"});
    bloc->add(MyAreasEnterAndJoinArea{"20004"});
    ASSERT_TRUE(waitFor([&] { return enters.size() == 3; })) << [&] {
        QStringList seen;
        for (const auto &[id, stamp] : enters) {
            seen << id + QLatin1Char('@') + QString::number(stamp);
        }
        return (seen.join(u' ') + QStringLiteral(" first@") + QString::number(firstStamp)).toStdString();
    }();
    EXPECT_EQ(enters[0].first, "20003");
    EXPECT_EQ(enters[1].first, "20003");
    EXPECT_EQ(enters[2].first, "20004");
    EXPECT_LT(enters[0].second, enters[1].second);
    bloc->close();
}

TEST_F(MyAreasBlocTest, PushedEventsRefetchClearOrUpdateButAnOwnerChangeAloneIsNoNewState)
{
    auto bloc = started("20001");
    ASSERT_TRUE(waitFor([&] { return bloc->state().enterAreaId == "20001" && !bloc->isBusy(); }));
    int published = 0;
    QObject::connect(bloc.get(), &bloc::BlocBase::stateChanged, &m_context, [&] { ++published; });

    auto ownerOnly = std::make_shared<StAreaInfoChanged>();
    ownerOnly->area = "20002";
    ownerOnly->name = "设计小组";
    ownerOnly->owner = "10003";
    push(ownerOnly);
    // The rename pushed behind it is the sentinel: it is the one new state.
    auto renamed = std::make_shared<StAreaInfoChanged>(*ownerOnly);
    renamed->name = "新名字";
    push(renamed);
    ASSERT_TRUE(waitFor([&] { return bloc->state().getAreaById("20002")->name == "新名字" && !bloc->isBusy(); }));
    EXPECT_EQ(published, 1);

    data()["joined"]["10001"].erase(0);
    const auto fetchesBefore = requestsTo("/userSubscribeArea/v1/list").size();
    auto kicked = std::make_shared<StAreaPersonKickOut>();
    push(kicked);
    ASSERT_TRUE(waitFor([&] { return bloc->state().subscribedAreaList.size() == 11 && bloc->state().enterAreaId.isEmpty(); }));
    EXPECT_GT(requestsTo("/userSubscribeArea/v1/list").size(), fetchesBefore);

    bloc->close();
    push(std::make_shared<StAreaDeleted>());
    processEventsFor(20ms); // ignored once closed: a closed holder answers no sentinel
}

TEST_F(MyAreasBlocTest, ReorderKeepsTheNewOrderOrTheOldOneWhenTheRequestFails)
{
    auto bloc = started();
    QStringList order = bloc->state().areaIds();
    order.move(0, 2); // 20001 after 20003
    QStringList placeholders;
    QObject::connect(bloc.get(), &bloc::BlocBase::stateChanged, &m_context,
                     [&] { placeholders.append(bloc->state().needSortAreaId); });
    bloc->add(MyAreasSortChanged{"20001", order});
    ASSERT_TRUE(waitFor([&] { return bloc->state().areaIds() == order; }));
    EXPECT_EQ(placeholders.first(), "20001");
    EXPECT_EQ(bloc->state().needSortAreaId, "");
    ASSERT_EQ(requestsTo("/sortChange").size(), 1);
    EXPECT_EQ(requestsTo("/sortChange")[0].json()["areas"][2], "20001");
    EXPECT_EQ(data()["joined"]["10001"][2], "20001") << "the service keeps the order";

    m_service.route("POST", "/userSubscribeArea/v1/sortChange",
                    [](const RecordedRequest &) { return Reply::json(fake_service::envelope(nullptr, false)); });
    QStringList another = order;
    another.move(5, 0);
    bloc->add(MyAreasSortChanged{another[0], another});
    ASSERT_TRUE(waitFor([&] { return requestsTo("/sortChange").size() == 2 && bloc->state().needSortAreaId.isEmpty() && !bloc->isBusy(); }));
    EXPECT_EQ(bloc->state().areaIds(), order);
    bloc->close();
}

TEST_F(MyAreasBlocTest, QuitLeavesOnlyOnATrueAnswerAndRefetches)
{
    auto bloc = started();
    QStringList exited;
    QObject::connect(&AreaDataProvider::instance(), &AreaDataProvider::areaExited, &m_context,
                     [&](const QString &id) { exited.append(id); });
    EXPECT_TRUE(runTask(bloc->quitArea("20003")));
    ASSERT_TRUE(waitFor([&] { return bloc->state().subscribedAreaList.size() == 11; }));
    EXPECT_FALSE(bloc->state().isAreaSubscribed("20003"));
    EXPECT_EQ(exited, QStringList{"20003"});
    EXPECT_FALSE(runTask(bloc->quitArea("nope")));
    bloc->close();
}

// The watch lasts 300 ms here: a success inside it is toasted once, one after it is not.
TEST_F(MyAreasBlocTest, AnInvitationIsToastedOnlyForItsOwnSuccessWhileWatched)
{
    timing::ScopedTimeScale scale{0.1};
    auto bloc = make();
    User invitee;
    invitee.uid = QStringLiteral("10002");
    bloc->add(MyAreasAreaInvite{invitee, QStringLiteral("20001")});
    ASSERT_TRUE(waitFor([&] { return m_sent.size() == 1; }));
    const auto *invite = m_sent.first().as<InviteMessage>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->link, "zephchat://area/invite");
    EXPECT_EQ(invite->areaDetail.id, "20001");
    EXPECT_EQ(invite->areaDetail.level, 1);
    EXPECT_EQ(invite->receiverId, "10002");
    EXPECT_EQ(invite->senderUid, "10001");
    EXPECT_EQ(invite->channelId, "s-10002");
    EXPECT_EQ(invite->state, MessageStatus::unknown);
    EXPECT_EQ(bloc->inviteWatches(), 1);
    const QString token = invite->invitationToken;
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(requestsTo("/invite/v1/token").last().query.queryItemValue("channel"), QString()) << "no channel";

    const auto status = [&](const QString &sender, const QString &withToken, MessageStatus state) {
        InviteMessage copy = *invite;
        copy.senderUid = sender;
        copy.invitationToken = withToken;
        copy.state = state;
        Q_EMIT ImRepository::instance().streams().messageStatusChanged(Message(copy));
    };
    status("10001", token, MessageStatus::sending);
    status("10001", token + "x", MessageStatus::success);
    status("10003", token, MessageStatus::success);
    status("10001", token, MessageStatus::success);
    ASSERT_TRUE(waitFor([&] { return m_toasts.contains(QStringLiteral("success 邀请已发送")); }));
    EXPECT_EQ(m_toasts.count(QStringLiteral("success 邀请已发送")), 1);

    ASSERT_TRUE(waitFor([&] { return bloc->inviteWatches() == 0; }));
    status("10001", token, MessageStatus::success);
    EXPECT_TRUE(test_support::flushPosted());
    EXPECT_EQ(m_toasts.count(QStringLiteral("success 邀请已发送")), 1) << "a late success is silent";
}

TEST_F(MyAreasBlocTest, AnInvitationWithoutTokenOrSessionSendsNothingAndCloseEndsTheWatches)
{
    auto bloc = make();
    User nobody;
    nobody.uid = QStringLiteral("nobody");
    User known;
    known.uid = QStringLiteral("10002");
    bloc->add(MyAreasAreaInvite{known, QStringLiteral("no-such-area")});
    bloc->add(MyAreasAreaInvite{nobody, QStringLiteral("20001")});
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy() && requestsTo("/invite/v1/token").size() == 2; }));
    EXPECT_TRUE(m_sent.isEmpty());
    EXPECT_EQ(bloc->inviteWatches(), 0);

    timing::ScopedTimeScale scale{1.0};
    for (int i = 0; i < 3; ++i) {
        bloc->add(MyAreasAreaInvite{known, QStringLiteral("20001")});
    }
    ASSERT_TRUE(waitFor([&] { return m_sent.size() == 3; }));
    EXPECT_EQ(bloc->inviteWatches(), 3);
    bloc->close();
    EXPECT_EQ(bloc->inviteWatches(), 0);
}

} // namespace
