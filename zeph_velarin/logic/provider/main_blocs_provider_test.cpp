#include "logic/provider/main_blocs_provider.h"

#include "etc/network/network_service.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "logic/mixin/app_focus_cubit.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/overlay/overlay_host.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using namespace zeph;
using namespace std::chrono_literals;

class MainBlocsProviderTest : public testing::Test {
protected:
    void SetUp() override
    {
        NavService::instance().resetForTest();
        NavService::instance().installHooks();
    }
    void TearDown() override
    {
        NavService::instance().resetForTest();
        ToastService::resetForTest();
    }
    timing::ScopedTimeScale m_scale{0.01};
};

TEST_F(MainBlocsProviderTest, StartsOnTheInitialAreaOrOnDiscovery)
{
    struct Case {
        QString initArea;
        QString expectedRoute;
    };
    for (const Case &c : {Case{"20001", "/area/detail?areaId=20001"}, Case{"", "/discovery"}}) {
        MainBlocsProvider provider(SessionContext::application(), MainHolderSlots(), c.initArea);
        EXPECT_EQ(provider.navBloc().state().route, c.expectedRoute);
        EXPECT_EQ(NavService::instance().routePath(), c.expectedRoute);
        EXPECT_EQ(provider.internetCubit().state(), InternetState{});
        EXPECT_EQ(provider.appFocusCubit().state(), AppFocusState{});
    }
}

TEST_F(MainBlocsProviderTest, TheContentIsBuiltUnderTheHoldersWhichCloseWithTheScope)
{
    QPointer<NavBloc> nav;
    QPointer<InternetCubit> internet;
    QLabel *inner = nullptr;
    int closedHolders = 0;
    {
        MainBlocsProvider provider(SessionContext::application(), MainHolderSlots(), "", [&](MainBlocsProvider &scope) -> QWidget * {
            // The content is built once the holders exist.
            EXPECT_EQ(scope.navBloc().state().route, "/discovery");
            auto *content = new QWidget;
            inner = new QLabel(content);
            return content;
        });
        EXPECT_EQ(provider.child(), inner->parentWidget());

        nav = &provider.navBloc();
        internet = &provider.internetCubit();
        for (bloc::BlocBase *holder : std::initializer_list<bloc::BlocBase *>{nav, internet, &provider.appFocusCubit()}) {
            QObject::connect(holder, &bloc::BlocBase::closed, [&closedHolders] { ++closedHolders; });
        }
    }
    EXPECT_EQ(closedHolders, 3) << "the holders are closed with the scope";
    EXPECT_TRUE(nav.isNull());
    EXPECT_TRUE(internet.isNull());
}

TEST_F(MainBlocsProviderTest, NetworkLostMaskOnlyOverTheMainForm)
{
    QWidget window;
    window.resize(800, 600);
    auto *provider = new MainBlocsProvider(SessionContext::application(), MainHolderSlots(), "", nullptr, &window);
    window.show();
    auto openRoutes = [&window] {
        int open = 0;
        for (QWidget *entry : ui::OverlayHost::of(&window)->entries()) {
            auto *route = qobject_cast<ui::DialogRoute *>(entry);
            open += route != nullptr && route->isOpen() ? 1 : 0;
        }
        return open;
    };

    provider->navBloc().add(NavChangedWindow{true});
    Q_EMIT NetworkService::instance().status(NetworkResult{true});
    ASSERT_TRUE(provider->internetCubit().state().networkLost);
    ASSERT_TRUE(test_support::waitFor([&] { return !provider->navBloc().isBusy(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(openRoutes(), 0) << "not while the floating voice window is shown";

    provider->navBloc().add(NavChangedWindow{false});
    provider->internetCubit().changeWindow(false);
    provider->internetCubit().changeWindow(true); // a new state while still lost
    ASSERT_TRUE(test_support::waitFor([&] { return ui::isNetworkLostMaskOpen(); }, 2s));
    EXPECT_EQ(openRoutes(), 1);

    Q_EMIT NetworkService::instance().status(NetworkResult{false});
    ASSERT_TRUE(test_support::waitFor([&] { return !ui::isNetworkLostMaskOpen(); }, 2s)) << "closes when the network is back";
}

} // namespace
