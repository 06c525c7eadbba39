#include "ui/widgets/image_crop/image_crop_geometry.h"
#include "ui/widgets/image_crop/update_image_content.h"

#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/value_controls/slider_with_buttons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace zeph;

namespace {

constexpr double kTolerance = 1e-9;

// A real picture on disk of the given size.
QString picture(const QTemporaryDir &dir, const QString &name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

UpdateImageContentProps firstRunAvatar(const QString &path, QSize size)
{
    return UpdateImageContentProps{.sourcePath = path,
                                   .imageSize = size,
                                   .cropSize = QSizeF(190, 190),
                                   .frameSize = QSizeF(190, 190),
                                   .circle = true,
                                   .showTitle = false};
}

void wheel(QWidget *target, QPoint at, int angle)
{
    QWheelEvent event(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(ImageCropDialogTest, TheWorkedExampleAtZoomOneAndTwo)
{
    QTemporaryDir dir;
    const QString path = picture(dir, "wide.png", QSize(1200, 800));
    UpdateImageContent content(firstRunAvatar(path, QSize(1200, 800)));
    EXPECT_NEAR(content.geometry().scaleInit(), 800.0 / 190, kTolerance);
    EXPECT_NEAR(content.pictureRect().left(), -47.5, kTolerance);
    EXPECT_NEAR(content.pictureRect().width(), 285, kTolerance);

    ImageCropperConfig crop = content.config();
    EXPECT_NEAR(crop.offset.width(), 47.5, kTolerance);
    EXPECT_NEAR(crop.offset.height(), 0, kTolerance);
    EXPECT_NEAR(crop.scale, 0.2375, kTolerance);
    EXPECT_EQ(crop.viewSize, QSizeF(190, 190));
    EXPECT_EQ(crop.sourcePath, path);
    const QRectF square = content.geometry().sourceRegion();
    EXPECT_NEAR(square.x(), 200, 1e-6);
    EXPECT_NEAR(square.width(), 800, 1e-6);

    content.setZoom(2);
    EXPECT_NEAR(content.pictureRect().left(), -190, kTolerance);
    EXPECT_NEAR(content.pictureRect().top(), -95, kTolerance);
    crop = content.config();
    EXPECT_NEAR(crop.offset.width(), 190, kTolerance);
    EXPECT_NEAR(crop.offset.height(), 95, kTolerance);
    EXPECT_NEAR(crop.scale, 0.475, kTolerance);
    const QRectF centre = content.geometry().sourceRegion();
    EXPECT_NEAR(centre.x(), 400, 1e-6);
    EXPECT_NEAR(centre.y(), 200, 1e-6);
    EXPECT_NEAR(centre.width(), 400, 1e-6);
}

TEST(ImageCropDialogTest, APictureOfTheWindowsAspectNeverMoves)
{
    QTemporaryDir dir;
    UpdateImageContent content(firstRunAvatar(picture(dir, "square.png", QSize(380, 380)), QSize(380, 380)));
    content.show();
    QWidget *frame = content.frame();
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(95, 95));
    QTest::mouseMove(frame, QPoint(150, 40));
    QTest::mouseMove(frame, QPoint(20, 170));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(20, 170));
    const ImageCropperConfig crop = content.config();
    EXPECT_EQ(crop.offset, QSizeF(0, 0));
    EXPECT_NEAR(crop.scale, 1 / content.geometry().scaleInit(), kTolerance);
    EXPECT_EQ(content.pictureRect(), content.cropRect());
}

TEST(ImageCropDialogTest, ZoomIsClampedAndCalibratedFromEveryInput)
{
    QTemporaryDir dir;
    UpdateImageContent content(UpdateImageContentProps{.sourcePath = picture(dir, "p.png", QSize(400, 300)), .imageSize = QSize(400, 300)});
    content.show();
    struct Case {
        double asked;
        double stored;
    };
    for (const Case c : {Case{3, 2}, Case{0.5, 1}, Case{1.52, 1.52}, Case{2, 2}, Case{-7, 1}}) {
        content.setZoom(c.asked);
        EXPECT_NEAR(content.zoom(), c.stored, kTolerance) << c.asked;
        EXPECT_TRUE(content.pictureRect().contains(content.cropRect())) << c.asked;
    }
    EXPECT_EQ(ImageCropGeometry::guard(std::nan("")), 1);

    // The current value again moves nothing.
    content.setZoom(1.4);
    const QRectF before = content.pictureRect();
    content.setZoom(1.4);
    EXPECT_EQ(content.pictureRect(), before);

    // − at 1 and + at 2 change nothing; a step is 0.05.
    content.setZoom(1);
    QTest::mouseClick(content.zoomControls()->minusButton(), Qt::LeftButton);
    EXPECT_NEAR(content.zoom(), 1, kTolerance);
    QTest::mouseClick(content.zoomControls()->plusButton(), Qt::LeftButton);
    EXPECT_NEAR(content.zoom(), 1.05, kTolerance);
    content.setZoom(2);
    QTest::mouseClick(content.zoomControls()->plusButton(), Qt::LeftButton);
    EXPECT_NEAR(content.zoom(), 2, kTolerance);

    // Dragged to one side at 2, then back to 1: the crop window is covered again.
    content.dragBy(QPointF(-1000, -1000));
    content.setZoom(1);
    EXPECT_TRUE(content.pictureRect().contains(content.cropRect()));
}

TEST(ImageCropDialogTest, TheWheelOutsideStepsByAHundredthOfItsDeltaAndOverThePictureStaysInRange)
{
    QTemporaryDir dir;
    UpdateImageContent content(UpdateImageContentProps{.sourcePath = picture(dir, "p.png", QSize(600, 400)), .imageSize = QSize(600, 400)});
    content.show();
    // One notch down outside the picture is a delta of 10: +0.1.
    wheel(&content, QPoint(2, content.height() - 2), -120);
    EXPECT_NEAR(content.zoom(), 1.1, kTolerance);
    content.onScrollOutside(-10);
    EXPECT_NEAR(content.zoom(), 1.0, kTolerance);

    // Over the picture the viewer zooms about the pointer, never past 2, and the outer
    // handler does not act as well.
    QWidget *frame = content.frame();
    for (int i = 0; i < 20; ++i) {
        wheel(frame, QPoint(40, 60), 120);
    }
    EXPECT_NEAR(content.zoom(), 2, kTolerance);
    EXPECT_TRUE(content.pictureRect().contains(content.cropRect()));
    wheel(frame, QPoint(40, 60), -120);
    EXPECT_LT(content.zoom(), 2);
    EXPECT_GT(content.zoom(), 1.8) << "one notch over the picture is a small step, not the outer 0.1 per 10";
}

TEST(ImageCropDialogTest, TheBannerWindowLeavesItsBandsDimmedAndADragPastAnEdgeSnapsBack)
{
    QTemporaryDir dir;
    UpdateImageContent content(UpdateImageContentProps{.sourcePath = picture(dir, "banner.png", QSize(1000, 1000)),
                                                       .imageSize = QSize(1000, 1000),
                                                       .cropSize = QSizeF(326, 130.4),
                                                       .frameSize = QSizeF(326, 326),
                                                       .radius = 0});
    content.show();
    EXPECT_NEAR(content.cropRect().top(), 97.8, kTolerance);
    EXPECT_NEAR(326 - content.cropRect().bottom(), 97.8, kTolerance);

    // Drawn: the red picture is dimmed above the window and bright inside it.
    QImage drawn(content.frame()->size(), QImage::Format_ARGB32);
    content.frame()->render(&drawn);
    const QColor above = drawn.pixelColor(163, 40);
    const QColor inside = drawn.pixelColor(163, 163);
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(above.red(), 130);

    // A drag far down would open a gap above the window: it snaps back on every update.
    QWidget *frame = content.frame();
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(160, 160));
    QTest::mouseMove(frame, QPoint(160, 300));
    EXPECT_NEAR(content.pictureRect().top(), content.cropRect().top(), kTolerance);
    QTest::mouseMove(frame, QPoint(160, 10));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(160, 10));
    EXPECT_NEAR(content.pictureRect().bottom(), content.cropRect().bottom(), kTolerance);
    EXPECT_TRUE(content.pictureRect().contains(content.cropRect()));
}

TEST(ImageCropDialogTest, ALargePictureIsShownFromACopyNoLargerThanItIsDrawnAtZoomTwo)
{
    QTemporaryDir dir;
    const QString path = picture(dir, "large.png", QSize(3000, 2000));
    UpdateImageContent content(UpdateImageContentProps{.sourcePath = path, .imageSize = QSize(3000, 2000)});
    const QSizeF drawn = content.geometry().imageSizeInit() * 2 * qApp->devicePixelRatio();
    const QImage shown = content.displayImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(shown.width(), std::ceil(drawn.width()));
    EXPECT_LE(shown.height(), std::ceil(drawn.height()));
    EXPECT_FALSE(content.isPlaying()) << "a still picture never plays";
    EXPECT_EQ(content.config().sourcePath, path) << "the record stays in the file's pixels";
    EXPECT_NEAR(content.config().scale, 326.0 / 2000, kTolerance);
}
