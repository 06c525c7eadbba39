#include "uikit/overlay/build_context_ext.h"
#include "uikit/overlay/mask_layer.h"
#include "uikit/overlay/overlay_host.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// Counts the presses that reach it, by button.
class PressTarget : public QWidget {
public:
    using QWidget::QWidget;
    int left = 0;
    int right = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override { ++(event->button() == Qt::RightButton ? right : left); }
};

struct PopupWindow : ::testing::Test {
    QWidget window;
    PressTarget *target = nullptr;
    QWidget *popup = nullptr;
    int presses = 0;
    int secondary = 0;

    void SetUp() override
    {
        window.resize(400, 300);
        target = new PressTarget(&window);
        target->setGeometry(20, 20, 100, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        popup = new QWidget;
        popup->setGeometry(200, 100, 120, 80);
        OverlayHost::of(&window)->insert(popup);
    }
};

} // namespace

TEST_F(PopupWindow, PrimaryPressOutsideClosesThePopupAndStillReachesTheTarget)
{
    TransparentPointerMaskLayer layer(&window, [this] {
        ++presses;
        OverlayHost::of(&window)->remove(popup);
    });
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(target->left, 1);
    EXPECT_TRUE(OverlayHost::of(&window)->entries().isEmpty());
}

TEST_F(PopupWindow, SecondaryPressOutsideCallsBothActionsAndReachesTheTarget)
{
    TransparentPointerMaskLayer layer(&window, [this] { ++presses; }, [this] { ++secondary; });
    QTest::mouseClick(target, Qt::RightButton, {}, target->rect().center());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(secondary, 1);
    EXPECT_EQ(target->right, 1);
}

TEST_F(PopupWindow, PressOnThePopupIsNotOutside)
{
    TransparentPointerMaskLayer layer(&window, [this] { ++presses; });
    EXPECT_EQ(window.childAt(QPoint(250, 120)), popup);
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(presses, 0);
}

TEST_F(PopupWindow, OverlayTakesThePointerOnlyOverItsEntries)
{
    EXPECT_EQ(window.childAt(target->geometry().center()), target);
    EXPECT_EQ(window.childAt(QPoint(250, 120)), popup);
    // A child added later stays under the overlay.
    auto *late = new QWidget(&window);
    late->setGeometry(0, 0, 400, 300);
    late->show();
    QTest::qWait(1);
    QApplication::processEvents();
    EXPECT_EQ(window.childAt(QPoint(250, 120)), popup);
    EXPECT_EQ(window.childAt(QPoint(10, 280)), late);
}

TEST_F(PopupWindow, PointerMaskFollowsAMovedEntry)
{
    popup->move(20, 200);
    EXPECT_EQ(window.childAt(QPoint(250, 120)), nullptr); // the window itself takes it
    EXPECT_EQ(window.childAt(QPoint(30, 210)), popup);
}

TEST(BuildContextExtTest, WindowGeometryOfAView)
{
    QWidget window;
    window.resize(400, 300);
    auto *corner = new QWidget(&window);
    corner->setGeometry(350, 260, 50, 40);
    QWidget hidden;
    EXPECT_FALSE(BuildContextExt::globalPosition(&hidden).has_value());
    window.show();
    EXPECT_EQ(BuildContextExt::toGlobalRightBottom(corner), QPointF(0, 0));
    EXPECT_EQ(BuildContextExt::toGlobalLeftBottom(corner), QPointF(350, 300));
    EXPECT_EQ(BuildContextExt::globalSize(corner), QSizeF(400, 300));
    EXPECT_EQ(BuildContextExt::renderSize(corner), QSizeF(50, 40));
}

TEST(MaskLayerTest, ClearHoleInsideAWhiteFrame)
{
    QWidget photo;
    photo.resize(200, 200);
    photo.setAutoFillBackground(true);
    QPalette palette = photo.palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFF4FA1ED));
    photo.setPalette(palette);
    auto *mask = new MaskLayer(QSizeF(190, 190), true, &photo);
    EXPECT_EQ(mask->geometry(), QRect(-3, -3, 206, 206));
    EXPECT_EQ(mask->holePath().boundingRect().width(), 186);
    const QImage image = photo.grab().toImage();
    EXPECT_EQ(image.pixelColor(100, 100).rgba(), 0xFF4FA1EDu); // clear centre
    EXPECT_EQ(image.pixelColor(100, 6).rgba(), 0xFFFFFFFFu);   // the frame at the top of the circle
    const QColor shaded = image.pixelColor(20, 20);
    EXPECT_LT(shaded.blue(), 0xED / 2); // darkened outside the hole
}
