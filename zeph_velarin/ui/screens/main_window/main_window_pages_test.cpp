#include "ui/screens/main_window/main_window_page_view.h"

#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_fakes.h"
#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "uikit/buttons/button.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/overlay/overlay_host.h"
#include "ui/pages/onboard/onboard_overlay.h"
#include "ui/screens/main_window/main_channel_invitation_listener.h"
#include "ui/screens/main_window/nav_bloc_main_window_nav.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace zeph;
using namespace zeph::test_fakes;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

TEST(MainWindowPageRoutes, InitialPageAndJumpTables)
{
    const std::pair<const char *, int> initial[] = {{"/discovery", 0}, {"/area/detail?areaId=1", 3}, {"/chat/friend", 1},
                                                    {"/setting/voice", 2}, {"/area/setting?areaId=1", 2}, {"/other", 2}};
    for (const auto &[route, page] : initial) {
        EXPECT_EQ(MainWindowPageView::initialPage(route), page) << route;
    }
    const std::pair<const char *, std::optional<int>> jumps[] = {{"/discovery", 0}, {"/chat", 1}, {"/setting/system", 2},
                                                                 {"/area/setting?areaId=1", 3}, {"/area/detail", 3},
                                                                 {"/other", std::nullopt}};
    for (const auto &[route, page] : jumps) {
        EXPECT_EQ(MainWindowPageView::pageForRoute(route), page) << route;
    }
}

class MainWindowPagesTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        NavService::instance().resetForTest();
        NavService::instance().installHooks();
        m_log = fillFakes(m_slots);
        m_window.resize(1200, 700);
        // Stand-ins for the controls the guides' steps point at.
        const std::pair<const char *, QRect> controls[] = {
            {"DiscoverAreaSearchBar", QRect(400, 60, 500, 40)}, {"mineAvatar", QRect(260, 30, 38, 38)},
            {"navIcon-创建/加入域", QRect(12, 640, 46, 46)},     {"areaMoreIcon", QRect(280, 60, 24, 24)},
            {"SendBarRobotButton", QRect(900, 650, 24, 24)}};
        for (const auto &[name, box] : controls) {
            auto *control = new QWidget(&m_window);
            control->setObjectName(QString::fromUtf8(name));
            control->setGeometry(box);
        }
    }
    void TearDown() override
    {
        delete m_provider;
        NavService::instance().resetForTest();
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }
    void storeGuide(const char *text) { m_service.data()["noviceGuides"]["10001"] = text; }
    void build(const QString &initArea = {}, MainWindowPages pages = {})
    {
        m_provider = new MainBlocsProvider(
            SessionContext::application(), m_slots, initArea, [this, pages](MainBlocsProvider &provider) -> QWidget * {
                m_pages = new MainWindowPageView(provider, pages);
                return m_pages;
            },
            &m_window);
        m_provider->resize(m_window.size());
        m_window.show();
    }
    [[nodiscard]] QList<ui::DialogRoute *> openRoutes() const
    {
        QList<ui::DialogRoute *> open;
        for (QWidget *entry : ui::OverlayHost::of(const_cast<QWidget *>(&m_window))->entries()) {
            auto *route = qobject_cast<ui::DialogRoute *>(entry);
            if (route && route->isOpen()) {
                open.append(route);
            }
        }
        return open;
    }
    [[nodiscard]] OnboardOverlay *overlay() const
    {
        return m_pages->guideRoute() && m_pages->guideRoute()->isOpen()
            ? qobject_cast<OnboardOverlay *>(m_pages->guideRoute()->content())
            : nullptr;
    }
    FakeChangelog *changelog() const { return dynamic_cast<FakeChangelog *>(m_provider->holder(MainHolderRow::changelog)); }

    QWidget m_window;
    MainBlocsProvider *m_provider = nullptr;
    MainWindowPageView *m_pages = nullptr;
    MainHolderSlots m_slots;
    std::shared_ptr<HolderLog> m_log;
    timing::ScopedTimeScale m_scale{0.01};
};

TEST_F(MainWindowPagesTest, PagesFollowTheRouteInTheirFocusWrappers)
{
    storeGuide(R"({"discoverStep":4,"detailStep":3})");
    build("20002");
    EXPECT_EQ(m_pages->currentIndex(), 3);
    EXPECT_EQ(m_pages->count(), 4);
    EXPECT_EQ(m_pages->objectName(), "main_window_page");
    const struct {
        const char *route;
        int page;
    } steps[] = {{"/discovery", 0}, {"/chat/friend", 1}, {"/setting/voice", 2}, {"/area/setting?areaId=20002", 3}, {"/other", 3}};
    for (const auto &step : steps) {
        m_provider->navBloc().add(NavChanged{step.route});
        EXPECT_EQ(m_pages->currentIndex(), step.page) << step.route;
    }
    EXPECT_TRUE(m_pages->widget(0)->findChild<QWidget *>("sectionPage-发现")) << "a plain page until discovery lands";
}

TEST_F(MainWindowPagesTest, EscapeOnAPageWithABackControlGoesBackUnlessAboveTakesIt)
{
    storeGuide(R"({"discoverStep":4,"detailStep":3})");
    MainWindowPages pages;
    pages.settings = [](MainBlocsProvider &provider, const MainWindowPages::SettingRoutes &) -> QWidget * {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        NavBloc *nav = &provider.navBloc();
        column->addWidget(new ui::BoxedTextWithIconBack([nav] { nav->add(NavChanged{"/discovery"}); }));
        auto *field = new QLineEdit;
        field->setObjectName("settingField");
        column->addWidget(field);
        return page;
    };
    build({}, pages);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    NavBloc &nav = m_provider->navBloc();
    auto *field = m_pages->findChild<QLineEdit *>("settingField");
    ASSERT_NE(field, nullptr);
    const auto escape = [&] { QTest::keyClick(m_window.windowHandle(), Qt::Key_Escape); };

    const struct {
        const char *name;
        std::function<void()> focus;
    } focuses[] = {{"a field of the page", [&] { field->setFocus(); }},
                   {"no widget", [&] {
                        if (QWidget *focused = m_window.focusWidget()) {
                            focused->clearFocus();
                        }
                    }}};
    for (const auto &c : focuses) {
        nav.add(NavChanged{"/setting/system"});
        ASSERT_TRUE(waitFor([&] { return field->isVisible(); })) << c.name;
        c.focus();
        escape();
        EXPECT_EQ(nav.state().route, "/discovery") << c.name;
    }

    // A page without a back control keeps its route.
    escape();
    EXPECT_EQ(nav.state().route, "/discovery");

    // A dialog above the page takes the Escape: it closes, the page stays.
    nav.add(NavChanged{"/setting/system"});
    ASSERT_TRUE(waitFor([&] { return field->isVisible(); }));
    ui::DialogRoute *dialog = ui::openBasicDialog(&m_window, [](ui::DialogRoute &) { return new QWidget; });
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return dialog->hasFocus() || m_window.focusWidget() == dialog; }));
    QPointer<ui::DialogRoute> guard(dialog);
    escape();
    EXPECT_TRUE(!guard || !guard->isOpen());
    EXPECT_EQ(nav.state().route, "/setting/system");
    escape();
    EXPECT_EQ(nav.state().route, "/discovery");
}

TEST_F(MainWindowPagesTest, NewUserWalksThroughTheDiscoveryGuideAndEachStepIsPosted)
{
    build();
    ASSERT_TRUE(waitFor([&] { return overlay() != nullptr; }));
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->shownStep() == step; })) << step;
        QTest::mouseClick(overlay()->button(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return requestsTo("/person/v1/noviceGuide").size() == step + 1; })) << step;
    }
    ASSERT_TRUE(waitFor([&] { return overlay() == nullptr; })) << "the overlay closes after the last step";
    EXPECT_EQ(m_provider->onBoardCubit().state().discoverStep, 4);
    EXPECT_TRUE(openRoutes().isEmpty());
    EXPECT_FALSE(m_log->calls.contains("changelog.need")) << "a user in the guide sees no change log";
    EXPECT_TRUE(m_log->calls.contains("changelog.seen"));
}

TEST_F(MainWindowPagesTest, FinishingTheGuideClosesItsOwnOverlayOnlyEvenFromAnotherPage)
{
    storeGuide(R"({"discoverStep":3,"detailStep":3})");
    build();
    ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->shownStep() == 3; }));
    ui::DialogRoute *guide = m_pages->guideRoute();
    m_provider->navBloc().add(NavChanged{"/chat"});
    ui::DialogRoute *above = ui::openBasicDialog(&m_window, [](ui::DialogRoute &) { return new QWidget; });
    ASSERT_NE(above, nullptr);
    auto click = m_provider->onBoardCubit().onboardClick(OnboardPage::discover);
    ASSERT_TRUE(waitFor([&] { return !guide->isOpen(); }));
    EXPECT_TRUE(above->isOpen()) << "the dialog above the guide stays";
    above->pop();
}

TEST_F(MainWindowPagesTest, AreaGuideOpensOnEnteringAnAreaAndItsButtonActsOnlyThere)
{
    storeGuide(R"({"discoverStep":4,"detailStep":1})");
    build();
    ASSERT_TRUE(waitFor([&] { return m_provider->onBoardCubit().state().detailStep == 1; }));
    EXPECT_EQ(overlay(), nullptr) << "not on discovery";
    m_provider->navBloc().add(NavChanged{"/area/detail?areaId=20001"});
    ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->guide() == OnboardGuide::areaDetail; }));
    EXPECT_EQ(overlay()->shownStep(), 1);
    NavService::instance().setRoutePath("/chat"); // the in-window route moved on under the overlay
    QTest::mouseClick(overlay()->button(), Qt::LeftButton);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(m_provider->onBoardCubit().state().detailStep, 1);
    NavService::instance().setRoutePath("/area/detail?areaId=20001");
    QTest::mouseClick(overlay()->button(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->shownStep() == 2; }));
}

TEST_F(MainWindowPagesTest, AnAreaGuideWaitingForItsControlGivesWayToTheDiscoveryGuide)
{
    timing::ScopedTimeScale slow(1.0); // the waiting guide must still be open when the route moves
    m_window.findChild<QWidget *>("SendBarRobotButton")->setVisible(false);
    storeGuide(R"({"discoverStep":1,"detailStep":2})");
    build("20001");
    ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->guide() == OnboardGuide::areaDetail; }));
    ui::DialogRoute *waiting = m_pages->guideRoute();
    ASSERT_TRUE(waitFor([&] { return waiting->isHidden(); })) << "no robot button: hidden, the window stays usable";
    m_provider->navBloc().add(NavChanged{"/discovery"});
    ASSERT_TRUE(waitFor([&] { return overlay() && overlay()->guide() == OnboardGuide::discover && overlay()->shownStep() == 1; }));
    EXPECT_FALSE(waiting->isOpen());
    EXPECT_EQ(m_provider->onBoardCubit().state().detailStep, 2) << "the area guide waits for another visit";
}

TEST_F(MainWindowPagesTest, NoGuideOverlayWhileTheFloatingVoiceWindowShows)
{
    build();
    m_provider->navBloc().add(NavChangedWindow{true});
    ASSERT_TRUE(NavService::instance().isVoiceFloatingWindow());
    ASSERT_TRUE(waitFor([&] { return m_provider->onBoardCubit().state().discoverStep == 1; }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(openRoutes().isEmpty());
}

TEST_F(MainWindowPagesTest, ChangeLogAfterALoadedFinishedGuide)
{
    struct Case {
        bool needShow;
        QStringList calls;
    };
    for (const Case &c : {Case{true, {"changelog.need", "changelog.view", "changelog.seen"}},
                          Case{false, {"changelog.need"}}}) {
        storeGuide(R"({"discoverStep":4,"detailStep":3})");
        m_slots.fill(MainHolderRow::changelog, [this, c](QObject *p, const QString &) -> MainHolder * {
            auto *fake = new FakeChangelog(p, "ChangelogCubit", m_log);
            fake->needShow = c.needShow;
            return fake;
        });
        m_log->calls.clear();
        build();
        ASSERT_TRUE(waitFor([&] { return m_log->calls.filter("changelog").size() == c.calls.size(); }));
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(m_log->calls.filter("changelog"), c.calls);
        EXPECT_EQ(openRoutes().size(), c.needShow ? 1 : 0);
        for (ui::DialogRoute *route : openRoutes()) {
            route->pop();
        }
        delete m_provider;
        m_provider = nullptr;
    }
}

TEST_F(MainWindowPagesTest, LeavingVoiceSettingsStopsTheMicTestAndInvitationsEnterForUsersWithoutAreas)
{
    storeGuide(R"({"discoverStep":4,"detailStep":3})");
    m_service.data()["joined"]["10001"] = Json::array();
    build();
    m_provider->navBloc().add(NavChanged{"/setting/voice"});
    m_provider->navBloc().add(NavChanged{"/setting/voice/test"});
    EXPECT_FALSE(m_log->calls.contains("mixer.stopMicTester"));
    m_provider->navBloc().add(NavChanged{"/setting/system"});
    EXPECT_EQ(m_log->calls.filter("stopMicTester").size(), 1);

    auto *invitations = dynamic_cast<FakeInvitation *>(m_provider->holder(MainHolderRow::channelInvitation));
    ASSERT_TRUE(waitFor([&] { return requestsTo("/userSubscribeArea/v1/list").size() >= 1; }));
    ASSERT_TRUE(waitFor([&] { return !m_provider->myAreasBloc().isBusy(); })); // the list's answer is in
    Q_EMIT invitations->enterChannelPressed("20001");
    ASSERT_TRUE(waitFor([&] { return m_provider->navBloc().state().route == "/area/detail?areaId=20001"; }));
    m_service.data()["joined"]["10001"] = Json::array({"20001"});
    m_provider->myAreasBloc().add(MyAreasFetchAreaList{});
    ASSERT_TRUE(waitFor([&] { return !m_provider->myAreasBloc().state().subscribedAreaList.isEmpty(); }));
    const auto enters = requestsTo("/area/v1/enter").size();
    Q_EMIT invitations->enterChannelPressed("20002");
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(waitFor([&] { return !m_provider->myAreasBloc().isBusy() && !m_provider->navBloc().isBusy(); }));
    EXPECT_EQ(m_provider->navBloc().state().route, "/area/detail?areaId=20001") << "a user with areas is not moved";
    EXPECT_EQ(requestsTo("/area/v1/enter").size(), enters) << "a user with areas is not moved";
}

TEST_F(MainWindowPagesTest, InvitationDialogOnlyWhileSignedIn)
{
    storeGuide(R"({"discoverStep":4,"detailStep":3})");
    bool signedIn = false;
    m_slots.fill(MainHolderRow::changelog, {}); // no change log over the window
    build();
    auto *invitations = dynamic_cast<FakeInvitation *>(m_provider->holder(MainHolderRow::channelInvitation));
    auto *listener = new MainChannelInvitationListener(new QWidget, invitations, [&] { return signedIn; }, &m_window);
    listener->resize(m_window.size());
    listener->show();
    ChannelInvitationDetail detail;
    detail.areaId = "20002";
    detail.areaName = "设计小组";
    Q_EMIT invitations->invitationToDeal(detail);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(openRoutes().isEmpty());
    signedIn = true;
    ui::DialogRoute *before = ui::openBasicDialog(&m_window, [](ui::DialogRoute &) { return new QWidget; });
    Q_EMIT invitations->invitationToDeal(detail);
    ASSERT_TRUE(waitFor([&] { return openRoutes().size() == 1; }));
    EXPECT_FALSE(before->isOpen()) << "the top dialog makes way";
    EXPECT_TRUE(m_log->calls.contains("invitation.dialog(20002)"));
}

TEST_F(MainWindowPagesTest, TheFrameFollowsTheNavigationHolder)
{
    build();
    NavBlocMainWindowNav frame(m_provider->navBloc());
    QList<NavFrameState> states;
    QObject::connect(&frame, &MainWindowNav::stateChanged, &m_context, [&](const NavFrameState &s) { states.append(s); });
    QList<bool> switches;
    QObject::connect(&frame, &MainWindowNav::windowSwitched, &m_context, [&](bool f) { switches.append(f); });
    m_provider->navBloc().add(NavChanged{"/chat"});
    frame.changeWindow(true);
    EXPECT_TRUE(frame.state().isVoiceFloatingWindow);
    EXPECT_TRUE(frame.isVoiceFloatingWindow());
    EXPECT_EQ(switches, QList<bool>{true});
    m_provider->navBloc().add(NavChangeLock{true});
    m_provider->navBloc().add(NavChanged{"/discovery"});
    EXPECT_NE(frame.state().shakeTime, 0);
    ASSERT_GE(states.size(), 3);
    EXPECT_EQ(states.first().route, "/chat");
}

} // namespace
