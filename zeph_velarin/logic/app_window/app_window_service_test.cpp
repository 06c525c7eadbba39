#include "logic/app_window/app_window_test_support.h"

#include "service/store/store_service.h"
#include "timing/durations.h"

#include <QIcon>

using app_window_test::AppWindowTest;
using namespace zeph;

namespace {

const QStringList kRequests = {"hide", "show", "focus", "setSize", "setMinimumSize", "setMaximumSize", "setResizable",
                               "setPosition", "setBounds", "unmaximize"};

std::optional<json_qt::Json> storedGeometry()
{
    return StoreService::instance().userStore().readCacheSync(QStringLiteral("app_window"));
}

} // namespace

TEST_F(AppWindowTest, StartPreparationMakesAFramelessTitledLoginSizedWindowAndSetsUpTheTrayOnce)
{
    test_support::runTask(service().appWaitUntilReadyToShow());
    test_support::runTask(service().appWaitUntilReadyToShow());
    EXPECT_EQ(manager.calls.mid(0, 5),
              (QStringList{"ensureInitialized", "waitUntilReadyToShow 630x380 center:true skipTaskbar:false",
                           "setAsFrameless", "setAsFrameless", "setTitle Wendro"}));
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->icon.endsWith("assets/app_icons/app_icon.ico"));
    EXPECT_EQ(tray->toolTip, "Wendro");
    EXPECT_TRUE(QIcon(tray->icon).availableSizes().size() > 0) << "the icon is compiled in";
}

TEST_F(AppWindowTest, LoginFormRestoresHidesFixesTheSizeAndCentres)
{
    manager.maximized = true;
    test_support::runTask(service().setSizeToLoginWindowSize());
    EXPECT_EQ(manager.callsStartingWith(kRequests),
              (QStringList{"unmaximize", "hide", "setResizable false", "setMinimumSize 0x0", "setSize 630x380 animate",
                           "setPosition 645,330", "show", "focus"}));
    EXPECT_EQ(service().windowType(), WindowType::login);
    EXPECT_EQ(service().dragRestoreSize(), QSizeF(630, 380));
}

TEST_F(AppWindowTest, MainFormIssuesItsRequestsInOrderAndTwiceRepeatsThem)
{
    const QStringList once = {"hide",
                              "setMinimumSize 972x565",
                              "setMaximumSize 99999x99999",
                              "setSize 1080x720 animate",
                              "setResizable true",
                              "setPosition 420,160",
                              "show",
                              "focus"};
    service().setSizeToMainWindowSize();
    EXPECT_EQ(manager.callsStartingWith(kRequests), once);
    manager.calls.clear();
    service().setSizeToMainWindowSize();
    EXPECT_EQ(manager.callsStartingWith(kRequests), once);
    EXPECT_EQ(service().windowType(), WindowType::main);
    EXPECT_FALSE(service().dragRestoreSize());

    manager.calls.clear();
    manager.maximized = true;
    service().setSizeToMainWindowSize(false);
    EXPECT_FALSE(manager.calls.contains("unmaximize")) << "the main form leaves a maximised window alone";
    EXPECT_TRUE(manager.calls.contains("setSize 1080x720"));
}

TEST_F(AppWindowTest, FloatingFormKeepsTheTopRightCornerAndPlacesItLast)
{
    manager.windowPosition = QPointF(300, 200);
    manager.windowSize = QSizeF(1080, 720);
    test_support::runTask(service().setSizeToFloatingVoiceWindow());
    EXPECT_EQ(manager.callsStartingWith(kRequests),
              (QStringList{"hide", "setMinimumSize 320x130", "setMaximumSize 320x130", "setResizable false", "show",
                           "focus", "setBounds 1060,200 320x130"}));
    EXPECT_EQ(manager.bounds().topRight(), QPointF(1380, 200));
    EXPECT_EQ(service().windowType(), WindowType::floating);
}

TEST_F(AppWindowTest, DraggingTheLoginFormRestoresItsSizeFirst)
{
    test_support::runTask(service().setSizeToLoginWindowSize());
    manager.calls.clear();
    EXPECT_TRUE(service().startDragging());
    EXPECT_EQ(manager.calls, (QStringList{"setMinimumSize 0x0", "setSize 630x380 animate", "startDragging"}));

    service().setSizeToMainWindowSize();
    manager.calls.clear();
    service().startDragging();
    EXPECT_EQ(manager.calls, QStringList{"startDragging"});
}

TEST_F(AppWindowTest, RememberedGeometryReadsOnlyRealNumbers)
{
    struct Case {
        const char *document;
        QSizeF size;
        QPointF position;
    };
    const Case cases[] = {
        {R"({"w": 1200.0})", {1200, 720}, {0, 0}},
        {R"({"w": 1200})", {1080, 720}, {0, 0}},
        {R"({"h": 800.5, "w": 1300.0, "x": 12.0, "y": -4.0})", {1300, 800.5}, {12, -4}},
        {R"({"h": "800.0", "w": null, "x": true})", {1080, 720}, {0, 0}},
        {R"([1200.0, 800.0])", {1080, 720}, {0, 0}},
        {R"("text")", {1080, 720}, {0, 0}},
    };
    int user = 20000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.document);
        StoreService::instance().login(QString::number(++user));
        StoreService::instance().userStore().writeCacheSync("app_window", json_qt::Json::parse(c.document));
        service().loadUserSetting();
        EXPECT_EQ(service().mainWindowSize(), c.size);
        EXPECT_EQ(service().rememberedPosition(), c.position);
    }
    StoreService::instance().login(QString::number(++user));
    service().loadUserSetting();
    EXPECT_EQ(service().mainWindowSize(), QSizeF(1080, 720)) << "no document gives the defaults";
}

TEST_F(AppWindowTest, LoadingTheSameUserTwiceReadsTheStoreOnce)
{
    StoreService::instance().login("10001");
    StoreService::instance().userStore().writeCacheSync("app_window", json_qt::Json::parse(R"({"w": 1200.0})"));
    service().loadUserSetting();
    StoreService::instance().userStore().writeCacheSync("app_window", json_qt::Json::parse(R"({"w": 1500.0})"));
    service().loadUserSetting();
    EXPECT_EQ(service().mainWindowSize(), QSizeF(1200, 720));

    StoreService::instance().login("10002");
    service().loadUserSetting();
    EXPECT_EQ(service().mainWindowSize(), QSizeF(1080, 720));
    StoreService::instance().login("10001");
    service().loadUserSetting();
    EXPECT_EQ(service().mainWindowSize(), QSizeF(1500, 720)) << "another user in between reads again";
}

TEST_F(AppWindowTest, GeometryIsWrittenAsRealsOnlyWhenItChangesInItsForm)
{
    StoreService::instance().login("10001");
    service().loadUserSetting();
    service().setSizeToMainWindowSize();

    service().memorizeSize(); // still the remembered size
    manager.windowPosition = QPointF(5, 6);
    service().memorizePosition(); // the main window's place is not remembered
    EXPECT_FALSE(storedGeometry());

    manager.windowSize = QSizeF(1200, 700);
    service().memorizeSize();
    ASSERT_TRUE(storedGeometry());
    EXPECT_EQ(json_qt::dump(*storedGeometry()), R"({"h":700.0,"w":1200.0,"x":0.0,"y":0.0})");

    test_support::runTask(service().setSizeToFloatingVoiceWindow());
    manager.windowSize = QSizeF(320, 130);
    service().memorizeSize(); // the floating size is not the main size
    manager.windowPosition = QPointF(40, 50);
    service().memorizePosition();
    EXPECT_EQ(json_qt::dump(*storedGeometry()), R"({"h":700.0,"w":1200.0,"x":40.0,"y":50.0})");

    // A restart of the service for the same user reads the reals back.
    service().resetForTest();
    service().setWindowManager(&manager);
    service().loadUserSetting();
    EXPECT_EQ(service().mainWindowSize(), QSizeF(1200, 700));
    EXPECT_EQ(service().rememberedPosition(), QPointF(40, 50));
}

TEST_F(AppWindowTest, MinimizeOrExitGoesToTheTrayOnlyWhenOneIsShown)
{
    timing::ScopedTimeScale fast(0.01);
    TrayService::instance().init();
    test_support::runTask(service().minimizeOrExit());
    EXPECT_EQ(manager.callsStartingWith({"setSkipTaskbar", "minimize"}),
              (QStringList{"setSkipTaskbar false", "minimize", "setSkipTaskbar true"}));
    EXPECT_TRUE(ends.isEmpty());

    // A tray the desktop does not show, and no tray at all: nothing could bring the window
    // back, so the close request quits.
    AuthDataProvider::instance().clear();
    for (const bool traySetUp : {true, false}) {
        SCOPED_TRACE(traySetUp ? "tray not shown" : "no tray");
        if (traySetUp) {
            tray->available = false;
        } else {
            service().resetForTest();
            service().setWindowManager(&manager);
            AppWindowService::Hooks hooks;
            hooks.endApplication = [this] { ends << QStringLiteral("end"); };
            service().setHooks(hooks);
            TrayService::instance().resetForTest();
        }
        manager.calls.clear();
        ends.clear();
        test_support::runTask(service().minimizeOrExit());
        EXPECT_FALSE(manager.calls.contains("minimize"));
        EXPECT_EQ(ends, QStringList{"end"});
    }
}

TEST_F(AppWindowTest, MinimizeOrExitWithTheSettingOffEndsTheApplication)
{
    AuthDataProvider::instance().clear();
    service().setMinimizeWhenExit(false);
    test_support::runTask(service().minimizeOrExit());
    EXPECT_EQ(ends, QStringList{"end"});
    EXPECT_FALSE(manager.calls.contains("minimize"));
}

TEST_F(AppWindowTest, BringingToTopShowsAndPulsesAlwaysOnTopButKeepsTheFloatingWindowOnTop)
{
    timing::ScopedTimeScale fast(0.01);
    test_support::runTask(service().bringWindowToTop());
    EXPECT_EQ(manager.callsStartingWith({"show", "setAlwaysOnTop"}),
              (QStringList{"show", "setAlwaysOnTop true", "setAlwaysOnTop false"}));

    test_support::runTask(service().setSizeToFloatingVoiceWindow());
    manager.calls.clear();
    test_support::runTask(service().bringWindowToTop());
    EXPECT_EQ(manager.callsStartingWith({"show", "setAlwaysOnTop"}), (QStringList{"show", "setAlwaysOnTop true"}));
}

TEST_F(AppWindowTest, FullScreenChangesTheTitleBarFirst)
{
    service().setFullScreen(true);
    service().setFullScreen(false);
    EXPECT_EQ(manager.calls, (QStringList{"setTitleBarStyle hidden buttons:true", "setFullScreen true",
                                          "setAsFrameless", "setFullScreen false"}));
}

TEST_F(AppWindowTest, WindowOperationsPassThrough)
{
    service().maximizeOrRestore();
    service().maximizeOrRestore();
    service().whenMaxRestore();
    service().setWindowSize(QSizeF(900, 600));
    service().setMaximizable(false);
    service().setSkipTaskbar(true);
    service().setAlwaysOnTop(true);
    service().setBounds(QRectF(1, 2, 3, 4));
    service().minimize();
    EXPECT_TRUE(service().isMinimized());
    service().restore();
    EXPECT_EQ(manager.calls,
              (QStringList{"maximize", "unmaximize", "setSize 900x600", "setMaximizable false", "setSkipTaskbar true",
                           "setAlwaysOnTop true", "setBounds 1,2 3x4", "minimize", "restore"}));
    EXPECT_EQ(service().getBounds(), QRectF(1, 2, 3, 4));
}

TEST_F(AppWindowTest, FocusChangesAreAnnouncedOnceEachAndResizesPassThrough)
{
    QList<bool> focus;
    int resizes = 0;
    QObject::connect(&service(), &AppWindowService::focusChanged, &manager, [&](bool on) { focus << on; });
    QObject::connect(&service(), &AppWindowService::resized, &manager, [&] { ++resizes; });
    EXPECT_TRUE(service().isFocused());
    manager.fire(WindowEvent::focus); // already focused: no change
    manager.fire(WindowEvent::blur);
    manager.fire(WindowEvent::blur);
    manager.fire(WindowEvent::move);
    manager.fire(WindowEvent::resize);
    manager.fire(WindowEvent::focus);
    EXPECT_EQ(focus, (QList<bool>{false, true}));
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(service().isFocused());
}
