#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"

#include "service/account/auth_data_provider.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "data/sdk/repository/im_mock.h"
#include "data/socket/st_area_payloads.h"
#include "env_service/env_table.h"
#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "json_qt/json_qt.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "tracking_service/tracking_event_service.h"
#include "uikit/dialogs/dialog_services.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace zeph;
using fake_service::Json;
using namespace std::chrono_literals;

class RecordingPresenter final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { shown.append(request.message); }
    QStringList shown;
};

/// A signed-in user against the test service, the in-memory messaging front end for pushed
/// events, the usage events sent to the test service, and shortened timers.
class NavBlocTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        m_service.route("POST", "/event/push", [](const fake_service::RecordedRequest &) {
            return fake_service::Reply::json({{"ok", true}});
        });
        const QString base = m_service.httpUrl().toString(QUrl::StripTrailingSlash);
        http_api::ApiBase::setApiBaseUrl(base);
        env_service::EnvMap switches;
        switches.set("ZEPH_DEV_ENABLED_MOCK_IM", "true");
        switches.set("ZEPH_DEV_ENABLED_LOCAL", "true");
        switches.set("ZEPH_DEV_TRACKING_HTTP_BASE", base);
        env_service::EnvTable::instance().resetForTest(switches, m_dir.filePath("no-such-exe"));
        env_service::EnvTable::instance().ensureSync();
        AuthDataProvider::instance().setup("10001", "sig-10001");
        TrackingDataProvider::instance().resetForTest();
        NavService::instance().resetForTest();
        ToastService::resetForTest();
        ToastService::setAppStarted(true);
        ToastService::setPresenter(&m_toasts);
        NavService::instance().installHooks();
    }
    void TearDown() override
    {
        ToastService::resetForTest();
        NavService::instance().resetForTest();
        TrackingDataProvider::instance().resetForTest();
        tracking_service::TrackingEventService::configure({}, {});
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }

    /// A started holder, as the main window's scope makes it.
    std::unique_ptr<NavBloc> startedNav(NavBloc::Dependencies dependencies = {})
    {
        auto nav = std::make_unique<NavBloc>(SessionContext::application(), nullptr, std::move(dependencies));
        nav->add(NavInitial{});
        return nav;
    }
    static void push(std::shared_ptr<const SocketPackageObject> payload) { Q_EMIT mock::IM::instance().areaEvent(payload); }
    static void connection(bool up) { Q_EMIT mock::IM::instance().networkStateChanged(NetworkChangedEvent{up}); }

    /// The "AREA_ACTIVE" events received so far, as (area, optType).
    QStringList areaActivity() const
    {
        QStringList found;
        for (const auto &request : m_service.requests()) {
            if (request.path != "/event/push") {
                continue;
            }
            const Json body = request.json();
            if (body.value("event", "") != "AREA_ACTIVE") {
                continue;
            }
            const auto data = json_qt::parse(QString::fromStdString(body["data"].get<std::string>()));
            found << QString::fromStdString((*data)["area"].get<std::string>() + " " + (*data)["optType"].get<std::string>());
        }
        return found;
    }
    int enterRequests() const
    {
        int n = 0;
        for (const auto &request : m_service.requests()) {
            n += request.path == "/client/v1/area/v1/enter" ? 1 : 0;
        }
        return n;
    }

    timing::ScopedTimeScale m_scale{0.01};
    QTemporaryDir m_dir;
    fake_service::FakeService m_service;
    RecordingPresenter m_toasts;
};

const QString kArea = QStringLiteral("/area/detail?areaId=20001");
const QString kAreaSetting = QStringLiteral("/area/setting?areaId=20001");
const QString kChannelSetting = QStringLiteral("/area/channel/setting?areaId=20001&&channelId=c1");

TEST(NavRoutes, QueryReaderSkipsEmptyPairs)
{
    EXPECT_EQ(NavRoutes::areaIdOf(kChannelSetting), "20001");
    EXPECT_EQ(NavRoutes::channelIdOf(kChannelSetting), "c1");
    EXPECT_EQ(NavRoutes::channelIdOf(kArea), "");
    EXPECT_EQ(NavRoutes::areaIdOf("/discovery"), "");
    EXPECT_EQ(NavRoutes::areaIdOf("/area/detail?areaId="), "");
    EXPECT_EQ(NavRoutes::areaDetailOf("7"), "/area/detail?areaId=7");
    NavState state;
    state.route = kChannelSetting;
    EXPECT_TRUE(state.isArea() && state.isChannelSetting() && !state.isAreaDetail());
    EXPECT_EQ(state.nowAreaId(), "20001");
}

TEST_F(NavBlocTest, BackOverSeveralSettingsPagesReturnsToTheArea)
{
    auto nav = startedNav();
    nav->add(NavChanged{kArea});
    nav->add(NavChanged{"/setting/voice"});
    nav->add(NavChanged{"/setting/privacy"});
    EXPECT_EQ(nav->state().previousRoute, kArea);
    nav->add(NavBack{});
    EXPECT_EQ(nav->state().route, kArea);
    EXPECT_EQ(NavService::instance().routePath(), kArea);
    EXPECT_EQ(NavService::instance().nowAreaId(), "20001");
    EXPECT_TRUE(NavService::instance().isAreaDetail());
}

TEST_F(NavBlocTest, ChangingToTheShownRouteChangesNothing)
{
    auto nav = startedNav();
    nav->add(NavChanged{kArea});
    nav->add(NavChanged{"/chat"});
    int changes = 0;
    QObject::connect(nav.get(), &bloc::BlocBase::stateChanged, [&changes] { ++changes; });
    nav->add(NavChanged{"/chat"});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(nav->state().previousRoute, kArea) << "the previous route is not updated";
}

TEST_F(NavBlocTest, LockRefusesWithTheWarningAndANewShakeEachTime)
{
    qint64 now = 5'000;
    auto nav = startedNav({.recoverArea = {}, .trackAreaActive = {}, .nowMs = [&now] { return now; }});
    nav->add(NavChanged{kAreaSetting});
    nav->add(NavChangedWindow{true});
    nav->add(NavChangeLock{true});
    EXPECT_TRUE(nav->state().isLock);
    EXPECT_FALSE(nav->state().isVoiceFloatingWindow) << "locking clears the floating flag";

    nav->add(NavChanged{"/discovery"});
    EXPECT_EQ(nav->state().route, kAreaSetting);
    EXPECT_EQ(nav->state().lockResult, "注意！你尚未保存更改！");
    EXPECT_EQ(nav->state().shakeTime, 5'000);
    nav->add(NavBack{}); // refused as well, in the same millisecond
    EXPECT_EQ(nav->state().shakeTime, 5'001) << "two refusals, two shakes";

    nav->add(NavChangeLock{false});
    EXPECT_TRUE(nav->state().lockResult.isEmpty());
    nav->add(NavChangedWindow{true});
    nav->add(NavChanged{"/discovery"});
    EXPECT_EQ(nav->state().route, "/discovery");
    EXPECT_EQ(nav->state().shakeTime, 0);
    EXPECT_FALSE(nav->state().isVoiceFloatingWindow) << "navigating clears the floating flag";
    EXPECT_EQ(ToastService::rightInset(), 146) << "the toast presenter knows the discovery page is shown";
}

TEST_F(NavBlocTest, FloatingFlagIsMirroredForServicesToastsAndDialogs)
{
    auto nav = startedNav();
    QSignalSpy switches(&NavService::instance(), &NavService::windowSwitched);
    nav->add(NavChangedWindow{true});
    EXPECT_TRUE(NavService::instance().isVoiceFloatingWindow());
    EXPECT_TRUE(ui::DialogServices::instance().isVoiceFloatingWindow());
    EXPECT_TRUE(ToastService::disabled());
    nav->add(NavChangedWindow{true});
    EXPECT_EQ(switches.size(), 1);

    // A new window's start resets the mirror.
    auto next = startedNav();
    EXPECT_FALSE(NavService::instance().isVoiceFloatingWindow());
    EXPECT_TRUE(NavService::instance().routePath().isEmpty());
}

struct PushCase {
    const char *name;
    QString route;
    bool locked;
    std::shared_ptr<const SocketPackageObject> payload;
    QString expectedRoute;
    QStringList expectedToasts;
};

std::shared_ptr<const SocketPackageObject> channelDeleted(const QString &area, const QString &channel)
{
    auto payload = std::make_shared<StAreaChannelDeleted>();
    payload->area = area;
    payload->channel = channel;
    return payload;
}
std::shared_ptr<const SocketPackageObject> kickedOut(const QString &area)
{
    auto payload = std::make_shared<StAreaPersonKickOut>();
    payload->area = area;
    return payload;
}
std::shared_ptr<const SocketPackageObject> areaDeleted(const QString &area)
{
    auto payload = std::make_shared<StAreaDeleted>();
    payload->area = area;
    return payload;
}

TEST_F(NavBlocTest, PushedAreaEventsMoveTheRouteWithTheirToasts)
{
    const PushCase cases[] = {
        {"deleted channel leaves its settings", kChannelSetting, false, channelDeleted("20001", "c1"), kArea, {"频道已被删除"}},
        {"deleted channel leaves its locked settings", kChannelSetting, true, channelDeleted("20001", "c1"), kArea, {"频道已被删除"}},
        {"another deleted channel is ignored", kChannelSetting, false, channelDeleted("20001", "c2"), kChannelSetting, {}},
        {"a deleted channel does not move the area page", kArea, false, channelDeleted("20001", "c1"), kArea, {}},
        {"kick-out leaves the area", kArea, false, kickedOut("20001"), "/discovery", {"你已被限制访问该域"}},
        {"kick-out leaves locked area settings", kAreaSetting, true, kickedOut("20001"), "/discovery", {"你已被限制访问该域"}},
        {"kick-out from another area is ignored", kArea, false, kickedOut("20002"), kArea, {}},
        {"deleted area leaves without a toast", kAreaSetting, false, areaDeleted("20001"), "/discovery", {}},
        {"deleted area elsewhere is ignored", "/chat", false, areaDeleted("20001"), "/chat", {}},
        {"other payloads are ignored", kArea, false, std::make_shared<StAreaPrivilegeChanged>(), kArea, {}},
    };
    for (const auto &c : cases) {
        m_toasts.shown.clear();
        auto nav = startedNav();
        nav->add(NavChanged{kArea});
        nav->add(NavChanged{c.route});
        nav->add(NavChangeLock{c.locked});
        push(c.payload);
        EXPECT_EQ(nav->state().route, c.expectedRoute) << c.name;
        EXPECT_EQ(m_toasts.shown, c.expectedToasts) << c.name;
        if (c.expectedRoute != c.route) {
            EXPECT_FALSE(nav->state().isLock) << c.name << ": forced moves lift the lock";
        }
        nav->close();
    }
}

TEST_F(NavBlocTest, ClosedHolderNoLongerFollowsPushedEvents)
{
    auto nav = startedNav();
    nav->add(NavChanged{kArea});
    nav->close();
    push(kickedOut("20001"));
    EXPECT_EQ(nav->state().route, kArea);
    EXPECT_TRUE(m_toasts.shown.isEmpty());
}

TEST_F(NavBlocTest, ReconnectionRecoversTheShownAreaOrLeavesIt)
{
    auto nav = startedNav();
    nav->add(NavChanged{kArea});
    connection(false);
    connection(true);
    ASSERT_TRUE(test_support::waitFor([&] { return enterRequests() == 1 && !nav->isBusy(); }, 2s));
    EXPECT_EQ(nav->state().route, kArea) << "the server let the user back in";

    nav->add(NavChanged{"/area/detail?areaId=99999"});
    connection(true);
    ASSERT_TRUE(test_support::waitFor([&] { return nav->state().route == "/discovery"; }, 2s))
        << "an area the server refuses is left";
    EXPECT_FALSE(nav->recoveryPending());
}

TEST_F(NavBlocTest, ReconnectionAwayFromAnAreaRecoversItOnTheWayBack)
{
    struct Case {
        const char *name;
        QString area;
        QString expectedRoute;
    };
    const Case cases[] = {
        {"accepted", "20001", "/area/detail?areaId=20001"},
        {"refused", "99999", "/discovery"},
    };
    for (const auto &c : cases) {
        auto nav = startedNav();
        nav->add(NavChanged{"/area/detail?areaId=" + c.area});
        nav->add(NavChanged{"/setting/voice"});
        connection(true);
        EXPECT_TRUE(nav->recoveryPending()) << c.name;
        EXPECT_EQ(enterRequests(), 0) << c.name;
        nav->add(NavBack{});
        ASSERT_TRUE(test_support::waitFor([&] { return nav->state().route != "/setting/voice"; }, 2s)) << c.name;
        EXPECT_EQ(nav->state().route, c.expectedRoute) << c.name;
        EXPECT_EQ(enterRequests(), 1) << c.name;
        EXPECT_FALSE(nav->recoveryPending()) << c.name;
        m_service.clearRequests();
        nav->close();
    }
}

TEST_F(NavBlocTest, AreaActivityIsSentWhenTheAreaChangesOnly)
{
    auto nav = startedNav();
    nav->add(NavChanged{kArea});
    ASSERT_TRUE(test_support::waitFor([&] { return areaActivity().size() == 1; }, 2s));
    EXPECT_EQ(areaActivity(), QStringList({"20001 ENTER"}));

    nav->add(NavChanged{kAreaSetting});
    nav->add(NavChanged{kChannelSetting});

    // Leaving the area reports behind anything the two routes of one area might have sent.
    nav->add(NavChanged{"/chat"});
    ASSERT_TRUE(test_support::waitFor([&] { return areaActivity().contains("20001 QUIT"); }, 2s));
    EXPECT_EQ(areaActivity(), QStringList({"20001 ENTER", "20001 QUIT"})) << "nothing between two routes of one area";
}

} // namespace
