#include "ui/routes/app_router.h"
#include "ui/routes/customer_route_observer.h"
#include "ui/routes/route_data_stream_builder.h"
#include "ui/routes/router_session_source.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QLabel>
#include <QPointer>

namespace zeph {
namespace {

using test_support::waitFor;

// A session whose fields the test sets; counts the last-visited-area questions.
class FakeSession final : public RouterSessionSource {
public:
    bool signedIn = false;
    bool wasEjected = false;
    QString name;
    QString visited;
    int loginBeforeCalls = 0;

    void update(std::function<void(FakeSession &)> change)
    {
        change(*this);
        Q_EMIT changed();
    }
    [[nodiscard]] bool loginSuccess() const override { return signedIn; }
    [[nodiscard]] bool ejected() const override { return wasEjected; }
    [[nodiscard]] bool pending() const override { return false; }
    [[nodiscard]] bool autoLogin() const override { return false; }
    [[nodiscard]] QString username() const override { return name; }
    [[nodiscard]] QString phone() const override { return {}; }
    [[nodiscard]] QString uid() const override { return {}; }
    [[nodiscard]] QString signature() const override { return {}; }
    QCoro::Task<QString> loginBefore() override
    {
        ++loginBeforeCalls;
        co_return QString(visited); // QCoro moves from what co_return names: hand it a copy
    }
    void loginSpeechSet() override {}
    void authLoginInit(bool) override {}
    void authAutoLogin(const QString &, const QString &, const QString &) override {}
    void close() override {}
};

class AppRouterTest : public ::testing::Test {
protected:
    void SetUp() override { CustomerRouteObserver::instance().resetForTest(); }
    std::unique_ptr<AppRouter> make()
    {
        return AppRouter::generate(session, [this](const QString &path, const QUrlQuery &query) {
            built.append(path + (query.isEmpty() ? QString() : QStringLiteral("?") + query.toString()));
            return new QLabel(path);
        });
    }
    bool lands(AppRouter &router, const QString &location) { return waitFor([&] { return router.location() == location; }); }

    timing::ScopedTimeScale fast{0.01};
    FakeSession session;
    QStringList built;
};

TEST_F(AppRouterTest, StartsPendingThenTheSessionDecidesTheWindow)
{
    struct Case {
        bool signedIn;
        QString name;
        QString expected;
    };
    const QList<Case> cases = {
        {false, "", "/login"},
        {true, "", "/userOnboard"},
        {true, "小明", "/?initArea=20001"},
    };
    for (const Case &c : cases) {
        session.signedIn = c.signedIn;
        session.name = c.name;
        session.visited = "20001";
        auto router = make();
        ASSERT_TRUE(lands(*router, "/pending"));
        EXPECT_EQ(CustomerRouteObserver::instance().current(), "/pending");
        router->go("/");
        ASSERT_TRUE(lands(*router, c.expected)) << router->location().toStdString();
    }
    EXPECT_EQ(built.last(), "/?initArea=20001");
}

TEST_F(AppRouterTest, SessionChangesMoveBetweenWindowsWithoutNavigation)
{
    auto router = make();
    router->go("/");
    ASSERT_TRUE(lands(*router, "/login"));
    session.update([](FakeSession &s) { s.signedIn = true; s.name = "小明"; s.visited = "a1"; });
    ASSERT_TRUE(lands(*router, "/?initArea=a1"));
    // A refresh that changes nothing keeps the same screen.
    const int pages = built.size();
    session.update([](FakeSession &) {});
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(built.size(), pages);
    session.update([](FakeSession &s) { s.signedIn = false; });
    ASSERT_TRUE(lands(*router, "/login"));
    // Signed out, the on-board window is not reachable.
    router->go("/userOnboard");
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(router->location(), "/login");
}

TEST_F(AppRouterTest, AScreenOfTheSameFormFadesInOverTheOldOneAnotherFormReplacesItAtOnce)
{
    struct Step {
        std::function<void()> move;
        QString lands;
        bool fades;
    };
    const QList<Step> steps = {
        {[] {}, "/pending", false},
        {nullptr, "/login", true}, // the pending screen's checks passed: same small form
        {[&] { session.update([](FakeSession &s) { s.signedIn = true; s.name = "小明"; s.visited = "a1"; }); }, "/?initArea=a1", false},
        {[&] { session.update([](FakeSession &s) { s.signedIn = false; }); }, "/login", false},
    };
    auto router = make();
    QPointer<QWidget> before;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.lands.toStdString());
        if (step.move) {
            step.move();
        } else {
            router->go("/");
        }
        ASSERT_TRUE(lands(*router, step.lands));
        QWidget *page = router->currentPage();
        if (before && before != page) {
            EXPECT_EQ(page->graphicsEffect() != nullptr, step.fades) << "the new screen fades in";
            EXPECT_EQ(before->isHidden(), !step.fades) << "the old screen stays under the fade only";
        }
        before = page;
    }
}

TEST_F(AppRouterTest, UpdateNeverRedirectsAndUnknownLocationsShowTheErrorPage)
{
    session.signedIn = true;
    session.name = "小明";
    auto router = make();
    router->go("/update");
    ASSERT_TRUE(lands(*router, "/update"));
    router->go("/nowhere");
    ASSERT_TRUE(lands(*router, "/nowhere"));
    auto *label = router->currentPage()->findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().contains("/nowhere"));
}

TEST_F(AppRouterTest, RouteBoundContentFollowsThePublishedName)
{
    CustomerRouteObserver::instance().setInitialRoute();
    RouteDataStreamBuilder pending("/pending", new QLabel("content"));
    EXPECT_TRUE(pending.showsChild());
    pending.setPath("/login", new QLabel("login"));
    EXPECT_FALSE(pending.showsChild());
    pending.setPath("/", new QLabel("main"));
    EXPECT_TRUE(pending.showsChild());
    CustomerRouteObserver::instance().didPush("/login", "/pending");
    EXPECT_TRUE(pending.showsChild()); // "/" is a prefix of every name
    pending.setPath("/pending", new QLabel("pending"));
    EXPECT_FALSE(pending.showsChild());
}

} // namespace
} // namespace zeph
