#include "ui/pages/pending/check_update_view.h"
#include "ui/pages/pending/check_webview_view.h"
#include "ui/pages/pending/checking_update_text.h"
#include "ui/pages/pending/pending_switcher.h"

#include "logic/bloc/version/ensure_webview_cubit.h"
#include "logic/bloc/version/shell_service_fixture.h"
#include "timing/durations.h"

#include <QLabel>
#include <QMouseEvent>

namespace zeph {
namespace {

using test_support::waitFor;
using namespace std::chrono_literals;

class PendingScreenTest : public testing_shell::ShellServiceFixture {
protected:
    std::unique_ptr<PendingProvider> make()
    {
        PendingActions actions;
        actions.go = [this](const QString &location) { went.append(location); };
        actions.startUpdate = [this](const QString &url, const QString &sha256) { updates.append(url + "#" + sha256); };
        actions.writeEnter = [this] { ++enters; };
        actions.applyLoginForm = [this] { ++forms; };
        return std::make_unique<PendingProvider>(std::move(actions));
    }

    timing::ScopedTimeScale fast{0.01};
    QStringList went;
    QStringList updates;
    int enters = 0;
    int forms = 0;
};

TEST_F(PendingScreenTest, ACurrentVersionLeavesForTheMainRouteOnceShowingTheVersionPanelToTheEnd)
{
    auto pending = make();
    PendingSwitcher *switcher = pending->switcher();
    EXPECT_TRUE(switcher->showsVersionCheck());
    ASSERT_TRUE(waitFor([&] { return !went.isEmpty(); }));
    EXPECT_EQ(went, QStringList{"/"});
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(switcher->finished());
    // The web-view panel would be empty with the runtime present: the next screen fades in over
    // "最新版本", not over a blank window.
    EXPECT_TRUE(switcher->showsVersionCheck());
    // The runtime is reported present before the first frame: the panel never shows.
    EXPECT_FALSE(switcher->checkWebviewView()->showsMissingPanel());
    EXPECT_EQ(switcher->checkUpdateView()->titleText(), "最新版本 ");
    // Further checks of the web view finish nothing again.
    pending->webviewCubit().checkWebview();
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(went.size(), 1);
    EXPECT_EQ(forms, 1);
}

TEST_F(PendingScreenTest, AnOutdatedClientGoesToTheUpdateWindowWithTheVerifiedPackageNeverToMain)
{
    scriptSoftware({{"strategy", 1}, {"file", "https://update.example/p.zip"}, {"sha256", "ab12"}});
    auto pending = make();
    ASSERT_TRUE(waitFor([&] { return !went.isEmpty(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(went, QStringList{"/update"});
    EXPECT_EQ(updates, QStringList{"https://update.example/p.zip#ab12"});
    EXPECT_EQ(enters, 0);
    EXPECT_TRUE(pending->switcher()->showsVersionCheck());
}

TEST_F(PendingScreenTest, AServerFailureShowsTheCodeAndTheRepairLineThenRetriesWithTypingDots)
{
    scriptSoftware({{"httpStatus", 500}});
    auto pending = make();
    CheckUpdateView *view = pending->switcher()->checkUpdateView();
    ASSERT_TRUE(waitFor([&] { return pending->versionBloc().state().status == VersionStatus::error; }));
    EXPECT_EQ(view->titleText(), "检查更新出错 500");
    EXPECT_TRUE(view->showsRepair());
    EXPECT_FALSE(view->showsDots());
    int repairs = 0;
    view->setRepairAction([&] { ++repairs; });
    auto *link = view->findChild<QLabel *>("RepairLink");
    ASSERT_NE(link, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(link, &press);
    EXPECT_EQ(repairs, 1);

    // The shortened 3 s later a new request runs: the title reads as checking, with the dots.
    ASSERT_TRUE(waitFor([&] { return pending->versionBloc().state().fetchCount >= 2; }));
    if (pending->versionBloc().state().status == VersionStatus::fetching) {
        EXPECT_EQ(view->titleText(), "正在检查更新 ");
        EXPECT_TRUE(view->showsDots());
        EXPECT_FALSE(view->showsRepair());
    }
    scriptSoftware({{"strategy", 0}, {"file", ""}});
    ASSERT_TRUE(waitFor([&] { return !went.isEmpty(); }, 5s));
    EXPECT_EQ(went, QStringList{"/"});
    EXPECT_GE(softwareRequests(), 2);
}

class PendingAutoUpdateOffTest : public PendingScreenTest {
protected:
    void addSwitches(env_service::EnvMap &environment) override
    {
        environment.set(QStringLiteral("ZEPH_DEV_AUTO_UPDATE_DISABLED"), QStringLiteral("true"));
    }
};

TEST_F(PendingAutoUpdateOffTest, NoRequestIsSentAndTheScreenPassesAtOnce)
{
    auto pending = make();
    ASSERT_TRUE(waitFor([&] { return !went.isEmpty(); }));
    EXPECT_EQ(went, QStringList{"/"});
    EXPECT_EQ(softwareRequests(), 0);
}

TEST(CheckingUpdateTextTest, TypesThreeDotsThenStartsOver)
{
    timing::ScopedTimeScale fast(0.01);
    CheckingUpdateText dots;
    // Every step as it happens: sampling from the test's loop misses steps on a busy machine.
    QList<int> seen{dots.dots()};
    QStringList texts{dots.text()};
    QObject::connect(&dots, &CheckingUpdateText::stepped, [&](int shown) {
        seen.append(shown);
        texts.append(dots.text());
    });
    ASSERT_TRUE(waitFor([&] { return seen.size() >= 6; }));
    EXPECT_EQ(seen.mid(0, 6), (QList<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(texts.mid(0, 6), (QStringList{"", ".", "..", "...", "", "."}));
}

TEST(CheckWebviewViewTest, TheMissingPanelShowsOnlyWhileTheRuntimeIsUnknown)
{
    EnsureWebviewCubit cubit;
    CheckWebviewView view(&cubit);
    EXPECT_TRUE(view.showsMissingPanel());
    cubit.checkWebview();
    EXPECT_FALSE(view.showsMissingPanel());
    cubit.close();
}

} // namespace
} // namespace zeph
