#include "ui/nav/nav_bar.h"

#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/provider/disturb_holder.h"
#include "select/context_menu_mixin.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/nav/area_icon.h"
#include "ui/nav/area_icons_wrapper.h"
#include "ui/nav/nav_icon.h"
#include "ui/nav/nav_scroll_controller.h"
#include "ui/nav/nav_slider.h"
#include "ui/pages/login/login_layout.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QVariantAnimation>

#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

/// Runs an animation of its own to its end: a scroll still animating would have moved with it,
/// since every animation steps on the same frame timer.
bool animationFramesPass()
{
    QVariantAnimation frames;
    frames.setStartValue(0.0);
    frames.setEndValue(1.0);
    frames.setDuration(60);
    frames.start();
    return waitFor([&] { return frames.state() == QAbstractAnimation::Stopped; });
}

class MutedAreas final : public DisturbHolder {
public:
    using DisturbHolder::DisturbHolder;
    QStringList muted;
    QStringList calls;
    bool areaNotificationsAllowed(const QString &areaId) const override { return !muted.contains(areaId); }
    void setAreaDisturb(const QString &areaId, bool disturb) override
    {
        calls.append(areaId + (disturb ? ":on" : ":off"));
    }
    void close() override {}
};

// Where the square mark of the product's logo lies in a picture, as white-on-colour pixels
// sampled on a 32 x 32 grid.
QList<bool> markPixels(const QImage &picture, const QRect &mark)
{
    const QImage grid = picture.copy(mark).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QList<bool> white;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor c = grid.pixelColor(x, y);
            white.append(std::min({c.red(), c.green(), c.blue()}) > 160);
        }
    }
    return white;
}

TEST(ProductLogo, TheNavBarShowsTheSameMarkAsTheLoginWindow)
{
    NavBanner banner;
    zeph::LoginLayout login(new QWidget, new QWidget);
    auto *loginLogo = login.findChild<QLabel *>(QStringLiteral("logo"));
    ASSERT_NE(loginLogo, nullptr);
    // The rounded squares: 32 across at (2, 7) in the banner, 74 across at (4, 14) in the logo.
    const QList<bool> nav = markPixels(banner.grab().toImage(), QRect(2, 7, 32, 32));
    const QList<bool> signIn = markPixels(loginLogo->grab().toImage(), QRect(4, 14, 74, 74));
    int both = 0;
    int either = 0;
    for (int i = 0; i < nav.size(); ++i) {
        both += nav[i] && signIn[i];
        either += nav[i] || signIn[i];
    }
    ASSERT_GT(either, 40) << "a mark is drawn";
    EXPECT_GE(double(both) / either, 0.6) << "the strokes of the two marks lie on each other";
}

// A 300 x 600 window with the nav bar 12 px from its left edge, as the main window places it.
class NavBarTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        NavService::instance().resetForTest();
        NavService::instance().installHooks();
        MyAreasBloc::Dependencies deps;
        deps.hasUnread = [](QString areaId) -> QCoro::Task<bool> { co_return areaId == "20002" || areaId == "20004"; };
        deps.mentionCounts = [](bool) -> QCoro::Task<QList<AreaMentionCount>> {
            co_return QList<AreaMentionCount>{{"20003", 3}};
        };
        m_myAreas = std::make_unique<MyAreasBloc>(SessionContext::application(), "", nullptr, deps);
        m_myAreas->add(MyAreasInitialize{""});
        m_nav = std::make_unique<NavBloc>(SessionContext::application());
        m_nav->add(NavInitial{});
        m_nav->add(NavChanged{"/area/detail?areaId=20001"});
        m_disturb = new MutedAreas(&m_window);
        m_disturb->muted = {"20004"};
        m_window.resize(300, 600);
        m_bar = new NavBar(*m_nav, *m_myAreas, m_images, {.chatDot = {}, .disturb = m_disturb, .openCreateArea = [this] { ++m_createOpened; }},
                           &m_window);
        m_bar->setGeometry(12, 0, NavBar::kWidth, 600);
        m_window.show();
        ASSERT_TRUE(waitFor([&] { return m_bar->strip()->slotsInOrder().size() == 12; }));
        ASSERT_TRUE(waitFor([&] { return m_bar->slider() != nullptr && m_bar->controller()->hasPosition(); }));
    }
    void TearDown() override
    {
        delete m_bar;
        m_myAreas->close();
        m_nav->close();
        NavService::instance().resetForTest();
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }
    AreaIconDraggableWrapper *slot(const QString &id) const { return m_bar->strip()->slotOf(id); }
    void route(const QString &to)
    {
        m_nav->add(NavChanged{to});
    }
    // A drop of `dragged` on `target`'s slot at height `y` (upper zone under 28).
    void dropOn(const QString &dragged, const QString &target, int y)
    {
        m_bar->strip()->dragStarted(dragged);
        QMimeData mime;
        mime.setData(AreaIconDraggableWrapper::kMimeType, dragged.toUtf8());
        // Qt delivers moves and drops only to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(20, y), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slot(target), &enter);
        QDragMoveEvent move(QPoint(20, y), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slot(target), &move);
        m_linesShown += m_bar->strip()->insertionLine() == std::make_pair(target, y < 28) ? 1 : 0;
        QDropEvent drop(QPointF(20, y), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slot(target), &drop);
        m_dropsAccepted += drop.isAccepted() ? 1 : 0;
        m_bar->strip()->dragEnded();
    }

    user_widgets_test::FakeImageSource m_images;
    QWidget m_window;
    std::unique_ptr<MyAreasBloc> m_myAreas;
    std::unique_ptr<NavBloc> m_nav;
    MutedAreas *m_disturb = nullptr;
    NavBar *m_bar = nullptr;
    int m_createOpened = 0;
    int m_dropsAccepted = 0;
    int m_linesShown = 0;
    timing::ScopedTimeScale m_scale{0.01};
};

TEST_F(NavBarTest, MarkerFollowsTheRouteAndTheStrip)
{
    NavSlider *slider = m_bar->slider();
    EXPECT_EQ(slider->targetTop(), 490) << "area 20001 (index 0) in a 600 px window";
    route("/discovery");
    EXPECT_EQ(slider->targetTop(), 94);
    EXPECT_FALSE(slider->masksShown());
    route("/chat/friend");
    EXPECT_EQ(slider->targetTop(), 150);

    // From a button to an area: a 300 ms move without masks, then masks and immediate moves.
    route("/area/detail?areaId=20002");
    EXPECT_EQ(slider->targetTop(), 434);
    EXPECT_TRUE(slider->isMoving());
    EXPECT_FALSE(slider->masksShown());
    ASSERT_TRUE(waitFor([&] { return !slider->isMoving() && slider->masksShown(); }));
    EXPECT_EQ(slider->currentTop(), 434);
    m_bar->controller()->jumpTo(200);
    EXPECT_EQ(slider->targetTop(), 535) << "icon below the strip: parked under the bottom mask (H − 65)";
    EXPECT_FALSE(slider->isMoving());
    EXPECT_EQ(slider->currentTop(), 535);
    m_bar->controller()->jumpTo(0);
    EXPECT_EQ(slider->currentTop(), 434) << "back with its icon";

    // An area not in the list: below the first icon at once, then parked.
    route("/area/detail?areaId=29999");
    EXPECT_EQ(slider->targetTop(), 546);
    // Placed again once the marker's move time is over.
    EXPECT_TRUE(waitFor([&] {
        slider->place();
        return slider->targetTop() == 535;
    }));

    // The window grows: recomputed from the new height, the strip not nudged.
    route("/area/detail?areaId=20001");
    ASSERT_TRUE(waitFor([&] { return !slider->isMoving(); }));
    m_window.resize(300, 700);
    m_bar->setGeometry(12, 0, NavBar::kWidth, 700);
    EXPECT_TRUE(waitFor([&] { return slider->targetTop() == 590; })) << slider->targetTop();
    EXPECT_EQ(m_bar->controller()->offset(), 0);
}

TEST_F(NavBarTest, ButtonsAndIconsNavigateOrShakeWhileLocked)
{
    QTest::mouseClick(m_bar->discoveryButton(), Qt::LeftButton);
    EXPECT_EQ(m_nav->state().route, "/discovery");
    EXPECT_TRUE(m_bar->discoveryButton()->isSelected());
    QTest::mouseClick(m_bar->chatButton(), Qt::LeftButton);
    EXPECT_EQ(m_nav->state().route, "/chat");
    EXPECT_TRUE(m_bar->chatButton()->isSelected());
    EXPECT_FALSE(m_bar->chatButton()->hasDot()) << "no sessions holder yet: the dot stays off";

    QTest::mouseClick(slot("20003")->icon(), Qt::LeftButton, {}, QPoint(23, 23));
    ASSERT_TRUE(waitFor([&] { return m_myAreas->state().enterAreaId == "20003"; }));
    QTest::mouseClick(m_bar->createButton(), Qt::LeftButton);
    EXPECT_EQ(m_createOpened, 1);

    m_nav->add(NavChangeLock{true});
    const qint64 shakes = m_nav->state().shakeTime;
    QTest::mouseClick(m_bar->createButton(), Qt::LeftButton);
    EXPECT_EQ(m_createOpened, 1) << "locked: no dialog";
    EXPECT_NE(m_nav->state().shakeTime, shakes);
    const qint64 enterTime = m_myAreas->state().enterAreaTime;
    QTest::mouseClick(slot("20004")->icon(), Qt::LeftButton, {}, QPoint(23, 23));
    // An enter would stamp a later time: once the queue and the holder are through, none came.
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(waitFor([&] { return !m_myAreas->isBusy(); }));
    EXPECT_EQ(m_myAreas->state().enterAreaId, "20003") << "locked: no enter";
    EXPECT_EQ(m_myAreas->state().enterAreaTime, enterTime) << "locked: no enter";
    EXPECT_EQ(m_nav->state().lockResult, NavBloc::kLockWarning);
}

TEST_F(NavBarTest, TheCreateButtonSaysItIsNotOpenWhileNoDialogIsInstalled)
{
    QWidget window;
    window.resize(100, 600);
    auto *bar = new NavBar(*m_nav, *m_myAreas, m_images, {}, &window);
    bar->setGeometry(12, 0, NavBar::kWidth, 600);
    window.show();
    QTest::mouseClick(bar->createButton(), Qt::LeftButton);
    EXPECT_EQ(m_toasts, QStringList{"info 创建/加入域暂未开放"});
}

TEST_F(NavBarTest, AnAreaWithoutAPictureShowsItsInitial)
{
    const std::pair<const char *, const char *> initials[] = {
        {"读书会", "读"}, {"alpha team", "A"}, {"  walkers", "W"}, {"🎮 夜猫子", "🎮"}, {"", ""}, {"   ", ""}};
    for (const auto &[name, initial] : initials) {
        EXPECT_EQ(AreaIcon::initialOf(QString::fromUtf8(name)), QString::fromUtf8(initial)) << name;
    }
    // The seeded areas have no pictures: each tile shows its own initial.
    AreaIcon *icon = slot("20003")->icon();
    const auto *initial = icon->findChild<QWidget *>("areaInitial");
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial->property("initial").toString(), "读");
    EXPECT_EQ(initial->geometry(), QRect(2, 2, AreaIcon::kAvatar, AreaIcon::kAvatar));
    EXPECT_NE(slot("20004")->icon()->findChild<QWidget *>("areaInitial")->property("initial"), initial->property("initial"));
    // A picture replaces it.
    AreaItemWithUnReadMessageStatus pictured = icon->area();
    pictured.avatar = QStringLiteral("http://127.0.0.1:9/area.png");
    icon->update(pictured, false, true);
    EXPECT_EQ(icon->findChild<QWidget *>("areaInitial"), nullptr);
}

TEST_F(NavBarTest, FramesAndBadges)
{
    ASSERT_TRUE(waitFor([&] { return slot("20003")->icon()->badge() != nullptr && slot("20004")->icon()->badge() != nullptr; }));
    EXPECT_TRUE(slot("20001")->icon()->isSelected());
    EXPECT_EQ(slot("20001")->icon()->badge(), nullptr);
    EXPECT_EQ(slot("20005")->icon()->badge(), nullptr);
    // Muted with unread and no mentions: a grey plain dot.
    using Badge = AreaIcon::Badge;
    EXPECT_EQ(slot("20004")->icon()->badgeState(), (Badge{0, false}));
    EXPECT_EQ(slot("20002")->icon()->badgeState(), (Badge{0, true}));
    EXPECT_EQ(slot("20003")->icon()->badgeState(), (Badge{3, true}));
    // Selecting an area with a badge hides its badge.
    route("/area/detail?areaId=20003");
    EXPECT_EQ(slot("20003")->icon()->badge(), nullptr);
    EXPECT_EQ(slot("20003")->icon()->tooltip()->props().text, "读书会");
    EXPECT_NE(slot("20004")->icon()->tooltip()->props().text, "周末球队") << "a muted area's name carries the muted mark";
}

TEST_F(NavBarTest, MenuEntriesWaitForTheirFeaturesButDoNotDisturbWorks)
{
    auto names = [this] {
        QStringList list;
        for (const auto &action : m_bar->strip()->contextMenu()->allActions()) {
            list.append(action.isDivider ? "—" : action.name);
        }
        return list;
    };
    m_bar->strip()->openMenu("20003", m_window.mapToGlobal(QPoint(40, 300)));
    ASSERT_TRUE(m_bar->strip()->contextMenu()->isOpen());
    EXPECT_EQ(names(), QStringList({"邀请其他人", "—", "开启免打扰", "—", "退出域"}));
    m_bar->strip()->contextMenu()->allActions()[0].onTap();
    EXPECT_EQ(m_toasts, QStringList{"info 邀请其他人暂未开放"}) << "no invitations yet: it says so";
    m_bar->strip()->contextMenu()->allActions()[2].onTap();
    EXPECT_EQ(m_disturb->calls, QStringList{"20003:on"});
    m_bar->strip()->contextMenu()->dismissMenu();

    m_bar->strip()->openMenu("20001", m_window.mapToGlobal(QPoint(40, 300)));
    EXPECT_EQ(names(), QStringList({"邀请其他人", "—", "开启免打扰"})) << "the owner cannot quit";
    m_bar->strip()->openMenu("20004", m_window.mapToGlobal(QPoint(40, 300)));
    EXPECT_EQ(names()[2], "关闭免打扰");
    m_bar->strip()->contextMenu()->dismissMenu();
}

TEST_F(NavBarTest, DropTableReordersAndTheServiceKeepsTheOrder)
{
    const QStringList start = m_myAreas->state().areaIds();
    QStringList expected = start;
    expected.move(0, 2); // A onto the upper half of C: B, C, A, ...
    dropOn("20001", "20003", 10);
    EXPECT_EQ(m_dropsAccepted, 1);
    EXPECT_EQ(m_linesShown, 1) << "the upper insertion line while over the upper zone";
    EXPECT_FALSE(m_bar->strip()->insertionLine().has_value()) << "hidden after the drop";
    ASSERT_TRUE(waitFor([&] { return m_myAreas->state().areaIds() == expected; }));
    EXPECT_EQ(m_service.data()["joined"]["10001"][2], "20001");
    EXPECT_FALSE(slot("20001")->showsPlaceholder());

    // Now B, C, A: A onto the lower half of C gives B, A, C.
    QStringList lower = expected;
    lower.move(2, 1);
    dropOn("20001", "20003", 40);
    ASSERT_TRUE(waitFor([&] { return m_myAreas->state().areaIds() == lower; }));

    const auto sorts = requestsTo("/sortChange").size();
    dropOn("20002", "20002", 10);
    dropOn("20002", "20002", 40);
    EXPECT_FALSE(m_bar->strip()->draggingAreaId().has_value());
    // A real drop after them is the sentinel: when its order arrives, it is the only one sent.
    dropOn("20003", "20002", 10);
    ASSERT_TRUE(waitFor([&] { return requestsTo("/sortChange").size() > sorts; }));
    ASSERT_TRUE(waitFor([&] { return !m_myAreas->isBusy(); }));
    EXPECT_EQ(requestsTo("/sortChange").size(), sorts + 1) << "a drop on its own slot sends nothing";
}

TEST_F(NavBarTest, StepScrollPassesTheSlotBoundaries)
{
    QList<qreal> stops;
    QObject::connect(m_bar->controller(), &NavScrollController::animationFinished, &m_context,
                     [&] { stops.append(m_bar->controller()->offset()); });
    const qreal view = m_bar->controller()->viewport();
    ASSERT_GT(view, 0);
    route("/area/detail?areaId=20010"); // index 9
    const qreal end = 56 * 10 - view;
    ASSERT_TRUE(waitFor([&] { return !stops.isEmpty() && stops.last() == end; })) << stops.size();
    for (qreal boundary : {56.0, 112.0, 168.0}) {
        EXPECT_TRUE(stops.contains(boundary)) << boundary;
    }
    EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end()));

    // A route for an area not in the list scrolls back to 0 step by step.
    stops.clear();
    route("/area/detail?areaId=29999");
    ASSERT_TRUE(waitFor([&] { return m_bar->controller()->offset() == 0 && !m_bar->controller()->isAnimating(); }));
    EXPECT_TRUE(std::is_sorted(stops.rbegin(), stops.rend()));
    EXPECT_GE(stops.size(), 3);
}

TEST_F(NavBarTest, TheStripShowsWholeIconsOnlyAtRest)
{
    AreaIconsWrapper *strip = m_bar->strip();
    for (const int barHeight : {600, 640, 671, 700}) {
        SCOPED_TRACE(barHeight);
        m_window.resize(300, barHeight);
        m_bar->setGeometry(12, 0, NavBar::kWidth, barHeight);
        for (const qreal offset : {0.0, 56.0, 112.0}) {
            m_bar->controller()->jumpTo(offset);
            ASSERT_TRUE(test_support::flushPosted());
            // Where the strip's icons can be seen: its viewport when it has one.
            const auto *viewport = strip->findChild<QWidget *>("NavAreaIconsViewport");
            const QRect seen = viewport != nullptr ? viewport->geometry() : strip->rect();
            int whole = 0;
            for (AreaIconDraggableWrapper *area : strip->slotsInOrder()) {
                const QRect icon(area->icon()->mapTo(strip, QPoint(0, 0)), area->icon()->size());
                if (icon.intersects(seen)) {
                    EXPECT_TRUE(seen.contains(icon)) << area->objectName().toStdString() << " is cut";
                    ++whole;
                }
            }
            EXPECT_GE(whole, 5);
        }
    }
}

TEST_F(NavBarTest, AutomaticScrollBands)
{
    AreaIconsWrapper *strip = m_bar->strip();
    NavScrollController *controller = m_bar->controller();
    strip->dragStarted("20001");
    EXPECT_TRUE(slot("20001")->showsPlaceholder());
    strip->dragUpdated(QPointF(30, 100)); // above the strip
    EXPECT_TRUE(strip->isDraggingScroll());
    EXPECT_TRUE(controller->isAnimating());
    ASSERT_TRUE(test_support::flushPosted());
    strip->dragUpdated(QPointF(30, 560)); // lower band while the upper scroll runs: nothing new
    EXPECT_TRUE(controller->isAnimating());
    strip->dragUpdated(QPointF(30, 300)); // outside both: stops at once
    EXPECT_FALSE(controller->isAnimating());
    EXPECT_FALSE(strip->isDraggingScroll());
    const qreal stoppedAt = controller->offset();
    ASSERT_TRUE(animationFramesPass());
    EXPECT_EQ(controller->offset(), stoppedAt);

    strip->dragUpdated(QPointF(30, 100));
    ASSERT_TRUE(waitFor([&] { return controller->offset() == controller->maxExtent(); }));
    strip->dragUpdated(QPointF(30, 300));
    strip->dragUpdated(QPointF(30, 560));
    ASSERT_TRUE(waitFor([&] { return controller->offset() == 0; }));
    strip->dragEnded();
    EXPECT_FALSE(slot("20001")->showsPlaceholder());
}

} // namespace
