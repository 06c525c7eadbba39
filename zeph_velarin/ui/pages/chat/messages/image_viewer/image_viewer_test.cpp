#include "support/async_test.h"
#include "timing/durations.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/chat/messages/image_viewer/fitted_image_preview.h"
#include "ui/pages/chat/messages/image_viewer/image_previewer.h"
#include "ui/pages/chat/messages/image_viewer/zooming_image_view.h"
#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"

#include <QFile>
#include <QPointer>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;
using namespace std::chrono_literals;
using test_support::waitFor;

namespace {

QString writePicture(const QTemporaryDir &dir, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(QStringLiteral("p%1x%2.png").arg(size.width()).arg(size.height()));
    image.save(path);
    return path;
}

Message imageMessage(const QString &path, QSize size, double progress = 1)
{
    ImageMessage m;
    m.id = QStringLiteral("img");
    m.state = MessageStatus::success;
    m.attachment.originFilePath = path;
    m.attachment.thumbnailFilePath = path;
    m.attachment.width = size.width();
    m.attachment.height = size.height();
    m.attachment.progress = progress;
    return Message(m);
}

/// A zooming view in a 1200 x 800 window, shown once so the first fit has been applied.
struct Viewer {
    explicit Viewer(const QString &path, QSize pixel, std::function<void()> close = {})
    {
        window.resize(1200, 800);
        view = new ZoomingImageView(path, QSizeF(pixel), imageMessage(path, pixel), {}, std::move(close), &window);
        view->setWindowSize(QSize(1200, 800));
        view->move(12, 72);
        window.show();
    }
    QWidget window;
    ZoomingImageView *view;
};

} // namespace

TEST(ZoomingImageView, OpensFittedAndCentredWithoutALabel)
{
    QTemporaryDir dir;
    Viewer v(writePicture(dir, QSize(4000, 3000)), QSize(4000, 3000));
    ASSERT_TRUE(v.view->ready());
    EXPECT_EQ(v.view->boxSize(), QSizeF(1176, 716));
    EXPECT_NEAR(v.view->scale(), 716.0 / 3000, 1e-9);
    EXPECT_NEAR(v.view->scale(), 0.2387, 1e-4);
    const QPointF centred = v.view->calcCenterOffset(QSizeF(4000, 3000) * v.view->scale());
    EXPECT_EQ(v.view->translation(), centred);
    EXPECT_FALSE(v.view->scaleLabel().has_value());
    EXPECT_FALSE(v.view->panMode().has_value());

    // A small picture opens at 100 %.
    Viewer small(writePicture(dir, QSize(100, 80)), QSize(100, 80));
    EXPECT_DOUBLE_EQ(small.view->scale(), 1.0);
    EXPECT_EQ(small.view->translation(), QPointF(600 - 12 - 50, 400 - 42 - 40));
}

TEST(ZoomingImageView, StepsThroughTheZoomTableWithinItsBounds)
{
    timing::ScopedTimeScale fast(0.05);
    QTemporaryDir dir;
    Viewer v(writePicture(dir, QSize(400, 300)), QSize(400, 300));
    v.view->setTransform(QPointF(0, 0), 0.2387);
    v.view->addScale(1);
    EXPECT_DOUBLE_EQ(v.view->scale(), 0.26);
    ASSERT_TRUE(v.view->scaleLabel().has_value());
    EXPECT_DOUBLE_EQ(*v.view->scaleLabel(), 0.26);
    // The label goes a second (scaled) after the last change.
    ASSERT_TRUE(waitFor([&] { return !v.view->scaleLabel().has_value(); }, 2s));

    struct Step {
        qreal from;
        int direction;
        qreal to;
    };
    const QList<Step> steps{{2.56, 1, 3.0}, {3.0, 1, 3.6}, {3.6, -1, 3.0}, {3.0, -1, 2.56}, {5.0, 1, 5.0}, {0.1, -1, 0.1},
                            {4.9, 1, 5.0}, {0.11, -1, 0.1}};
    for (const auto &step : steps) {
        v.view->setTransform(QPointF(10, 20), step.from);
        v.view->addScale(step.direction);
        EXPECT_DOUBLE_EQ(v.view->scale(), step.to) << step.from << " " << step.direction;
        EXPECT_GE(v.view->scale(), ZoomingImageView::kMinScale);
        EXPECT_LE(v.view->scale(), ZoomingImageView::kMaxScale);
    }
    // The picture grows around its own centre.
    v.view->setTransform(QPointF(100, 50), 1.0);
    v.view->addScale(1);
    EXPECT_EQ(v.view->translation(), QPointF(100 + 200 * 1.0 - 200 * 1.2, 50 + 150 * 1.0 - 150 * 1.2));

    // The wheel never leaves the range either.
    for (int i = 0; i < 60; ++i) {
        QWheelEvent in(QPointF(300, 300), v.view->mapToGlobal(QPointF(300, 300)), {}, QPoint(0, 120), Qt::NoButton, {},
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(v.view, &in);
    }
    EXPECT_DOUBLE_EQ(v.view->scale(), ZoomingImageView::kMaxScale);
    for (int i = 0; i < 80; ++i) {
        QWheelEvent out(QPointF(300, 300), v.view->mapToGlobal(QPointF(300, 300)), {}, QPoint(0, -120), Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(v.view, &out);
    }
    EXPECT_DOUBLE_EQ(v.view->scale(), ZoomingImageView::kMinScale);
}

TEST(ZoomingImageView, ADragPastTheEdgeSettlesBackAndADoubleClickRefits)
{
    QTemporaryDir dir;
    Viewer v(writePicture(dir, QSize(4000, 3000)), QSize(4000, 3000));
    const qreal fit = v.view->scale();
    const QPointF start = v.view->translation();
    v.view->setTransform(QPointF(-500, -400), 1.0);
    EXPECT_EQ(v.view->panMode(), ZoomingImageView::PanMode::free);
    // Drag right by 700: the left edge would leave a gap; on release it returns to the box's edge.
    QTest::mousePress(v.view, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(v.view, QPoint(650, 300));
    QTest::mouseMove(v.view, QPoint(1000, 300));
    EXPECT_EQ(v.view->translation(), QPointF(200, -400));
    QTest::mouseRelease(v.view, Qt::LeftButton, {}, QPoint(1000, 300));
    EXPECT_EQ(v.view->translation(), QPointF(0, -400));
    // Past the right edge likewise.
    v.view->setTransform(QPointF(-5000, -400), 1.0);
    v.view->calibration();
    EXPECT_EQ(v.view->translation(), QPointF(1176 - 4000, -400));
    // An axis on which the picture fits is centred.
    v.view->setTransform(QPointF(-5, -5), 0.2);
    v.view->calibration();
    EXPECT_EQ(v.view->translation(), v.view->calcCenterOffset(QSizeF(800, 600)));

    QTest::mouseDClick(v.view, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_DOUBLE_EQ(v.view->scale(), fit);
    EXPECT_EQ(v.view->translation(), start);
}

TEST(ZoomingImageView, AClickClosesOnceNoSecondClickFollows)
{
    QTemporaryDir dir;
    int closed = 0;
    Viewer v(writePicture(dir, QSize(400, 300)), QSize(400, 300), [&] { ++closed; });
    QTest::mouseClick(v.view, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(waitFor([&] { return closed == 1; }));
}

TEST(FittedImagePreview, ShowsAtPixelSizeOrFittedAndAnEmptyStripWhenComplete)
{
    QTemporaryDir dir;
    const QString small = writePicture(dir, QSize(100, 80));
    FittedImagePreview atSize(imageMessage(small, QSize(100, 80), 1), nullptr, {}, QSize(1200, 800));
    EXPECT_EQ(atSize.pictureRect().size(), QSize(100, 80));
    EXPECT_TRUE(atSize.progressStripEmpty());

    const QString big = writePicture(dir, QSize(4000, 3000));
    FittedImagePreview fitted(imageMessage(big, QSize(4000, 3000), 0.4), nullptr, {}, QSize(1200, 800));
    EXPECT_EQ(fitted.pictureRect().size(), QSize(853, 640));
    EXPECT_FALSE(fitted.progressStripEmpty());

    // No path yet: an empty area above the strip.
    FittedImagePreview none(imageMessage({}, QSize(100, 80), 0), nullptr, {}, QSize(1200, 800));
    EXPECT_TRUE(none.pictureRect().isEmpty());
}

TEST(ImagePreviewer, OpensAsADialogInEitherDesign)
{
    QTemporaryDir dir;
    const QString path = writePicture(dir, QSize(400, 300));
    QWidget window;
    window.resize(1200, 800);
    window.show();
    for (const bool zooming : {false, true}) {
        ui::DialogRoute *route = ImagePreviewer::open(&window, nullptr, imageMessage(path, QSize(400, 300)), zooming);
        ASSERT_NE(route, nullptr);
        auto *previewer = route->findChild<ImagePreviewer *>();
        ASSERT_NE(previewer, nullptr);
        EXPECT_EQ(previewer->zooming() != nullptr, zooming);
        EXPECT_EQ(previewer->fitted() != nullptr, !zooming);
        QPointer<ui::DialogRoute> guard(route);
        route->pop();
        ASSERT_TRUE(waitFor([&] { return guard.isNull() || !guard->isVisible(); }));
    }
}

TEST(FittedImagePreview, TheStripFollowsTheFullPictureAndEmptiesWhenItIsComplete)
{
    QTemporaryDir dir;
    const QString path = writePicture(dir, QSize(100, 80));
    // Opened while the full picture was still being fetched.
    FittedImagePreview preview(imageMessage(path, QSize(100, 80), 0), nullptr, {}, QSize(1200, 800));
    EXPECT_FALSE(preview.progressStripEmpty());
    preview.setMessage(imageMessage(path, QSize(100, 80), 0.5));
    EXPECT_FALSE(preview.progressStripEmpty());
    preview.setMessage(imageMessage(path, QSize(100, 80), 1));
    EXPECT_TRUE(preview.progressStripEmpty()) << "no bare track stays under an arrived picture";
}

TEST(FittedImagePreview, AFileReadWhileBeingWrittenIsReadAgainOnTheNextNews)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c1_RawImage"));
    QFile partial(path);
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly)); // the engine has just truncated it
    partial.close();
    FittedImagePreview preview(imageMessage(path, QSize(100, 80), 1), nullptr, {}, QSize(1200, 800));
    EXPECT_TRUE(preview.pictureRect().isEmpty());
    QImage image(QSize(100, 80), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, "PNG"));
    preview.setMessage(imageMessage(path, QSize(100, 80), 1));
    EXPECT_EQ(preview.pictureRect().size(), QSize(100, 80));
}

TEST(ImagePreviewer, ItsControlsCloseZoomAndSaveAPicture)
{
    QTemporaryDir dir;
    const QString path = writePicture(dir, QSize(64, 48));
    QWidget window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto openFitted = [&] {
        ui::DialogRoute *route = ImagePreviewer::open(&window, nullptr, imageMessage(path, QSize(64, 48)), false);
        EXPECT_NE(route, nullptr);
        return route;
    };
    auto button = [](QWidget *in, const char *name) { return in->findChild<MediaIconButton *>(QString::fromLatin1(name)); };

    // Close, under the small picture.
    QPointer<ui::DialogRoute> route = openFitted();
    auto *previewer = route->findChild<ImagePreviewer *>();
    ASSERT_NE(previewer->fitted(), nullptr);
    for (const char *name : {"viewerZoom", "viewerSave", "viewerClose"}) {
        MediaIconButton *control = button(previewer->fitted(), name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(control->isVisible()) << name;
        EXPECT_TRUE(previewer->fitted()->rect().contains(control->geometry())) << name;
    }
    QTest::mouseClick(button(previewer->fitted(), "viewerClose"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return route.isNull() || !route->isOpen(); }));

    // Zoom: the zooming viewer of the same picture, which has its own close.
    route = openFitted();
    previewer = route->findChild<ImagePreviewer *>();
    QTest::mouseClick(button(previewer->fitted(), "viewerZoom"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return previewer->zooming() != nullptr && previewer->zooming()->isVisible(); }));
    EXPECT_DOUBLE_EQ(previewer->zooming()->scale(), 1.0);
    ASSERT_NE(previewer->zooming()->saveButton(), nullptr);
    EXPECT_TRUE(previewer->zooming()->saveButton()->isVisible());
    QTest::mouseClick(previewer->zooming()->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return route.isNull() || !route->isOpen(); }));
}
