#include "logic/bloc/version/ensure_webview_cubit.h"
#include "logic/bloc/version/shell_service_fixture.h"
#include "logic/bloc/version/version_bloc.h"

#include "bloc/observe.h"
#include "timing/durations.h"

namespace zeph {
namespace {

using test_support::waitFor;
using namespace std::chrono_literals;

class VersionBlocTest : public testing_shell::ShellServiceFixture {
protected:
    // Records every state the bloc publishes.
    void start(VersionBloc &bloc)
    {
        QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &bloc, [this, &bloc] { states.append(bloc.state()); });
        bloc.add(VersionInitialRequest{});
    }
    QList<VersionState> states;
};

TEST_F(VersionBlocTest, TheRepliesStrategyDecidesBetweenLatestAndOutdated)
{
    struct Case {
        json_qt::Json answer;
        VersionStatus status;
        QString url;
        bool gateOpen;
    };
    const QList<Case> cases = {
        {{{"note", "ok"}, {"strategy", 0}, {"file", ""}}, VersionStatus::latest, "", true},
        {{{"strategy", 1}, {"file", "https://update.example/p.zip"}, {"sha256", "ab"}}, VersionStatus::outdated, "https://update.example/p.zip", false},
        {{{"strategy", 2}}, VersionStatus::outdated, "", false},
    };
    for (const Case &c : cases) {
        VersionService::resetForTest(QStringLiteral("1.1.7"), QStringLiteral("/nonexistent/commit"));
        VersionService::ensureSync();
        scriptSoftware(c.answer);
        states.clear();
        VersionBloc bloc;
        start(bloc);
        ASSERT_TRUE(waitFor([&] { return bloc.state().status == c.status; })) << toString(bloc.state().status).toStdString();
        EXPECT_EQ(bloc.state().downloadUrl, c.url);
        EXPECT_EQ(VersionService::isPassed(), c.gateOpen);
        ASSERT_GE(states.size(), 3);
        EXPECT_EQ(states[0].status, VersionStatus::initial);
        EXPECT_EQ(states[1].status, VersionStatus::fetching);
        EXPECT_EQ(states[1].fetchCount, 1);
        bloc.close();
    }
    const auto request = service.lastRequest(QStringLiteral("/version/v1/software"));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->query.queryItemValue("version"), "1.1.7");
    EXPECT_EQ(request->query.queryItemValue("versionNumber"), "1001007");
    EXPECT_EQ(request->query.queryItemValue("commitId"), "abcdef12");
}

TEST_F(VersionBlocTest, FailuresShowOnceEachAndAreRetriedAfterThePause)
{
    timing::ScopedTimeScale fast(0.01);
    scriptSoftware({{"httpStatus", 500}});
    VersionBloc bloc;
    start(bloc);
    ASSERT_TRUE(waitFor([&] { return bloc.state().status == VersionStatus::error; }));
    EXPECT_EQ(bloc.state().errorHint, "500");
    // The second failure: fetching again with a higher count, then the error once more.
    ASSERT_TRUE(waitFor([&] { return bloc.state().fetchCount >= 2 && bloc.state().status == VersionStatus::error; }));
    // A reply whose strategy is not an integer counts as a failure too.
    scriptSoftware({{"strategy", "1"}});
    ASSERT_TRUE(waitFor([&] { return bloc.state().errorHint == QStringLiteral("数据出错"); }));
    scriptSoftware({{"strategy", 0}});
    ASSERT_TRUE(waitFor([&] { return bloc.state().status == VersionStatus::latest; }));
    int errors = 0;
    for (int i = 0; i < states.size(); ++i) {
        if (states[i].status == VersionStatus::error) {
            ++errors;
            ASSERT_LT(i + 1, states.size());
            EXPECT_EQ(states[i + 1].status, VersionStatus::fetching);
            EXPECT_EQ(states[i + 1].fetchCount, states[i].fetchCount + 1);
            EXPECT_TRUE(states[i + 1].errorHint.isEmpty());
        }
    }
    EXPECT_GE(errors, 3);
    EXPECT_EQ(softwareRequests(), bloc.state().fetchCount);
    EXPECT_TRUE(VersionService::isPassed());
}

TEST_F(VersionBlocTest, AnUnreachableServiceIsANetworkErrorAndReported)
{
    timing::ScopedTimeScale fast(0.01);
    service.route("GET", "/version/v1/software", [](const auto &) {
        fake_service::Reply reply;
        reply.drop = true;
        return reply;
    });
    VersionBloc bloc;
    start(bloc);
    ASSERT_TRUE(waitFor([&] { return bloc.state().status == VersionStatus::error; }));
    EXPECT_EQ(bloc.state().errorHint, QStringLiteral("网络出错"));
    EXPECT_FALSE(reports->failures.isEmpty());
    bloc.close();
}

TEST_F(VersionBlocTest, AHolderDestroyedDuringTheRetryPauseLeavesNothingWaitingAtExit)
{
    // At the real time scale the pause outlasts the test: one the holder does not own would
    // still hold the failed run at exit, which the leak check of this case reports.
    scriptSoftware({{"httpStatus", 500}});
    auto bloc = std::make_unique<VersionBloc>();
    start(*bloc);
    ASSERT_TRUE(waitFor([&] { return bloc->state().status == VersionStatus::error; }));
    bloc.reset();
    // The run resumes from the holder's deletion and ends without touching it (the sanitizer
    // build sees a touch).
    QCoreApplication::sendPostedEvents();
}

class VersionBlocDisabledTest : public VersionBlocTest {
protected:
    void addSwitches(env_service::EnvMap &environment) override
    {
        environment.set(QStringLiteral("ZEPH_DEV_AUTO_UPDATE_DISABLED"), QStringLiteral("true"));
    }
};

TEST_F(VersionBlocDisabledTest, AutoUpdateSwitchedOffSendsNothingAndOpensTheGate)
{
    VersionBloc bloc;
    start(bloc);
    ASSERT_TRUE(waitFor([&] { return bloc.state().status == VersionStatus::latest && !bloc.isBusy(); }));
    EXPECT_EQ(softwareRequests(), 0);
    EXPECT_TRUE(VersionService::isPassed());
    EXPECT_EQ(bloc.state().version, "1.1.7");
}

TEST_F(VersionBlocTest, AnEmptyCommitIsUnknownWithoutARequest)
{
    VersionService::resetForTest(QStringLiteral("1.1.7"), QStringLiteral("/nonexistent/commit"));
    env_service::EnvMap environment;
    environment.set(QStringLiteral("ZEPH_DEV_FAKE_VERSION"), QStringLiteral("1.1.7"));
    env_service::EnvTable::instance().resetForTest(environment, QCoreApplication::applicationFilePath());
    env_service::EnvTable::instance().ensureSync();
    try {
        VersionService::ensureSync();
    } catch (...) {
        // the missing commit asset leaves the commit id empty
    }
    VersionBloc bloc;
    start(bloc);
    ASSERT_TRUE(waitFor([&] { return states.size() >= 2 && !bloc.isBusy(); }));
    EXPECT_EQ(bloc.state().status, VersionStatus::unknown);
    EXPECT_EQ(softwareRequests(), 0);
}

TEST(EnsureWebviewCubit, IsInstalledAtOnceAndStopsCheckingWhenClosed)
{
    timing::ScopedTimeScale fast(0.01);
    EnsureWebviewCubit cubit;
    int changes = 0;
    QObject::connect(&cubit, &bloc::BlocBase::stateChanged, &cubit, [&] { ++changes; });
    cubit.init();
    EXPECT_EQ(cubit.state().state, WebviewState::installed);
    test_support::processEventsFor(50ms); // several checks would have run: time passing is what is tested
    EXPECT_EQ(changes, 1);
    test_support::runTask(cubit.runWebviewInstaller());
    EXPECT_EQ(cubit.state().state, WebviewState::installed);
    cubit.close();
}

} // namespace
} // namespace zeph
