#include "ui/pages/onboard/onboard_overlay.h"

#include "service/account/auth_data_provider.h"

#include "data/data/provider_test_support.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "uikit/buttons/button.h"
#include "uikit/dialogs/dialog_route.h"

#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

TEST(OnboardCardPlacement, BesideItsControlInsideTheWindowPointingAtIt)
{
    using P = OnboardCardPlacement;
    const QSize overlay(1000, 700);
    const QSize card(300, 120);
    struct Case {
        const char *name;
        QRect target;
        OnboardCardSide side;
    };
    const Case cases[] = {
        {"below, in the middle", QRect(250, 60, 24, 24), OnboardCardSide::below},
        {"below, at the right edge", QRect(960, 40, 24, 24), OnboardCardSide::below},
        {"above, near the bottom", QRect(700, 650, 24, 24), OnboardCardSide::above},
        {"right, at the bottom left (the create button)", QRect(12, 640, 46, 46), OnboardCardSide::right},
        {"right, in the middle", QRect(100, 300, 40, 40), OnboardCardSide::right},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const P placed = placeOnboardCard(c.target, card, c.side, overlay);
        EXPECT_EQ(placed.card.size(), card);
        EXPECT_TRUE(QRect(QPoint(0, 0), overlay).adjusted(P::kMargin, P::kMargin, -P::kMargin, -P::kMargin).contains(placed.card));
        EXPECT_FALSE(placed.card.intersects(c.target)) << "the card never covers its control";
        switch (c.side) {
        case OnboardCardSide::below:
            EXPECT_EQ(placed.tip, QPoint(c.target.center().x(), c.target.bottom() + 1 + P::kGap));
            EXPECT_EQ(placed.card.top(), placed.tip.y() + P::kArrow);
            break;
        case OnboardCardSide::above:
            EXPECT_EQ(placed.tip, QPoint(c.target.center().x(), c.target.top() - P::kGap));
            EXPECT_EQ(placed.card.bottom() + 1, placed.tip.y() - P::kArrow);
            break;
        case OnboardCardSide::right:
            EXPECT_EQ(placed.tip, QPoint(c.target.right() + 1 + P::kGap, c.target.center().y()));
            EXPECT_EQ(placed.card.left(), placed.tip.x() + P::kArrow);
            break;
        }
    }
}

TEST(OnboardSteps, EveryStepNamesItsControlAndSaysSomething)
{
    for (const OnboardGuide guide : {OnboardGuide::discover, OnboardGuide::areaDetail, OnboardGuide::voiceChannel}) {
        const int last = onboardLastStep(guide);
        EXPECT_FALSE(onboardStep(guide, 0).has_value());
        EXPECT_FALSE(onboardStep(guide, last + 1).has_value());
        EXPECT_FALSE(onboardStep(guide, OnBoardState::kNotLoaded).has_value());
        for (int step = 1; step <= last; ++step) {
            const auto content = onboardStep(guide, step);
            ASSERT_TRUE(content.has_value());
            EXPECT_FALSE(content->targets.isEmpty());
            EXPECT_FALSE(content->title.isEmpty());
            EXPECT_FALSE(content->text.isEmpty());
            EXPECT_EQ(content->buttonText, step == last ? "我知道了" : "下一步");
        }
    }
}

// A 1000 x 700 window with stand-ins for the controls the guides explain.
class OnboardOverlayTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        NavService::instance().resetForTest();
        NavService::instance().installHooks();
        m_window.resize(1000, 700);
        m_window.show();
    }
    void TearDown() override
    {
        if (m_route) {
            m_route->pop();
        }
        m_cubit.close();
        NavService::instance().resetForTest();
        ProviderTest::TearDown();
    }
    QWidget *control(const QString &name, const QRect &box)
    {
        auto *widget = new QWidget(&m_window);
        widget->setObjectName(name);
        widget->setGeometry(box);
        widget->show();
        return widget;
    }
    void load(const char *stored)
    {
        m_service.data()["noviceGuides"]["10001"] = stored;
        runTask(m_cubit.onboardInit());
    }
    OnboardOverlay *open(OnboardGuide guide)
    {
        m_route = showOnboardDialog(&m_window, guide, m_cubit, nullptr);
        return m_route ? qobject_cast<OnboardOverlay *>(m_route->content()) : nullptr;
    }
    [[nodiscard]] qsizetype posts() const
    {
        const auto requests = requestsTo("/person/v1/noviceGuide");
        return std::count_if(requests.begin(), requests.end(), [](const RecordedRequest &r) { return r.method == "POST"; });
    }

    QWidget m_window;
    OnBoardCubit m_cubit{AuthDataProvider::instance()};
    QPointer<ui::DialogRoute> m_route;
    timing::ScopedTimeScale m_scale{0.05};
};

TEST_F(OnboardOverlayTest, ANewUserSeesTheFirstStepWhoseControlIsThereAndPassesTheSkippedOnesWithIt)
{
    const QRect create(12, 640, 46, 46);
    control("navIcon-创建/加入域", create); // no search bar, no avatar yet
    load("");
    OnboardOverlay *overlay = open(OnboardGuide::discover);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(waitFor([&] { return overlay->shownStep() == 3; }));
    EXPECT_FALSE(m_route->isHidden());
    EXPECT_EQ(overlay->targetRect(), create);
    EXPECT_EQ(overlay->arrowTip(), QPoint(create.right() + 1 + OnboardCardPlacement::kGap, create.center().y()));
    const QRect card = overlay->stepView()->geometry();
    EXPECT_FALSE(card.intersects(create)) << "the card leaves the + in sight";
    EXPECT_TRUE(overlay->rect().contains(card));
    // The button sits inside the card's border.
    const QRect button = overlay->button()->geometry();
    EXPECT_EQ(overlay->button()->props().text, "我知道了");
    EXPECT_GE(card.width() - button.right() - 1, 14);
    EXPECT_GE(card.height() - button.bottom() - 1, 14);
    // The window can still be closed, minimised and moved while a card shows.
    for (const char *name : {"close", "minimize", "maximize"}) {
        SCOPED_TRACE(name);
        const QWidget *windowButton = nullptr;
        for (QWidget *candidate : m_window.findChildren<QWidget *>(QLatin1String(name))) {
            windowButton = candidate->isVisible() ? candidate : windowButton;
        }
        ASSERT_NE(windowButton, nullptr);
        const QPoint centre = windowButton->mapTo(&m_window, windowButton->rect().center());
        const QWidget *top = m_window.childAt(centre);
        EXPECT_TRUE(top == windowButton || windowButton->isAncestorOf(top)) << "the dark layer takes the press";
    }

    QTest::mouseClick(overlay->button(), Qt::LeftButton);
    EXPECT_EQ(m_cubit.state().discoverStep, 4) << "the skipped steps pass with the shown one";
    ASSERT_TRUE(waitFor([&] { return posts() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !m_route; })) << "nothing left to show: the overlay closes";
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(posts(), 1);
}

TEST_F(OnboardOverlayTest, AreaStepsFollowTheirControlsAndAMissingOneWaitsForALaterVisit)
{
    QWidget *more = control("areaMoreIcon", QRect(250, 60, 24, 24));
    QWidget *robot = control("SendBarRobotButton", QRect(700, 650, 24, 24));
    robot->hide(); // its send bar is not on screen
    NavService::instance().setRoutePath("/area/detail?areaId=20001");
    load(R"({"discoverStep":4,"detailStep":1})");
    OnboardOverlay *overlay = open(OnboardGuide::areaDetail);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(waitFor([&] { return overlay->shownStep() == 1; }));
    EXPECT_EQ(overlay->targetRect(), more->geometry());
    EXPECT_GT(overlay->stepView()->y(), more->geometry().bottom()) << "below the …";

    more->move(300, 80); // the header laid out again
    ASSERT_TRUE(waitFor([&] { return overlay->targetRect() == more->geometry(); }));
    EXPECT_EQ(overlay->arrowTip().x(), more->geometry().center().x());

    QTest::mouseClick(overlay->button(), Qt::LeftButton);
    EXPECT_EQ(m_cubit.state().detailStep, 2);
    EXPECT_EQ(overlay->shownStep(), 0);
    EXPECT_TRUE(m_route->isHidden()) << "the window stays usable while step 2 has no control";
    ASSERT_TRUE(waitFor([&] { return !m_route; })) << "closed without passing step 2";
    EXPECT_EQ(m_cubit.state().detailStep, 2);

    robot->show();
    overlay = open(OnboardGuide::areaDetail);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(waitFor([&] { return overlay->shownStep() == 2; }));
    EXPECT_EQ(overlay->targetRect(), robot->geometry());
    EXPECT_LT(overlay->stepView()->geometry().bottom(), robot->y()) << "above the robot button";
    QTest::mouseClick(overlay->button(), Qt::LeftButton);
    EXPECT_EQ(m_cubit.state().detailStep, 3);
    ASSERT_TRUE(waitFor([&] { return posts() == 2; }));
}

TEST_F(OnboardOverlayTest, AGuideWithNoControlInTheWindowDoesNotOpen)
{
    load("");
    EXPECT_EQ(open(OnboardGuide::voiceChannel), nullptr) << "no voice panel yet";
    control("navIcon-创建/加入域", QRect(12, 640, 46, 46));
    load(R"({"discoverStep":4})");
    EXPECT_EQ(open(OnboardGuide::discover), nullptr) << "a finished guide";
    EXPECT_EQ(posts(), 0);
}

} // namespace
