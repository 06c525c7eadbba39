#include "ui/root/app.h"

#include "etc/version/version_service.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/bloc/updater/updater_bloc.h"
#include "logic/bloc/version/shell_service_fixture.h"
#include "logic/provider/main_blocs_provider.h"
#include "timing/durations.h"
#include "ui/routes/app_router.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/routes/customer_route_observer.h"
#include "ui/routes/router_session_source.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace zeph {
namespace {

using test_support::waitFor;
using namespace std::chrono_literals;

// The session as the sign-in holders would publish it; records the root view's calls.
class ScriptedSession final : public RouterSessionSource {
public:
    struct Log {
        QStringList calls;
    };
    bool signedIn = false;
    bool saveAutoLogin = false;
    QString name;
    QString visited;
    std::shared_ptr<Log> log = std::make_shared<Log>();

    void update(const std::function<void(ScriptedSession &)> &change)
    {
        change(*this);
        Q_EMIT changed();
    }
    [[nodiscard]] bool loginSuccess() const override { return signedIn; }
    [[nodiscard]] bool ejected() const override { return false; }
    [[nodiscard]] bool pending() const override { return false; }
    [[nodiscard]] bool autoLogin() const override { return saveAutoLogin; }
    [[nodiscard]] QString username() const override { return name; }
    [[nodiscard]] QString phone() const override { return "13800000000"; }
    [[nodiscard]] QString uid() const override { return "u1"; }
    [[nodiscard]] QString signature() const override { return "sig"; }
    QCoro::Task<QString> loginBefore() override { co_return QString(visited); }
    void loginSpeechSet() override { log->calls.append("speech"); }
    void authLoginInit(bool autoLogin) override { log->calls.append(autoLogin ? "init:true" : "init:false"); }
    void authAutoLogin(const QString &phone, const QString &uid, const QString &signature) override
    {
        log->calls.append("auto:" + phone + "/" + uid + "/" + signature);
    }
    void close() override { log->calls.append("close"); }
};

class ShellTest : public testing_shell::ShellServiceFixture {
protected:
    void SetUp() override
    {
        ShellServiceFixture::SetUp();
        CustomerRouteObserver::instance().resetForTest();
        NavService::instance().resetForTest();
        NavService::instance().installHooks();
        AppShellHooks hooks;
        hooks.session = SessionContext::application();
        hooks.makeSession = [this] {
            auto made = std::make_unique<ScriptedSession>();
            made->signedIn = signedIn;
            made->name = name;
            made->visited = visited;
            made->saveAutoLogin = autoLogin;
            made->log = log;
            session = made.get();
            return made;
        };
        hooks.applyForm = [this](WindowForm form) { forms.append(form == WindowForm::main ? "main" : "login"); };
        hooks.forceClose = [this] { ++forceCloses; };
        AppShellHooks::install(std::move(hooks));
    }
    void TearDown() override
    {
        app.reset();
        window.reset();
        AppShellHooks::install({});
        NavService::instance().resetForTest();
        ShellServiceFixture::TearDown();
    }
    void start()
    {
        window = std::make_unique<QWidget>();
        window->resize(630, 380);
        app.reset(new App(window.get()));
    }
    bool lands(const QString &location, std::chrono::milliseconds within = 5s)
    {
        return waitFor([&] { return app->router() != nullptr && app->router()->location() == location; }, within);
    }

    timing::ScopedTimeScale fast{0.01};
    bool signedIn = false;
    bool autoLogin = false;
    QString name;
    QString visited;
    std::shared_ptr<ScriptedSession::Log> log = std::make_shared<ScriptedSession::Log>();
    ScriptedSession *session = nullptr;
    QStringList forms;
    int forceCloses = 0;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<App> app;
};

TEST_F(ShellTest, TheRootShowsNothingFirstThenPendingThenTheSessionsWindow)
{
    struct Case {
        bool signedIn;
        QString name;
        QString expected;
        const char *screen;
    };
    const QList<Case> cases = {
        {false, "", "/login", "LoginWindow2Wrapper"},
        {true, "", "/userOnboard", "OnBoardWindow"},
        {true, "小明", "/?initArea=20001", "MainWindowMetalWrapper"},
    };
    for (const Case &c : cases) {
        VersionService::resetForTest(QStringLiteral("1.1.7"), QStringLiteral("/nonexistent/commit"));
        VersionService::ensureSync();
        signedIn = c.signedIn;
        name = c.name;
        visited = "20001";
        forms.clear();
        CustomerRouteObserver::instance().resetForTest();
        start();
        EXPECT_EQ(app->router(), nullptr); // the 240 ms empty box
        ASSERT_TRUE(lands(c.expected)) << c.expected.toStdString();
        EXPECT_EQ(app->router()->currentPage()->objectName(), c.screen);
        EXPECT_FALSE(app->hasUpdaterBloc()) << "made only on its first lookup";
        ASSERT_TRUE(waitFor([&] { return forms.size() >= 2; }));
        EXPECT_EQ(forms.last(), c.expected.startsWith("/?") ? "main" : "login");
        if (c.expected.startsWith("/?")) {
            auto *provider = app->router()->currentPage()->findChild<MainBlocsProvider *>();
            ASSERT_NE(provider, nullptr);
            EXPECT_EQ(provider->initArea(), "20001");
        }
        app.reset();
        window.reset();
    }
    EXPECT_EQ(log->calls.count("close"), 3);
}

TEST_F(ShellTest, EveryScreenHasItsWindowFormBeforeItIsShown)
{
    // Each form request, with whether the screen it is for was already on show: a screen shown
    // first is drawn at the old window's size (the main window squeezed into the login form).
    QStringList forms;
    const auto onShow = [this](const char *name) {
        auto *screen = window->findChild<QWidget *>(QString::fromLatin1(name));
        return screen != nullptr && screen->isVisible();
    };
    AppShellHooks::instance().applyForm = [&](WindowForm form) {
        const bool main = form == WindowForm::main;
        forms.append(QString(main ? "main" : "login") + (onShow(main ? "MainWindowMetal" : "LoginWindow2") ? " late" : ""));
    };
    signedIn = true;
    name = "小明";
    visited = "a1";
    start();
    // As the application places it: the root view fills the window.
    (new QVBoxLayout(window.get()))->addWidget(app.get());
    window->show();
    ASSERT_TRUE(lands("/?initArea=a1"));
    ASSERT_TRUE(waitFor([&] { return forms.contains("main") || forms.contains("main late"); }));
    session->update([](ScriptedSession &s) { s.signedIn = false; });
    ASSERT_TRUE(lands("/login"));
    ASSERT_TRUE(waitFor([&] { return forms.size() >= 3; }));
    // The pending screen asks for the login form first; then the main window, then the login window.
    EXPECT_EQ(forms, (QStringList{"login", "main", "login"})) << forms.join(", ").toStdString();
}

TEST_F(ShellTest, SignOutFromTheMainWindowReturnsToLoginAndEmptiesTheAreaHolders)
{
    signedIn = true;
    name = "小明";
    visited = "a1";
    start();
    ASSERT_TRUE(lands("/?initArea=a1"));
    QPointer<QWidget> main = app->router()->currentPage();
    session->update([](ScriptedSession &s) { s.signedIn = false; });
    ASSERT_TRUE(lands("/login"));
    ASSERT_TRUE(waitFor([&] { return main.isNull(); }));
    EXPECT_EQ(AreaBlocCache::instance().size(), 0);
}

TEST_F(ShellTest, AnOutdatedClientGoesToTheUpdateWindowAndStartsTheUpdaterNeverMain)
{
    signedIn = true;
    name = "小明";
    scriptSoftware({{"strategy", 1}, {"file", "https://downloads.elsewhere.example/p.zip"}, {"sha256", QString(64, 'a')}});
    start();
    ASSERT_TRUE(lands("/update"));
    ASSERT_TRUE(app->hasUpdaterBloc());
    // A foreign host is refused: the headline says so and nothing is started.
    ASSERT_TRUE(waitFor([&] { return !app->updaterBloc()->state().errorMessage.isEmpty(); }));
    EXPECT_EQ(app->updaterBloc()->state().errorMessage, "更新包校验失败");
    ASSERT_TRUE(waitFor([&] { return !app->updaterBloc()->isBusy(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(app->router()->location(), "/update");
    EXPECT_EQ(forceCloses, 0);
    EXPECT_EQ(app->router()->currentPage()->objectName(), "UpdateWindow");
}

TEST_F(ShellTest, TheSavedAutoLoginIsSentOnceWhenTheVersionGatePasses)
{
    autoLogin = true;
    start();
    EXPECT_EQ(log->calls.mid(0, 2), (QStringList{"speech", "init:true"}));
    EXPECT_FALSE(log->calls.join(",").contains("auto:"));
    ASSERT_TRUE(lands("/login"));
    ASSERT_TRUE(waitFor([&] { return log->calls.count("auto:13800000000/u1/sig") == 1; }));
    VersionService::triggerVersionPassed();
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(log->calls.count("auto:13800000000/u1/sig"), 1);
}

TEST_F(ShellTest, WithoutAutoLoginNothingWaitsForTheGate)
{
    start();
    ASSERT_TRUE(lands("/login"));
    EXPECT_EQ(log->calls, (QStringList{"speech", "init:false"}));
}

TEST_F(ShellTest, AViewThatThrowsWhileBuiltBecomesAnEmptyInsetTextAndIsReported)
{
    QWidget *view = App::guardedBuild([]() -> QWidget * { throw std::runtime_error("broken view"); });
    ASSERT_NE(view, nullptr);
    auto *text = view->findChild<QLabel *>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_TRUE(text->wordWrap());
    EXPECT_EQ(view->layout()->contentsMargins(), QMargins(8, 8, 8, 8));
    EXPECT_TRUE(reports->failures.join(",").contains("broken view"));
    delete view;
}

} // namespace
} // namespace zeph
