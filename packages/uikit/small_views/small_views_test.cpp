#include "timing/durations.h"
#include "uikit/buttons/button_setting.h"
#include "uikit/small_views/copy_icon.h"
#include "uikit/small_views/empty_result.h"
#include "uikit/small_views/expanded_icon.h"
#include "uikit/badges/fix_dot.h"
#include "uikit/badges/framed_dot.h"
#include "uikit/loading/loading.h"
#include "uikit/loading/loading_blocks.h"
#include "uikit/loading/card_loading.h"
#include "uikit/small_views/message_capsule.h"
#include "uikit/small_views/qr_code_view.h"
#include "uikit/small_views/radio_icon.h"
#include "uikit/small_views/update_image_mask_layer.h"
#include "uikit/loading/random_message_loading_block.h"
#include "uikit/badges/session_badge.h"
#include "uikit/loading/timer_bar.h"
#include "uikit/loading/progress_bar.h"
#include "app_theme/light_dialog_theme_provider.h"

#include "support/async_test.h"

#include <QMovie>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ui;
using namespace std::chrono_literals;

TEST(BadgeTest, FixDotTextsPaddingAndShape)
{
    const struct {
        int count;
        const char *text;
        qreal padding;
    } cases[] = {{1, "1", 0}, {9, "9", 0}, {10, "10", 2.5}, {99, "99", 2.5}, {100, "99+", 4}, {12345, "99+", 4}};
    for (const auto &c : cases) {
        EXPECT_EQ(FixDot::text(c.count), QString::fromLatin1(c.text)) << c.count;
        EXPECT_EQ(FixDot::horizontalPadding(c.count), c.padding) << c.count;
    }
    EXPECT_EQ(FixDot::extent(0), QSizeF(8, 8));
    EXPECT_EQ(FixDot::extent(9), QSizeF(16, 16));
    EXPECT_EQ(FixDot::color(true).rgba(), 0xFFDD3131u);
    EXPECT_EQ(FixDot::color(false).rgba(), 0xFF606060u);
    EXPECT_EQ(FramedDotWrapper::radius(0), 7);
    EXPECT_EQ(FramedDotWrapper::radius(3), 12);
    FramedDot framed(0, true);
    EXPECT_EQ(framed.sizeHint(), QSize(12, 12));
}

TEST(BadgeTest, SessionBadgeReads99Plus)
{
    EXPECT_EQ(SessionBadge::text(7), QStringLiteral("7"));
    EXPECT_EQ(SessionBadge::text(99), QStringLiteral("99"));
    EXPECT_EQ(SessionBadge::text(100), QStringLiteral("99+"));
    EXPECT_EQ(SessionBadge::leadingGap(100), 2);
    EXPECT_EQ(SessionBadge::leadingGap(99), 0);
    EXPECT_EQ(SessionBadge::trailingGap(1), 1);
    EXPECT_EQ(SessionBadge::trailingGap(0), 1);
    EXPECT_EQ(SessionBadge::trailingGap(2), 0);
    SessionBadge badge(120, true);
    EXPECT_EQ(badge.size(), QSize(28, 18));
    EXPECT_EQ(badge.grab().toImage().pixelColor(3, 9).rgba(), 0xFFDD3131u);
}

TEST(LoadingTest, PlaceholderSizes)
{
    LoadingBlocks joined(16, false, {199, 277});
    joined.adjustSize();
    EXPECT_EQ(joined.width(), 476 + 8);
    LoadingBlocks separate(14, true, {60, 82});
    separate.adjustSize();
    EXPECT_EQ(separate.width(), 60 + 8 + 82 + 8);
    CardLoading card;
    card.adjustSize();
    EXPECT_EQ(card.size(), QSize(50, 50));
    Loading loading;
    EXPECT_TRUE(loading.movie()->isValid());
    EXPECT_GT(loading.movie()->frameCount(), 1);
}

TEST(LoadingTest, SkeletonLayoutComesFromThePick)
{
    RandomMessageLoadingBlock third(nullptr, [](int count) {
        EXPECT_EQ(count, 7);
        return 2;
    });
    EXPECT_EQ(third.layoutIndex(), 2);
    EXPECT_EQ(RandomMessageLoadingBlock::layouts()[2], (QList<QList<qreal>>{{108, 81}, {232}}));
}

TEST(TimerBarTest, FormatsMillisecondsOrMicroseconds)
{
    const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5, 67));
    EXPECT_EQ(TimerBar::format(time), QStringLiteral("2026-01-02 03:04:05.067"));
    EXPECT_EQ(TimerBar::format(time, 8), QStringLiteral("2026-01-02 03:04:05.067008"));
}

TEST(ProgressBarTest, AnimatesThroughIntermediateValuesAndClamps)
{
    timing::ScopedTimeScale scale(0.5);
    ProgressBar bar(0.2);
    EXPECT_EQ(bar.height(), 8);
    EXPECT_FALSE(bar.testAttribute(Qt::WA_TransparentForMouseEvents));
    bar.resize(200, 8);
    bar.setValue(0.8);
    QList<qreal> seen;
    ASSERT_TRUE(test_support::waitFor([&] {
        seen.append(bar.drawnValue());
        return bar.drawnValue() >= 0.8;
    }, 2s));
    EXPECT_DOUBLE_EQ(bar.drawnValue(), 0.8);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](qreal v) { return v > 0.2 && v < 0.8; }));
    bar.setValue(4);
    EXPECT_DOUBLE_EQ(bar.value(), 1.0);
    bar.setValue(-1);
    EXPECT_DOUBLE_EQ(bar.value(), 0.0);
}

TEST(IconControlsTest, RadioIconReportsTheOppositeAndUsesTheCheckedGroup)
{
    std::optional<bool> reported;
    QWidget window;
    auto *radio = new RadioIcon(true, [&](bool value) { reported = value; }, RadioIconSize::mini, &window);
    window.show();
    EXPECT_EQ(radio->iconProps().source, QStringLiteral("assets/vectors/mixer/radio_checked.svg"));
    EXPECT_EQ(radio->iconProps().colorType, IconColorType::checked);
    EXPECT_EQ(radio->sizeHint(), QSize(16, 16));
    QTest::mouseClick(radio, Qt::LeftButton, {}, radio->rect().center());
    EXPECT_EQ(reported, false);
}

TEST(IconControlsTest, CopyIconWithEmptyTextCopiesNothing)
{
    QStringList copied;
    QWidget window;
    auto *empty = new CopyIcon("", [&](const QString &text) { copied << text; }, &window);
    auto *code = new CopyIcon("A1B2", [&](const QString &text) { copied << text; }, &window);
    code->move(40, 0);
    window.show();
    QTest::mouseClick(empty, Qt::LeftButton, {}, empty->rect().center());
    QTest::mouseClick(code, Qt::LeftButton, {}, code->rect().center());
    EXPECT_EQ(copied, QStringList{"A1B2"});
}

TEST(IconControlsTest, ExpandedIconColours)
{
    EXPECT_EQ(ExpandedIcon::colorFor(false, true, true).rgba(), 0x80FFFFFFu); // collapsed, dimmed, hovered
    EXPECT_EQ(ExpandedIcon::colorFor(false, false, true).rgba(), 0xFFEEEEEEu);
    EXPECT_EQ(ExpandedIcon::colorFor(true, false, false).rgba(), 0xFFDCDCDCu);
    EXPECT_EQ(ExpandedIcon::colorFor(true, true, true).rgba(), 0x80FFFFFFu);
    EXPECT_EQ(ExpandedIcon::propsFor(true, false, false).source, QStringLiteral("assets/vectors/area/down.svg"));
}

TEST(IconControlsTest, CapsuleWithoutReplyShowsReactionAndMore)
{
    MessageCapsule capsule([](QPoint) {}, {}, [](QPoint) {});
    ASSERT_EQ(capsule.buttons().size(), 2);
    EXPECT_EQ(capsule.buttons()[0]->props().tooltip, QStringLiteral("回应表情"));
    EXPECT_EQ(capsule.buttons()[1]->props().tooltip, QStringLiteral("更多"));
    MessageCapsule full([](QPoint) {}, [](QPoint) {}, [](QPoint) {});
    ASSERT_EQ(full.buttons().size(), 3);
    // Icons say nothing to a screen reader: each button is named by its tooltip.
    QStringList names;
    for (const BoxedIcon *button : full.buttons()) {
        names << button->accessibleName();
    }
    EXPECT_EQ(names, QStringList({"回应表情", "回复", "更多"}));
}

TEST(EmptyResultTest, SearchingTypesDotsAndRestarts)
{
    timing::ScopedTimeScale scale(0.01);
    EmptyResult searching({.image = "assets/rasters/searching_black.webp", .caption = "搜索中"});
    EXPECT_EQ(searching.shownCaption(), QStringLiteral("搜索中"));
    ASSERT_TRUE(test_support::waitFor([&] { return searching.shownCaption() == QStringLiteral("搜索中..."); }, 2s));
    ASSERT_TRUE(test_support::waitFor([&] { return searching.shownCaption() == QStringLiteral("搜索中"); }, 2s));
}

TEST(EmptyResultTest, TopGapAndLightDialogCaption)
{
    QWidget light;
    app_theme::LightDialogThemeProvider::apply(&light);
    auto *inLight = new EmptyResult({.image = "assets/rasters/empty_result.svg", .caption = "未找到匹配结果",
                                     .topGap = 0, .alignment = Qt::AlignTop, .imageHeight = 64, .imageWidth = 64,
                                     .fontSize = 14},
                                    &light);
    inLight->resize(200, 200);
    EXPECT_EQ(inLight->captionSize(), 12);
    EXPECT_EQ(inLight->captionColor().rgba(), 0x4D000000u);
    EXPECT_EQ(inLight->imageRect().top(), 0);
    EmptyResult dark({.image = "assets/rasters/empty_result.svg", .caption = "未找到匹配结果", .topGap = 114,
                      .alignment = Qt::AlignTop, .imageHeight = 64, .imageWidth = 64, .fontSize = 14});
    dark.resize(200, 300);
    EXPECT_EQ(dark.captionSize(), 14);
    EXPECT_EQ(dark.imageRect().top(), 114);
}

// The veil of a replaceable picture shows while the pointer is over it, and a click asks for a
// new picture.
TEST(UpdateImageMaskLayerTest, VeilFollowsThePointerAndAClickAsks)
{
    QWidget window;
    window.resize(200, 200);
    auto *picture = new QWidget;
    int taps = 0;
    auto *mask = new ui::UpdateImageMaskLayer(picture, {.icon = QStringLiteral("assets/vectors/hint.svg"), .radius = 20, .onTap = [&taps] { ++taps; }},
                                              &window);
    mask->setGeometry(40, 40, 120, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 120, 120));
    EXPECT_FALSE(mask->veiled());
    QEnterEvent enter(QPointF(60, 60), QPointF(100, 100), mask->mapToGlobal(QPointF(60, 60)));
    QApplication::sendEvent(mask, &enter);
    EXPECT_TRUE(mask->veiled());
    QTest::mouseClick(mask, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(taps, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(mask, &leave);
    EXPECT_FALSE(mask->veiled());
}

TEST(QrCodeViewTest, EncodesAtLevelLWithTheSmallestVersion)
{
    // Version 1 at level L holds 17 bytes, version 2 holds 32: the size follows the data.
    const struct {
        int bytes;
        int size;
    } cases[] = {{1, 21}, {17, 21}, {18, 25}, {32, 25}, {33, 29}};
    for (const auto &c : cases) {
        const auto matrix = QrMatrix::encode(QString(c.bytes, QLatin1Char('a')));
        ASSERT_TRUE(matrix.has_value()) << c.bytes;
        EXPECT_EQ(matrix->size, c.size) << c.bytes;
        // The three finder patterns: dark corners, a light ring inside, a light separator.
        for (const auto &[x, y] : {std::pair{0, 0}, std::pair{c.size - 1, 0}, std::pair{0, c.size - 1}}) {
            EXPECT_TRUE(matrix->isDark(x, y)) << c.bytes;
        }
        EXPECT_FALSE(matrix->isDark(1, 1)) << c.bytes;
        EXPECT_FALSE(matrix->isDark(7, 0)) << c.bytes; // the separator beside it
        EXPECT_TRUE(matrix->isDark(6, 8)) << c.bytes;   // the timing pattern starts dark
    }
    // Non-ASCII text goes in as its UTF-8 bytes (six characters, 18 bytes).
    EXPECT_EQ(QrMatrix::encode(QStringLiteral("屏幕共享支付"))->size, 25);
    EXPECT_FALSE(QrMatrix::encode(QString()).has_value());
    EXPECT_FALSE(QrMatrix::encode(QString(4000, QLatin1Char('a'))).has_value()); // beyond version 40
}

TEST(QrCodeViewTest, DrawsBlackModulesEightInFromEachSideOnATransparentGround)
{
    QrCodeView view(QStringLiteral("https://pay.invalid/order/1"));
    view.resize(100, 100);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, {}, {}, QWidget::RenderFlags());
    const QRect symbol = view.symbolRect();
    const int size = view.matrix()->size;
    // 84 px of room: whole-pixel modules, centred, never nearer an edge than the inset.
    EXPECT_EQ(symbol.width() % size, 0);
    EXPECT_GE(symbol.left(), QrCodeView::kDefaultInset);
    EXPECT_LE(symbol.right(), 100 - 1 - QrCodeView::kDefaultInset);
    EXPECT_LE(symbol.left() - QrCodeView::kDefaultInset, size);
    EXPECT_EQ(image.pixel(symbol.topLeft()), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(symbol.left() - 1, symbol.top())), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // Each module is drawn where the matrix has it.
    const int module = symbol.width() / size;
    int mismatches = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(symbol.left() + x * module + module / 2, symbol.top() + y * module + module / 2);
            mismatches += (qAlpha(pixel) == 255) != view.matrix()->isDark(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(mismatches, 0);

    view.setContent(QString());
    EXPECT_FALSE(view.matrix().has_value());
    EXPECT_TRUE(view.symbolRect().isEmpty());
    image.fill(Qt::transparent);
    view.render(&image, {}, {}, QWidget::RenderFlags());
    EXPECT_EQ(qAlpha(image.pixel(50, 50)), 0);
}
