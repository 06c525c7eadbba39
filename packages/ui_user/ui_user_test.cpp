#include "ui_user/border_outline.h"
#include "ui_user/drag_item_state_notifier.h"
#include "ui_user/image_file.h"
#include "ui_user/popup_placement.h"
#include "timing/durations.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui_user;

TEST(PopupPlacement, UserCardFollowsTheHalvesAndKeepsItsMargins)
{
    const QSizeF window(1200, 1000);
    struct Case {
        QPointF pointer;
        bool down;
        qreal left;
        qreal edge;
    };
    const Case cases[] = {
        {{100, 100}, true, 100, 100},          // upper half: top at the pointer
        {{100, 480}, true, 100, 1000 - 557},    // pushed up so 10 px stay below 547 px
        {{100, 500}, false, 100, 500 + 411},   // lower half: bottom 411 px below the pointer
        {{100, 700}, false, 100, 990},         // ... or 10 px above the window's bottom edge
        {{1000, 100}, true, 1200 - 310, 100},  // closer than 310 px to the right edge
    };
    for (const auto &c : cases) {
        const auto placed = placeCard(window, c.pointer);
        EXPECT_EQ(placed.downwards, c.down) << c.pointer.x() << "," << c.pointer.y();
        EXPECT_DOUBLE_EQ(placed.left, c.left);
        EXPECT_DOUBLE_EQ(placed.edge, c.edge);
    }
    EXPECT_EQ(cardTopLeft(placeCard(window, {100, 700}), 411), QPointF(100, 990 - 411));
}

TEST(PopupPlacement, PickersStayInsideTheWindow)
{
    const QSizeF window(1000, 700);
    EXPECT_EQ(placeEmojiPicker({900, 100}, {276, 240}, window), QPointF(1000 - 286, 100));
    EXPECT_EQ(placeEmojiPicker({-20, 600}, {276, 278}, window), QPointF(-20, 700 - 10 - 278));
    EXPECT_EQ(placeStickerPicker({100, 650}, window), QPointF(100, 700 - 184));
    EXPECT_EQ(placeStickerPicker({900, 10}, window), QPointF(1000 - 184, 10));
    EXPECT_EQ(placeStickerPicker({816, 516}, window), QPointF(816, 516));
}

TEST(DragItemState, OperationsKeepTheOtherFlagsAndAlwaysNotify)
{
    DragItemStateNotifier notifier;
    QSignalSpy spy(&notifier, &DragItemStateNotifier::changed);
    notifier.onDragChannelStart();
    notifier.onDragUserEnd();
    EXPECT_EQ(notifier.value(), (DragItemState{false, true, false}));
    notifier.onDragGroupStart();
    notifier.onDragGroupStart();
    notifier.onDragUserStart();
    EXPECT_EQ(notifier.value(), (DragItemState{true, true, true}));
    notifier.onDragDone();
    EXPECT_EQ(notifier.value(), DragItemState{});
    EXPECT_EQ(spy.count(), 6);
}

TEST(DragItemState, BorderOutlineDrawsNothingWhenHidden)
{
    auto *row = new QWidget;
    row->setFixedSize(40, 20);
    BorderOutline hidden(row, false);
    hidden.resize(40, 20);
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    hidden.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(qAlpha(image.pixel(0, 10)), 0);
    hidden.setShow(true);
    image.fill(Qt::transparent);
    hidden.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_GT(qAlpha(image.pixel(0, 10)), 0);
}

class ImageFileTest : public testing::Test {
protected:
    QString writeImage(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(ImageFileTest, MissingPathIsReportedOncePerNewPath)
{
    const QString present = writeImage("a.png", {20, 20});
    int missing = 0;
    ImageFileProps props{.path = present, .onMissing = [&missing] { ++missing; }};
    ImageFile view(props);
    QTest::qWait(5);
    EXPECT_EQ(missing, 0);
    props.path = m_dir.filePath("gone.png");
    view.setProps(props);
    view.setProps(props); // same path again: no second check
    QTest::qWait(5);
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(view.decodeFailed());
    EXPECT_THROW(ImageFile(ImageFileProps{}), ImageFileMissing);
}

TEST_F(ImageFileTest, StillViewsShareOneFrameDecodedAtTheAskedSize)
{
    const QString path = writeImage("big.png", {400, 200});
    ImageFile first(ImageFileProps{.path = path, .cacheWidth = 80});
    ImageFile second(ImageFileProps{.path = path, .cacheWidth = 80});
    ASSERT_NE(first.frame(), nullptr);
    EXPECT_EQ(first.frame().get(), second.frame().get());
    EXPECT_EQ(first.frame()->size(), QSize(80, 40));
    ImageFile full(ImageFileProps{.path = path});
    EXPECT_EQ(full.frame()->size(), QSize(400, 200));
}

TEST_F(ImageFileTest, UndecodableFileShowsTheErrorView)
{
    const QString path = m_dir.filePath("broken.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    ImageFile view(ImageFileProps{.path = path, .width = 30, .height = 30, .errorView = [] {
                                      auto *label = new QLabel("x");
                                      label->setObjectName("error");
                                      return label;
                                  }});
    EXPECT_TRUE(view.decodeFailed());
    EXPECT_NE(view.findChild<QLabel *>("error"), nullptr);
}

TEST_F(ImageFileTest, AnimatedFileStaysOnItsFirstFrameUnlessAnimationIsAsked)
{
    // A 1 x 1 GIF with two frames: red, then blue.
    static const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,
        0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0x00, 0x00, 0x00,
        0x21, 0xF9, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,
        0x02, 0x02, 0x44, 0x01, 0x00,
        0x21, 0xF9, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,
        0x02, 0x02, 0x4C, 0x01, 0x00, 0x3B};
    const QString path = m_dir.filePath("two.gif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(gif), sizeof gif);
    file.close();

    ImageFile still(ImageFileProps{.path = path});
    ASSERT_NE(still.frame(), nullptr);
    EXPECT_FALSE(still.isAnimating());
    EXPECT_EQ(QColor(still.frame()->pixel(0, 0)), QColor(Qt::red));
    QTest::qWait(120);
    EXPECT_EQ(QColor(still.frame()->pixel(0, 0)), QColor(Qt::red));

    ImageFile moving(ImageFileProps{.path = path, .animate = true});
    EXPECT_TRUE(moving.isAnimating());
}
