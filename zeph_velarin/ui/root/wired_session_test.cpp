// The root view over the real sign-in holders and the login window, against the test service.

#include "etc/version/version_service.h"
#include "logic/bloc/login/login_bloc_test_support.h"
#include "logic/bloc/nav/nav_service.h"
#include "ui/pages/login/login_pages.h"
#include "ui/root/app.h"
#include "ui/routes/app_router.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/routes/bloc_session_source.h"
#include "ui/routes/customer_route_observer.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/screens/main_window/main_window_content.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/pages/home/create_or_enter.h"

#include <QApplication>
#include <QTest>

namespace zeph {
namespace {

using namespace std::chrono_literals;
using test_support::waitFor;

class WiredSessionTest : public login_test::LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        // The sign-in world's switches plus a fixed client version for the version gate.
        env_service::EnvMap env;
        env.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
        env.set(QStringLiteral("ZEPH_DEV_DEBUG_TOAST"), QStringLiteral("true"));
        env.set(QStringLiteral("ZEPH_DEV_FAKE_VERSION"), QStringLiteral("1.1.7"));
        env.set(QStringLiteral("ZEPH_DEV_FAKE_COMMIT_ID"), QStringLiteral("abcdef12"));
        env_service::EnvTable::instance().resetForTest(env, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        VersionService::resetForTest(QStringLiteral("1.1.7"), QStringLiteral("/nonexistent/commit"));
        VersionService::ensureSync();
        CustomerRouteObserver::instance().resetForTest();
        NavService::instance().resetForTest();
        NavService::instance().installHooks();
        AppShellHooks hooks;
        hooks.makeSession = [this] {
            Login2Bloc::Services services;
            services.rtc = &m_rtc;
            services.screenShare = &m_share;
            services.hooks.onStep = [this](const QString &step) { m_steps.append(step); };
            services.sealFolder = sealFolder();
            auto made = std::make_unique<BlocSessionSource>(SessionContext::application(), std::move(services), AuthBloc::Services{});
            source = made.get();
            return made;
        };
        hooks.loginPages = [this]() -> QWidget * {
            return source ? new LoginPages(LoginScope{source->auth(), source->login(), nullptr, QString(),
                                                           installApplicationViewSources(SessionContext::application()).users,
                                                           installApplicationViewSources(SessionContext::application()).images}) : nullptr;
        };
        hooks.mainContent = [](const QString &initArea) {
            return buildMainWindowContent(SessionContext::application(), MainHolderSlots(), MainWindowPages(),
                                          installApplicationViewSources(SessionContext::application()), initArea);
        };
        hooks.applyForm = [](WindowForm) {};
        hooks.forceClose = [] {};
        AppShellHooks::install(std::move(hooks));
    }

    void TearDown() override
    {
        app.reset();
        window.reset();
        AppShellHooks::install({});
        NavService::instance().resetForTest();
        VersionService::resetForTest({}, {});
        LoginTest::TearDown();
    }

    void start()
    {
        app.reset();
        window = std::make_unique<QWidget>();
        window->resize(630, 380);
        app.reset(new App(window.get()));
    }

    bool lands(const QString &location, std::chrono::milliseconds within = 10s)
    {
        return waitFor([&] { return app->router() != nullptr && app->router()->location() == location; }, within);
    }

    [[nodiscard]] QString where() const { return app->router() != nullptr ? app->router()->location() : QStringLiteral("(none)"); }

    // Not faster: the sign-in requests' own time limits scale too and must outlast a loaded machine.
    timing::ScopedTimeScale fast{0.2};
    QPointer<BlocSessionSource> source;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<App> app;
};

TEST_F(WiredSessionTest, SignInReachesTheMainWindowSignOutReturnsAndTheNextStartSignsInByItself)
{
    start();
    ASSERT_TRUE(lands("/login")) << where().toStdString(); // nothing saved yet
    EXPECT_FALSE(source->autoLogin());

    source->auth().add(AuthLoginWithPassword{QStringLiteral("13800000001"), QStringLiteral("Test1234")});
    ASSERT_TRUE(waitFor([&] { return app->router()->location().startsWith("/?initArea="); }, 10s)) << where().toStdString();
    EXPECT_EQ(source->uid(), "10001");
    EXPECT_NE(app->router()->currentPage()->findChild<MainWindowPageView *>(), nullptr) << "the whole main window content";
    EXPECT_FALSE(record().isEmpty()) << "the sign-in is kept for the next start";

    // A new start restores the kept sign-in and goes straight to the main window.
    const QString mainLocation = app->router()->location();
    start();
    EXPECT_TRUE(source->autoLogin());
    ASSERT_TRUE(lands(mainLocation)) << where().toStdString() << "\n" << source->auth().state().toString().toStdString() << "\n" << source->login().state().toString().toStdString() << "\n" << everythingWritten().toStdString();

    source->login().add(LoginExit{true});
    ASSERT_TRUE(lands("/login")) << where().toStdString();
    EXPECT_TRUE(record().isEmpty()) << "signing out forgets the kept sign-in";

    start();
    ASSERT_TRUE(lands("/login")) << where().toStdString();
    EXPECT_FALSE(source->autoLogin());
}

TEST_F(WiredSessionTest, BothKindsOfSignInOpenTheAreaVisitedLast)
{
    const QList<AuthEvent> signIns = {
        AuthLoginWithPassword{QStringLiteral("13800000001"), QStringLiteral("Test1234")},
        AuthLoginWithSmsCode{QStringLiteral("13800000001"), QStringLiteral("123456")},
    };
    for (const AuthEvent &signIn : signIns) {
        start();
        ASSERT_TRUE(lands("/login")) << where().toStdString();
        source->auth().add(signIn);
        ASSERT_TRUE(lands("/?initArea=20001")) << where().toStdString();
        source->login().add(LoginExit{true});
        ASSERT_TRUE(lands("/login")) << where().toStdString();
    }
}

TEST_F(WiredSessionTest, AWrongPasswordStaysOnTheLoginWindow)
{
    start();
    ASSERT_TRUE(lands("/login"));
    source->auth().add(AuthLoginWithPassword{QStringLiteral("13800000001"), QStringLiteral("wrong-one")});
    ASSERT_TRUE(waitFor([&] { return source->auth().state().isPasswordError || !source->auth().state().passwordError.isEmpty(); }, 5s));
    EXPECT_FALSE(source->loginSuccess());
    EXPECT_EQ(app->router()->location(), "/login");
}

} // namespace
} // namespace zeph

namespace zeph {
namespace {

// The navigation bar's create button opens the create-or-join choice over the main window.
TEST_F(WiredSessionTest, TheCreateButtonOpensTheCreateOrJoinChoice)
{
    start();
    ASSERT_TRUE(lands("/login"));
    source->auth().add(AuthLoginWithPassword{QStringLiteral("13800000001"), QStringLiteral("Test1234")});
    ASSERT_TRUE(waitFor([&] { return app->router()->location().startsWith("/?initArea="); }, 10s));
    window->resize(1080, 720);
    window->show();
    QWidget *create = nullptr;
    ASSERT_TRUE(waitFor([&] {
        create = window->findChild<QWidget *>(QStringLiteral("navIcon-创建/加入域"));
        return create != nullptr && create->isVisible();
    }, 10s));
    QTest::mouseClick(create, Qt::LeftButton, {}, create->rect().center());
    EXPECT_TRUE(waitFor([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->findChild<CreateOrEnter *>() != nullptr) {
                return true;
            }
        }
        return false;
    }, 5s));
}

} // namespace
} // namespace zeph
