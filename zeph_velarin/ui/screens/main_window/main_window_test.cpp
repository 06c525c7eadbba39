#include "logic/app_window/app_window_test_support.h"

#include "timing/durations.h"
#include "uikit/title_bar/app_bar.h"
#include "uikit/title_bar/app_bar_buttons.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/screens/main_window/default_main_window.h"
#include "ui/screens/main_window/floating_window_switcher.h"
#include "ui/screens/main_window/main_window_control.h"
#include "ui/screens/main_window/main_window_layout.h"
#include "ui/screens/main_window/main_window_nav.h"
#include "ui/screens/main_window/main_window_shake.h"
#include "ui/screens/main_window/tray_wrapper.h"
#include "ui/screens/main_window/window_wrapper.h"

#include <QLabel>
#include <QVariantAnimation>
#include <QTest>

using app_window_test::AppWindowTest;
using namespace zeph;
using namespace std::chrono_literals;

namespace {

QWidget *label(const QString &name)
{
    auto *view = new QLabel(name);
    view->setObjectName(name);
    return view;
}

MainWindowSlots someSlots()
{
    MainWindowSlots panels;
    panels.navBar = [] { return label("navBarView"); };
    panels.pageView = [] { return label("pageView"); };
    panels.mixer = [] { return label("mixerView"); };
    panels.voiceChannelDetail = [] { return label("voiceDetailView"); };
    return panels;
}

} // namespace

class MainWindowFrameTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        TrayService::instance().init();
    }

    MainWindowControl *control(QWidget &host)
    {
        MainWindowControl::Options options;
        options.panels = someSlots();
        options.changeWindow = [this](bool floating) { switches << floating; };
        options.cleanImageCache = [this] { manager.calls << "cleanImageCache"; };
        return new MainWindowControl(&nav, options, &host);
    }

    LocalMainWindowNav nav;
    QList<bool> switches;
};

TEST_F(MainWindowFrameTest, FloatingAndBackKeepsTheMainSizeUnanimatedNotOnTopAndMaximisable)
{
    QWidget host;
    auto *frame = control(host);
    service().setSizeToMainWindowSize();
    manager.calls.clear();

    nav.changeWindow(true);
    EXPECT_EQ(frame->currentIndex(), 1);
    EXPECT_EQ(manager.calls.mid(0, 4), (QStringList{"setAlwaysOnTop true", "setSkipTaskbar true",
                                                    "setMaximizable false", "cleanImageCache"}));
    EXPECT_TRUE(manager.calls.contains("setMaximumSize 320x130"));
    EXPECT_EQ(service().windowType(), WindowType::floating);

    manager.calls.clear();
    nav.changeWindow(false);
    EXPECT_EQ(frame->currentIndex(), 0);
    EXPECT_EQ(manager.calls.mid(0, 4), (QStringList{"setAlwaysOnTop false", "setSkipTaskbar false",
                                                    "setMaximizable true", "cleanImageCache"}));
    EXPECT_TRUE(manager.calls.contains("setSize 1080x720")) << manager.calls.join(" | ").toStdString();
    EXPECT_FALSE(manager.calls.contains("setSize 1080x720 animate"));
    EXPECT_FALSE(manager.alwaysOnTop);
    EXPECT_TRUE(manager.maximizable);
    EXPECT_EQ(switches, (QList<bool>{true, false}));

    // Another state change that keeps the flag switches nothing.
    NavFrameState other = nav.state();
    other.route = "/chat";
    manager.calls.clear();
    nav.setState(other);
    EXPECT_TRUE(manager.calls.isEmpty());
}

TEST_F(MainWindowFrameTest, TheTitleBarsMinimalModeButtonAsksForTheFloatingWindow)
{
    QWidget host;
    auto *frame = control(host);
    auto *bar = frame->defaultMainWindow()->mainLayout()->appBar();
    EXPECT_EQ(bar->buttons()->buttonNames(), (QStringList{"minimal", "minimize", "maximize", "close"}));
    auto *minimal = bar->buttons()->button("minimal");
    QTest::mouseClick(minimal, Qt::LeftButton, {}, minimal->rect().center());
    EXPECT_TRUE(nav.state().isVoiceFloatingWindow);
    EXPECT_EQ(frame->currentIndex(), 1);
}

TEST_F(MainWindowFrameTest, CornersAreSquareWhileMaximisedOrFullScreen)
{
    WindowWrapper wrapper(new QWidget(), &nav);
    EXPECT_TRUE(manager.preventClose);
    EXPECT_EQ(wrapper.cornerRadius(), 8);
    manager.fire(WindowEvent::maximize);
    EXPECT_EQ(wrapper.cornerRadius(), 0);
    EXPECT_TRUE(wrapper.windowState().isMaximized);
    manager.fire(WindowEvent::unmaximize);
    EXPECT_EQ(wrapper.cornerRadius(), 8);
    manager.fire(WindowEvent::enterFullScreen);
    EXPECT_EQ(wrapper.cornerRadius(), 0);
    manager.fire(WindowEvent::leaveFullScreen);
    manager.fire(WindowEvent::docked); // never sent by the window layer, still honoured
    EXPECT_EQ(wrapper.cornerRadius(), 0);
}

TEST_F(MainWindowFrameTest, WindowEventsRememberGeometryAndTurnCloseIntoMinimizeOrExit)
{
    timing::ScopedTimeScale fast(0.01);
    StoreService::instance().login("10001");
    service().setSizeToMainWindowSize();
    {
        WindowWrapper wrapper(new QWidget(), &nav);
        ASSERT_TRUE(test_support::waitFor([&] { return wrapper.windowState().width > 0; }));
        EXPECT_EQ(wrapper.windowState().width, 3840);

        manager.windowSize = QSizeF(1100, 700);
        manager.fire(WindowEvent::resized);
        EXPECT_EQ(service().mainWindowSize(), QSizeF(1100, 700));

        manager.calls.clear();
        manager.fire(WindowEvent::close);
        ASSERT_TRUE(test_support::waitFor([&] { return manager.calls.contains("minimize"); }));
        EXPECT_TRUE(ends.isEmpty());

        manager.calls.clear();
        manager.fire(WindowEvent::restore);
        EXPECT_EQ(manager.calls, QStringList{"setSkipTaskbar false"});
        nav.changeWindow(true);
        manager.calls.clear();
        manager.fire(WindowEvent::restore);
        EXPECT_TRUE(manager.calls.isEmpty()) << "the floating window stays out of the taskbar";
    }
    EXPECT_FALSE(manager.preventClose) << "prevent-close ends with the frame";
}

TEST_F(MainWindowFrameTest, InputFixRunsOnceAfterALongBlurAndNotSoonAfterAFileDialog)
{
    timing::ScopedTimeScale fast(0.01);
    QDateTime now = QDateTime::currentDateTime();
    QDateTime dialogClosed = now.addDays(-1);
    int runs = 0;
    WindowWrapper wrapper(new QWidget(), &nav,
                          WindowWrapper::InputFix{.clock = [&] { return now; },
                                                  .lastDialogClose = [&] { return dialogClosed; },
                                                  .startOverlayRunner = [&] { ++runs; }});

    manager.fire(WindowEvent::blur);
    now = now.addSecs(10);
    manager.fire(WindowEvent::focus); // a short absence
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(wrapper.isBlurred());

    now = now.addSecs(31);
    manager.fire(WindowEvent::focus);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(wrapper.isBlurred());
    manager.fire(WindowEvent::blur);
    now = now.addSecs(31);
    manager.fire(WindowEvent::focus); // the first fix is still running
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(test_support::waitFor([&] { return !wrapper.isFixRunning(); }));

    manager.fire(WindowEvent::blur);
    now = now.addSecs(40);
    dialogClosed = now.addSecs(-2);
    manager.fire(WindowEvent::focus);
    EXPECT_EQ(runs, 1) << "not within 5 s of a file dialog";
    EXPECT_FALSE(wrapper.isBlurred());
}

TEST_F(MainWindowFrameTest, ShakeTimeChangesShakeExceptBackToZero)
{
    MainWindowShake shake(new QWidget(), &nav);
    NavFrameState state = nav.state();
    state.shakeTime = 1000;
    nav.setState(state);
    EXPECT_EQ(shake.shakes(), 1);
    EXPECT_EQ(shake.controller()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(shake.controller()->duration(), 200);
    state.shakeTime = 0;
    nav.setState(state);
    EXPECT_EQ(shake.shakes(), 1);
    state.shakeTime = 2000;
    nav.setState(state);
    EXPECT_EQ(shake.shakes(), 2);
}

TEST_F(MainWindowFrameTest, TheLastTrayWrapperSetsTheMenuAndItsItemsActOnTheWindow)
{
    ASSERT_NE(tray, nullptr);
    TrayWrapper login(false, new QWidget());
    EXPECT_EQ(tray->menu, (QList<TrayMenuItem>{{"exit_app", "退出"}}));
    QWidget host;
    auto *frame = control(host);
    EXPECT_EQ(frame->defaultMainWindow()->trayWrapper()->showItem(), true);
    EXPECT_EQ(tray->menu, (QList<TrayMenuItem>{{"show_window", "显示主界面"}, {"exit_app", "退出"}}));

    manager.calls.clear();
    Q_EMIT tray->menuItemClicked("show_window");
    EXPECT_EQ(manager.callsStartingWith({"restore"}).size(), 2) << "both wrappers listen; restoring twice is harmless";
    Q_EMIT tray->mouseDown();
    EXPECT_TRUE(manager.calls.contains("focus"));
    Q_EMIT tray->rightMouseDown();
    EXPECT_GE(tray->popUps, 1);

    AuthDataProvider::instance().clear();
    Q_EMIT tray->menuItemClicked("exit_app");
    Q_EMIT tray->menuItemClicked("exit_app");
    ASSERT_TRUE(test_support::waitFor([&] { return !service().isClosing(); }));
    EXPECT_EQ(ends, QStringList{"end"}) << "one close sequence";
}

TEST_F(MainWindowFrameTest, NavBarAndMixerLeaveTheViewWhileFloatingAndTheDetailFollowsTheRoute)
{
    QWidget host;
    auto *frame = control(host);
    auto *layout = frame->defaultMainWindow()->mainLayout();
    EXPECT_NE(layout->scope("navBar")->findChild<QWidget *>("navBarView"), nullptr);
    EXPECT_NE(layout->scope("mixer")->findChild<QWidget *>("mixerView"), nullptr);
    EXPECT_NE(layout->scope("mainContent")->findChild<QWidget *>("pageView"), nullptr);
    EXPECT_TRUE(layout->scope("voiceChannelDetailPage")->isHidden());

    nav.changeWindow(true);
    EXPECT_EQ(layout->scope("navBar")->findChild<QWidget *>("navBarView"), nullptr);
    EXPECT_EQ(layout->scope("mixer")->findChild<QWidget *>("mixerView"), nullptr);
    nav.changeWindow(false);
    EXPECT_NE(layout->scope("navBar")->findChild<QWidget *>("navBarView"), nullptr);

    NavFrameState state = nav.state();
    state.route = "/area/detail?areaId=20001";
    nav.setState(state);
    EXPECT_FALSE(layout->scope("voiceChannelDetailPage")->isHidden());
}

/// A panel that is empty until asked to show, as the collapse hint is.
class GrowingPanel final : public QWidget {
public:
    [[nodiscard]] QSize sizeHint() const override { return m_size; }
    void grow(QSize size)
    {
        m_size = size;
        updateGeometry();
    }

private:
    QSize m_size{0, 0};
};

TEST_F(MainWindowFrameTest, APanelThatGrowsIsPlacedAgainAndTheVoiceToggleJoinsTheTitleBar)
{
    QWidget host;
    MainWindowSlots panels = someSlots();
    GrowingPanel *prompt = nullptr;
    panels.promptDialog = [&prompt] { return prompt = new GrowingPanel; };
    panels.voiceDetailToggle = [] { return label("toggleView"); };
    MainWindowControl::Options options;
    options.panels = panels;
    auto *frame = new MainWindowControl(&nav, options, &host);
    auto *layout = frame->defaultMainWindow()->mainLayout();
    EXPECT_TRUE(layout->appBar()->buttons()->buttonNames().contains(QStringLiteral("voiceDetail")));
    host.resize(1200, 800);
    host.show();
    ASSERT_TRUE(test_support::waitFor([&] { return layout->isVisible(); }));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->size(), QSize(0, 0));

    prompt->grow(QSize(256, 118));
    ASSERT_TRUE(test_support::waitFor([&] { return prompt->size() == QSize(256, 118); }));
    EXPECT_EQ(prompt->geometry().topLeft(), QPoint(prompt->parentWidget()->width() - 12 - 256, 35));
}

TEST_F(MainWindowFrameTest, TheFullScreenCoverCoversTheWindow)
{
    QWidget host;
    auto *frame = control(host);
    auto *main = frame->defaultMainWindow();
    EXPECT_FALSE(main->hasFullScreenCover());
    main->setFullScreenCover(true);
    EXPECT_TRUE(main->hasFullScreenCover());
}
