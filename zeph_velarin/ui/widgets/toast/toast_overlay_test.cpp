#include "ui/widgets/toast/toast_overlay.h"
#include "ui/widgets/toast/toast_wrapper.h"

#include "etc/toast/toast_service.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include "uikit/dialogs/dialog_route.h"
#include "uikit/overlay/overlay_host.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;

ToastRequest request(const QString &text, ToastType type = ToastType::info, int inset = 8, bool replace = true)
{
    ToastRequest r;
    r.message = text;
    r.type = type;
    r.offset = QPoint(0, 25);
    r.rightInset = inset;
    r.replaceOthers = replace;
    return r;
}

TEST(ToastOverlay, IsAPassThroughChildOfTheWindowThatFollowsItsSize)
{
    QWidget window;
    window.resize(1000, 600);
    ToastOverlay overlay(&window);
    EXPECT_FALSE(overlay.isWindow());
    EXPECT_EQ(overlay.parentWidget(), &window);
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
    window.show();
    window.resize(1200, 700);
    EXPECT_TRUE(test_support::waitFor([&] { return overlay.geometry() == QRect(0, 0, 1200, 700); })) << overlay.geometry().width();
}

TEST(ToastOverlay, StaysAboveDialogsOpenedAfterTheToast)
{
    QWidget window;
    window.resize(1000, 600);
    ToastOverlay overlay(&window);
    window.show();
    overlay.present(request("修改成功", ToastType::success));
    // A full-window dialog opened after the toast (the novice guide after a saved profile).
    ui::DialogRoute *route = ui::DialogRoute::open(&window);
    route->setBarrier(QColor(0, 0, 0, 138), {});
    ASSERT_TRUE(test_support::flushPosted());
    const QObjectList stack = window.children(); // bottom to top
    QObject *host = ui::OverlayHost::of(&window);
    EXPECT_GT(stack.indexOf(static_cast<QObject *>(&overlay)), stack.indexOf(host)) << "the toast layer lies above the dialogs";
    EXPECT_TRUE(overlay.isVisible());
    ASSERT_EQ(overlay.toasts().size(), 1);
    route->pop();
}

TEST(ToastOverlay, TopCentreToastSitsHalfTheInsetLeftOfCentre)
{
    QWidget window;
    window.resize(1000, 600);
    ToastOverlay overlay(&window);
    overlay.present(request("复制成功", ToastType::success, 146));
    ASSERT_EQ(overlay.toasts().size(), 1);
    const QRect box = overlay.toasts()[0]->geometry();
    EXPECT_EQ(box.top(), 25);
    EXPECT_NEAR(box.center().x(), (1000 - 146) / 2, 1);
    EXPECT_LE(box.width(), ToastWrapper::kMaxWidth);
}

TEST(ToastOverlay, ReplacingDismissesOthersDebugKeepsThemAndTimeEndsThem)
{
    timing::ScopedTimeScale scale(0.01);
    QWidget window;
    window.resize(800, 600);
    ToastOverlay overlay(&window);
    overlay.present(request("first"));
    overlay.present(request("debug:x", ToastType::info, 0, false));
    EXPECT_EQ(overlay.toasts().size(), 2);
    ToastRequest hint = request("双击进入语音频道", ToastType::small);
    hint.anchor = ToastRequest::Anchor::topLeft;
    hint.offset = QPoint(40, 300);
    hint.duration = timing::scaled(3s);
    overlay.present(hint);
    ASSERT_EQ(overlay.toasts().size(), 1);
    EXPECT_EQ(overlay.toasts()[0]->geometry().topLeft(), QPoint(40, 300));
    EXPECT_EQ(overlay.toasts()[0]->height(), 26);
    EXPECT_TRUE(test_support::waitFor([&overlay] { return overlay.toasts().isEmpty(); }, 1s));
}

TEST(ToastWrapper, LongTextIsCappedAtTheMaximumWidth)
{
    ToastWrapper toast(QString(300, QChar('W')), ToastType::error);
    EXPECT_EQ(toast.sizeHint().width(), ToastWrapper::kMaxWidth);
    ToastWrapper shortToast("ok", ToastType::info);
    EXPECT_LT(shortToast.sizeHint().width(), 100);
    EXPECT_TRUE(toast.shownText().endsWith(QChar(0x2026))) << "cut beyond the widest toast";
}

TEST(ToastWrapper, TextThatFitsIsShownWhole)
{
    // Widths a fraction of a pixel past a whole number were cut with an ellipsis.
    const char *messages[] = {"创建/加入域暂未开放", "创建频道暂未开放", "修改成功", "邀请其他人暂未开放", "已复制",
                              "Chat Bot正在充能中，请等12秒后再来使用"};
    for (const char *message : messages) {
        for (const ToastType type : {ToastType::info, ToastType::small}) {
            ToastWrapper toast(QString::fromUtf8(message), type);
            EXPECT_EQ(toast.shownText().toStdString(), message);
        }
    }
}

TEST(ToastOverlay, ServiceShowsThroughTheInstalledOverlay)
{
    QWidget window;
    window.resize(800, 600);
    ToastOverlay overlay(&window);
    ToastService::resetForTest();
    ToastService::setPresenter(&overlay);
    ToastService::setAppStarted(true);
    ToastService::info("saved");
    ASSERT_EQ(overlay.toasts().size(), 1);
    EXPECT_EQ(overlay.toasts()[0]->message(), "saved");
    ToastService::resetForTest();
}

} // namespace
} // namespace zeph
