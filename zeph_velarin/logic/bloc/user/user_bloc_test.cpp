#include "logic/bloc/user/user_bloc.h"

#include "data/data/account/image_upload_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "fake_service/routes_user_settings.h"
#include "service/app_setting/app_setting_service.h"
#include "service/account/auth_data_provider.h"

#include <QDateTime>
#include <QTimer>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

const QString kSelfDetail = QStringLiteral("/client/v1/person/v1/selfDetail");
const QString kSave = QStringLiteral("/person/v1/playingState/save");

// The window list of a machine where the test decides what runs.
class ListedPrograms final : public platform::RunningPrograms {
public:
    explicit ListedPrograms(QList<platform::RunningProgram> *programs)
        : m_programs(programs)
    {
    }
    QList<platform::RunningProgram> list() override { return *m_programs; }

private:
    QList<platform::RunningProgram> *m_programs;
};

class UserBlocTest : public ProviderTest {
protected:
    UserBlocTest() : ProviderTest(ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01}) {}

    void SetUp() override
    {
        ProviderTest::SetUp();
        PlayStateDataProvider::instance().setRunningProgramsForTest(std::make_unique<ListedPrograms>(&m_programs));
        PlayStateDataProvider::instance().setWhiteList({});
        m_service.route(QStringLiteral("POST"), kSave, [](const RecordedRequest &) { return envelope(true); });
    }
    void TearDown() override
    {
        m_bloc.reset();
        PlayStateDataProvider::instance().setRunningProgramsForTest(nullptr);
        PlayStateDataProvider::instance().setWhiteList({});
        ProviderTest::TearDown();
    }
    UserBloc &bloc()
    {
        if (!m_bloc) {
            UserBloc::Parts parts;
            parts.identity = &AuthDataProvider::instance();
            parts.users = &UserDataProvider::instance();
            parts.repository = &ImRepository::instance();
            parts.settings = &m_settings;
            parts.games = &PlayStateDataProvider::instance();
            parts.uploads = &ImageUploadProvider::instance();
            parts.avatarFromNet = [this](QString address) -> QCoro::Task<bool> {
                m_avatarsFromNet.append(address);
                co_return true;
            };
            m_bloc = std::make_unique<UserBloc>(std::move(parts));
        }
        return *m_bloc;
    }
    json_qt::Json &self() { return m_service.data()["users"]["10001"]; }
    void fetch()
    {
        const qint64 before = bloc().state().timeStamp;
        bloc().add(UserFetchInfo{});
        ASSERT_TRUE(waitFor([&] { return bloc().state().timeStamp != before && !bloc().isBusy(); }));
    }
    void settle() { ASSERT_TRUE(waitFor([&] { return !bloc().isBusy(); })); }
    void tick()
    {
        bloc().add(UserInfoGetWindowTitleAndExe{});
        settle();
    }
    [[nodiscard]] QStringList savedNames() const
    {
        QStringList names;
        for (const auto &request : requestsTo(kSave)) {
            names.append(QString::fromStdString(request.json().value("playingState", std::string("<none>"))));
        }
        return names;
    }

    SettingsProvider m_settings;
    QList<platform::RunningProgram> m_programs;
    QStringList m_avatarsFromNet;
    std::unique_ptr<UserBloc> m_bloc;
};

TEST_F(UserBlocTest, AFetchFillsTheStateTheCacheAndTheMembershipRefresh)
{
    EXPECT_TRUE(bloc().state().stealth) << "offline until the first fetch";
    self()["personRole"] = "VIP";
    self()["personVIPEndTime"] = QDateTime::currentMSecsSinceEpoch() + 90LL * 60 * 1000;
    self()["stealth"] = false;
    self()["ipAddress"] = "上海";
    self()["wxUnionId"] = "wx-1";
    fetch();
    const UserState &state = bloc().state();
    EXPECT_EQ(state.name, QStringLiteral("测试用户"));
    EXPECT_EQ(state.phone, QStringLiteral("13800000001"));
    EXPECT_EQ(state.uid, QStringLiteral("10001"));
    EXPECT_EQ(state.ipAddress, QStringLiteral("上海"));
    EXPECT_TRUE(state.isBindingWx());
    EXPECT_FALSE(state.stealth);
    EXPECT_TRUE(state.passwordSet);
    EXPECT_TRUE(state.isVip());
    const auto cached = UserDataProvider::instance().getUserSync(UserId::fromUid(QStringLiteral("10001")));
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->online.value_or(false));
    EXPECT_EQ(cached->role, UserRoles::vip);

    // A failed fetch keeps the last good profile, with a new stamp.
    m_service.route(QStringLiteral("GET"), kSelfDetail, [](const RecordedRequest &) { return envelope(nullptr, false, "失败"); });
    fetch();
    EXPECT_EQ(bloc().state().name, QStringLiteral("测试用户"));
    EXPECT_TRUE(bloc().state().isVip());
}

TEST_F(UserBlocTest, TheMembershipRefreshWaitsForTheEndAtMostADay)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    struct Case {
        const char *name;
        qint64 end;
        std::optional<std::chrono::milliseconds> low;
        std::optional<std::chrono::milliseconds> high;
    };
    const Case cases[] = {
        {"ninety minutes", now + 90LL * 60 * 1000, 89min, 90min},
        {"three days", now + 3LL * 86'400'000, UserBloc::kMaxMembershipWait, UserBloc::kMaxMembershipWait},
        {"none", 0, std::nullopt, std::nullopt},
        {"ended", now - 1000, std::nullopt, std::nullopt},
    };
    self()["personRole"] = "VIP";
    for (const Case &c : cases) {
        self()["personVIPEndTime"] = c.end;
        fetch();
        const auto delay = bloc().membershipRefreshDelay();
        ASSERT_EQ(delay.has_value(), c.low.has_value()) << c.name;
        if (delay) {
            EXPECT_GE(*delay, *c.low) << c.name;
            EXPECT_LE(*delay, *c.high) << c.name;
        }
    }
}

TEST_F(UserBlocTest, ADayLongRefreshFetchesAgainAndArmsTheNextOne)
{
    timing::ScopedTimeScale fast(0.000001); // a day in under 0.1 s
    self()["personRole"] = "VIP";
    self()["personVIPEndTime"] = QDateTime::currentMSecsSinceEpoch() + 3LL * 86'400'000;
    fetch();
    const int fetches = count(kSelfDetail);
    ASSERT_TRUE(waitFor([&] { return count(kSelfDetail) > fetches && !bloc().isBusy(); }));
    EXPECT_EQ(bloc().membershipRefreshDelay(), UserBloc::kMaxMembershipWait);
}

TEST_F(UserBlocTest, MembershipEndsOnTheClockBeforeAnyFetch)
{
    timing::ScopedTimeScale slow(20.0); // the refresh comes long after the end passes
    self()["personRole"] = "VIP";
    self()["personVIPEndTime"] = QDateTime::currentMSecsSinceEpoch() + 150;
    fetch();
    ASSERT_TRUE(bloc().state().isVip());
    const int fetches = count(kSelfDetail);
    ASSERT_TRUE(waitFor([&] { return !bloc().state().isVip(); }));
    EXPECT_EQ(count(kSelfDetail), fetches);
    UserState state;
    state.userRole = UserRoles::vip;
    state.vipEndTime = 1000;
    EXPECT_TRUE(state.isVipAt(999));
    EXPECT_FALSE(state.isVipAt(1000));
    state.userRole = UserRoles::normal;
    EXPECT_FALSE(state.isVipAt(0));
}

TEST_F(UserBlocTest, AVanishedGameIsClearedAndAnAutomaticOneIsChosenOnTheNextTick)
{
    setSwitches({{QStringLiteral("ZEPH_DEV_GAME_TRACK_INTERVAL"), QStringLiteral("100000")}});
    GameWhiteListItem a;
    a.id = QStringLiteral("1");
    a.cnName = QStringLiteral("游戏甲");
    a.exesLow = {QStringLiteral("a.exe")};
    a.isAutoMatch = true;
    GameWhiteListItem b = a;
    b.id = QStringLiteral("2");
    b.cnName = QStringLiteral("游戏乙");
    b.exesLow = {QStringLiteral("b.exe")};
    PlayStateDataProvider::instance().setWhiteList({a, b});
    bloc().add(UserInfoInitial{});
    settle();
    ASSERT_TRUE(bloc().detectionPeriod().has_value());

    m_programs = {{QStringLiteral("a.exe"), QStringLiteral("A"), true}};
    tick();
    ASSERT_TRUE(waitFor([&] { return bloc().state().tagSelectItemCname == QStringLiteral("游戏甲"); }));
    EXPECT_EQ(bloc().state().tagSelectItemId, QStringLiteral("1"));
    EXPECT_GT(bloc().state().tagSelectItemTime, 0);

    // Game A ends and B starts: this tick clears A only; the next one picks B.
    m_programs = {{QStringLiteral("b.exe"), QStringLiteral("B"), true}};
    const int saves = static_cast<int>(requestsTo(kSave).size());
    tick();
    EXPECT_TRUE(bloc().state().tagSelectItemCname.isEmpty());
    EXPECT_EQ(savedNames().mid(saves), QStringList{QString()});
    tick();
    ASSERT_TRUE(waitFor([&] { return bloc().state().tagSelectItemCname == QStringLiteral("游戏乙"); }));

    // A window that matches nothing is listed by its title and chosen by nobody.
    m_programs.append({QStringLiteral("notes.exe"), QStringLiteral("记事本"), true});
    tick();
    EXPECT_EQ(bloc().state().tagSelectItems.size(), 2);
    EXPECT_EQ(bloc().state().tagSelectItemCname, QStringLiteral("游戏乙"));
}

TEST_F(UserBlocTest, DetectionOffLeavesTheGameListsAlone)
{
    setSwitches({{QStringLiteral("ZEPH_DEV_GAME_TRACK_INTERVAL"), QStringLiteral("0")}});
    m_programs = {{QStringLiteral("a.exe"), QStringLiteral("A"), true}};
    bloc().add(UserInfoInitial{});
    settle();
    tick();
    EXPECT_FALSE(bloc().detectionPeriod().has_value());
    EXPECT_TRUE(bloc().state().tagSelectItems.isEmpty());
}

TEST_F(UserBlocTest, CloseLeavesNoTimerAndNoSubscription)
{
    setSwitches({{QStringLiteral("ZEPH_DEV_GAME_TRACK_INTERVAL"), QStringLiteral("30")}});
    self()["personRole"] = "VIP";
    self()["personVIPEndTime"] = QDateTime::currentMSecsSinceEpoch() + 86'400'000LL;
    bloc().add(UserInfoInitial{});
    ASSERT_TRUE(waitFor([&] { return bloc().membershipRefreshDelay().has_value() && !bloc().isBusy(); }));
    EXPECT_EQ(bloc().detectionPeriod(), std::chrono::milliseconds(30s));
    bloc().close();
    EXPECT_FALSE(bloc().membershipRefreshDelay().has_value());
    EXPECT_FALSE(bloc().detectionPeriod().has_value());
    EXPECT_TRUE(bloc().findChildren<QTimer *>().isEmpty());
    // A push after the close changes nothing.
    auto dialog = bloc().holdWxBinding();
    SocketWxBindingResult push;
    push.person = QStringLiteral("10001");
    push.bindingStatus = true;
    const int fetches = count(kSelfDetail);
    emit ImRepository::instance().streams().accountEvent(std::make_shared<SocketWxBindingResult>(push));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(count(kSelfDetail), fetches);
}

TEST_F(UserBlocTest, AWeChatPushActsOnlyForTheSignedInUserWithTheBindingDialogOpen)
{
    struct Case {
        const char *name;
        bool status;
        const char *person;
        bool dialogOpen;
        bool acts;
    };
    const Case cases[] = {
        {"not bound", false, "10001", true, false},
        {"another user", true, "10002", true, false},
        {"no dialog of this client", true, "10001", false, false},
        {"bound here", true, "10001", true, true},
    };
    self()["defaultName"] = true;
    self()["defaultAvatar"] = true;
    bloc().add(UserInfoInitial{});
    settle();
    for (const Case &c : cases) {
        std::shared_ptr<void> dialog = c.dialogOpen ? bloc().holdWxBinding() : nullptr;
        SocketWxBindingResult push;
        push.person = QString::fromLatin1(c.person);
        push.bindingStatus = c.status;
        push.name = QStringLiteral("微信昵称");
        push.avatar = QStringLiteral("https://wx.invalid/head.png");
        const int names = static_cast<int>(requestsTo(QStringLiteral("/person/v1/name")).size());
        const int fetches = count(kSelfDetail);
        emit ImRepository::instance().streams().accountEvent(std::make_shared<SocketWxBindingResult>(push));
        if (c.acts) {
            // The direct detail read, then the fetch that shows the binding.
            ASSERT_TRUE(waitFor([&] { return count(kSelfDetail) >= fetches + 2 && !bloc().isBusy(); })) << c.name;
            EXPECT_EQ(requestsTo(QStringLiteral("/person/v1/name")).size(), names + 1) << c.name;
            EXPECT_EQ(m_avatarsFromNet, QStringList{push.avatar}) << c.name;
        } else {
            ASSERT_TRUE(test_support::flushPosted());
            settle();
            EXPECT_EQ(count(kSelfDetail), fetches) << c.name;
            EXPECT_EQ(requestsTo(QStringLiteral("/person/v1/name")).size(), names) << c.name;
            EXPECT_TRUE(m_avatarsFromNet.isEmpty()) << c.name;
        }
    }
}

TEST_F(UserBlocTest, AProfileChangeShowsTheServicesMessageAndARefusedOneKeepsTheState)
{
    fetch();
    m_service.route(QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/name"),
                    [](const RecordedRequest &) { return envelope(false, false, QStringLiteral("名字不合规")); });
    const UserState before = bloc().state();
    bloc().add(UserInfoUpdateRequest{UpdateInfoType::name, QStringLiteral("坏名字"), std::nullopt});
    ASSERT_TRUE(waitFor([&] { return m_toasts.contains(QStringLiteral("error 名字不合规")); })) << m_toasts.join(u'|').toStdString();
    settle();
    EXPECT_EQ(bloc().state(), before);

    // Saving the same introduction still changes the state, then the service's text comes back.
    m_service.route(QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/introduction"),
                    [](const RecordedRequest &) { return envelope(nullptr, true, QStringLiteral("修改成功")); });
    QStringList introductions;
    QObject::connect(&bloc(), &bloc::BlocBase::stateChanged, &m_context,
                     [&] { introductions.append(bloc().state().introduction); });
    bloc().add(UserInfoUpdateRequest{UpdateInfoType::introduction, before.introduction, std::nullopt});
    ASSERT_TRUE(waitFor([&] { return introductions.size() >= 2 && !bloc().isBusy(); })) << introductions.join(u'|').toStdString();
    EXPECT_EQ(introductions.first(), before.introduction + QLatin1Char(' '));
    EXPECT_EQ(introductions.last(), before.introduction);
    EXPECT_TRUE(m_toasts.contains(QStringLiteral("success 修改成功")));
}

TEST_F(UserBlocTest, ACustomGameStoredUnderAnotherNameIsListedButNotSelected)
{
    m_service.route(QStringLiteral("POST"), QStringLiteral("/person/v1/playingState/saveSelector"),
                    [](const RecordedRequest &) { return envelope(json_qt::Json::object()); });
    m_service.route(QStringLiteral("GET"), QStringLiteral("/person/v1/playingState/getSelectors"), [](const RecordedRequest &) {
        return envelope(json_qt::Json::array({{{"playingState", "我的游戏"}, {"id", 7}}}));
    });
    bloc().add(UserInfoAddCustomGame{QStringLiteral("我的游戏 ")});
    settle();
    EXPECT_EQ(bloc().state().customTagSelectItems.size(), 1);
    EXPECT_TRUE(bloc().state().tagSelectItemCname.isEmpty());

    bloc().add(UserInfoAddCustomGame{QStringLiteral("我的游戏")});
    ASSERT_TRUE(waitFor([&] { return bloc().state().tagSelectItemCname == QStringLiteral("我的游戏") && !bloc().isBusy(); }));
    EXPECT_TRUE(bloc().state().tagSelectItemIsCustom);
    EXPECT_EQ(bloc().state().customTagSelectItems.size(), 1);
    const auto saved = requestsTo(kSave).last().json();
    EXPECT_EQ(saved.value("selectorId", json_qt::Json()), json_qt::Json(7));
    EXPECT_TRUE(saved.value("gameId", json_qt::Json()).is_null());
}

} // namespace

namespace {

// Over the test service's own routes: the white list named by the app settings, the playing
// state and custom games kept per user, the pid.
TEST_F(UserBlocTest, OverTheTestServicesRoutesGamesAndTheProfileAreKeptPerUser)
{
    fake_service::installUserSettingsRoutes(m_service);
    AppSettingService::instance().resetForTest();
    test_support::runTask(AppSettingService::instance().getSetting());
    ASSERT_TRUE(AppSettingService::instance().gameJson().endsWith(QStringLiteral("/__fake/games/white_list.json")));
    setSwitches({{QStringLiteral("ZEPH_DEV_GAME_TRACK_INTERVAL"), QStringLiteral("100000")}});
    m_programs = {{QStringLiteral("heroduel.exe"), QStringLiteral("Hero Duel"), true}};
    bloc().add(UserInfoInitial{});
    ASSERT_TRUE(waitFor([&] { return bloc().state().tagSelectItemCname == QStringLiteral("英雄对决") && !bloc().isBusy(); }));
    EXPECT_EQ(m_service.data()["playingStates"]["10001"]["gameId"], 9001);

    bloc().add(UserInfoAddCustomGame{QStringLiteral("自定义游戏")});
    ASSERT_TRUE(waitFor([&] { return bloc().state().tagSelectItemCname == QStringLiteral("自定义游戏") && !bloc().isBusy(); }));
    const QString id = bloc().state().tagSelectItemId;
    EXPECT_EQ(m_service.data()["playingStates"]["10001"]["selectorId"], id.toLongLong());
    EXPECT_TRUE(m_service.data()["selectors"].value("10002", json_qt::Json::array()).empty());

    bloc().add(UserInfoDeleteCustomGame{id});
    ASSERT_TRUE(waitFor([&] { return bloc().state().customTagSelectItems.isEmpty() && bloc().state().tagSelectItemCname.isEmpty() && !bloc().isBusy(); }));

    bloc().add(UserInfoUpdateRequest{UpdateInfoType::pid, QStringLiteral("star-1"), std::nullopt});
    ASSERT_TRUE(waitFor([&] { return bloc().state().pid == QStringLiteral("star-1") && !bloc().isBusy(); }));
    self()["personRole"] = "VIP";
    self()["personVIPEndTime"] = QDateTime::currentMSecsSinceEpoch() + 3'600'000;
    fetch();
    EXPECT_TRUE(bloc().state().isVip());
    AppSettingService::instance().resetForTest();
}

} // namespace

namespace {

// A clearing whose answer comes after a later choice's answer does not undo the choice.
TEST_F(UserBlocTest, TheNewestSelectionWinsWhicheverAnswerComesLast)
{
    m_service.route(QStringLiteral("POST"), kSave, [](const RecordedRequest &r) {
        Reply reply = envelope(true);
        // The clearing is answered late.
        if (r.json().value("playingState", std::string()).empty()) {
            reply.delayMs = 300;
        }
        return reply;
    });
    bloc().add(UserInfoDeleteSelectedGame{});
    bloc().add(UserInfoSetWindowTitleAndExe{GameItem{QStringLiteral("游戏甲"), QStringLiteral("a.exe"), QStringLiteral("1"), false, {}, true}});
    settle();
    EXPECT_EQ(bloc().state().tagSelectItemCname, QStringLiteral("游戏甲"));
    EXPECT_EQ(savedNames(), (QStringList{QString(), QStringLiteral("游戏甲")}));
}

} // namespace
