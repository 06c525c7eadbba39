#include "app_theme/theme_data_helper.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "uikit/title_bar/full_app_bar.h"
#include "uikit/dialogs/basic_dialog.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_services.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/dialogs/network_lost_dialog.h"
#include "uikit/overlay/overlay_host.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

using namespace std::chrono_literals;

// Runs a presenter without blocking and keeps what it completed with.
template <class T>
struct Pending {
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
    [[nodiscard]] bool done() const { return value->has_value(); }
    [[nodiscard]] const T &result() const { return **value; }
};

template <class T>
QCoro::Task<> capture(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(task);
}

template <class T>
Pending<T> start(QCoro::Task<T> task)
{
    Pending<T> pending;
    capture(std::move(task), pending.value);
    return pending;
}

class FakeReachability : public ReachabilitySource {
public:
    [[nodiscard]] bool networkLost() const override { return m_lost; }
    void setLost(bool lost, bool notify = true)
    {
        m_lost = lost;
        if (notify) {
            emit changed(lost);
        }
    }

private:
    bool m_lost = true;
};

// Dialogs with a field focus it as they show, so typing can start at once.
class FieldFocusedOnShow : public QLineEdit {
protected:
    void showEvent(QShowEvent *event) override
    {
        QLineEdit::showEvent(event);
        setFocus(Qt::OtherFocusReason);
    }
};

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogServices::instance().resetForTest();
        window = std::make_unique<QWidget>();
        app_theme::ThemeDataHelper::installAppTheme(window.get());
        window->resize(800, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { DialogServices::instance().resetForTest(); }

public:
    [[nodiscard]] DialogRoute *topRoute() const
    {
        DialogRoute *found = nullptr;
        for (auto *entry : OverlayHost::of(window.get())->entries()) {
            if (auto *route = qobject_cast<DialogRoute *>(entry); route && route->isOpen()) {
                found = route;
            }
        }
        return found;
    }
    void tapBarrier() const
    {
        QTest::mouseClick(topRoute(), Qt::LeftButton, {}, QPoint(5, 300));
    }

    std::unique_ptr<QWidget> window;
    timing::ScopedTimeScale scale{0.01};
};

TEST_F(Dialogs, ConfirmDialogAnswersTrueOnlyWhenConfirmed)
{
    struct Case {
        const char *name;
        std::function<void(Dialogs &, ConfirmWidget *)> act;
        bool expected;
    };
    const QList<Case> cases{
        {"confirm", [](Dialogs &, ConfirmWidget *w) { QTest::mouseClick(w->confirmButton(), Qt::LeftButton); }, true},
        {"cancel", [](Dialogs &, ConfirmWidget *w) { QTest::mouseClick(w->cancelButton(), Qt::LeftButton); }, false},
        {"tap outside", [](Dialogs &d, ConfirmWidget *) { d.tapBarrier(); }, false},
        {"escape", [](Dialogs &d, ConfirmWidget *) { QTest::keyClick(d.topRoute(), Qt::Key_Escape); }, false},
    };
    for (const auto &c : cases) {
        auto pending = start(showConfirmDialog(window.get(), new QLabel(QStringLiteral("确定退出吗？")),
                                               QStringLiteral("退出"), QStringLiteral("退出域"),
                                               app_theme::AppTextStyle::of(18, 500, 0xFFDCDCDC), true));
        ASSERT_NE(topRoute(), nullptr) << c.name;
        auto *confirm = topRoute()->findChild<ConfirmWidget *>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->confirmButton()->labelProps().warning, true);
        c.act(*this, confirm);
        ASSERT_TRUE(test_support::waitFor([&] { return pending.done(); }, 2s)) << c.name;
        EXPECT_EQ(pending.result(), c.expected) << c.name;
        EXPECT_EQ(topRoute(), nullptr) << c.name;
    }
}

TEST_F(Dialogs, DisabledConfirmDoesNothing)
{
    auto pending = start(showBasicDialog(window.get(), [](DialogRoute &) -> QWidget * {
        return new ConfirmWidget({.title = QStringLiteral("注销账号"), .confirmText = QStringLiteral("确定"), .confirmEnabled = false});
    }));
    auto *confirm = topRoute()->findChild<ConfirmWidget *>();
    QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(pending.done());
    EXPECT_NE(topRoute(), nullptr);
    confirm->setConfirmEnabled(true);
    QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(test_support::waitFor([&] { return pending.done(); }, 2s));
    EXPECT_EQ(pending.result(), std::optional<QVariant>(true));
}

TEST_F(Dialogs, FloatingWindowShowsNothing)
{
    DialogServices::instance().isVoiceFloatingWindow = [] { return true; };
    int built = 0;
    const PageBuilder builder = [&](DialogRoute &) -> QWidget * {
        ++built;
        return new QLabel;
    };
    EXPECT_EQ(test_support::runTask(showAppDialog(window.get(), builder, false)), std::nullopt);
    EXPECT_EQ(test_support::runTask(showBasicDialog(window.get(), builder)), std::nullopt);
    EXPECT_EQ(test_support::runTask(showPositionedDialog(window.get(), builder)), std::nullopt);
    EXPECT_EQ(test_support::runTask(showFullWindowDialog(window.get(), builder)), std::nullopt);
    EXPECT_EQ(test_support::runTask(showTimeoutMask(window.get())), std::nullopt);
    EXPECT_FALSE(test_support::runTask(showCustomConfirmDialog(window.get(), nullptr, "好", "标题")));
    EXPECT_EQ(built, 0);
    EXPECT_EQ(topRoute(), nullptr);
}

TEST_F(Dialogs, BarrierRulesAndImageCacheClean)
{
    int cleans = 0;
    DialogServices::instance().forceCleanImageCache = [&] { ++cleans; };

    auto locked = start(showBasicDialog(window.get(), [](DialogRoute &) -> QWidget * { return new QLabel("x"); },
                                        {.barrierDismissible = false}));
    tapBarrier();
    QTest::keyClick(topRoute(), Qt::Key_Escape);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(locked.done());
    ASSERT_NE(topRoute()->appBar(), nullptr);
    EXPECT_TRUE(topRoute()->appBar()->isVisible());
    topRoute()->pop();
    ASSERT_TRUE(test_support::waitFor([&] { return locked.done(); }, 2s));

    // Closed by its own button: no clean.
    auto own = start(showBasicDialog(window.get(), [](DialogRoute &route) -> QWidget * {
        auto *button = new BoxedText({.text = QStringLiteral("关闭"), .action = [&route] { route.pop(); }});
        return button;
    }, {.forceCleanImageCache = true}));
    QTest::mouseClick(topRoute()->findChild<BoxedText *>(), Qt::LeftButton);
    ASSERT_TRUE(test_support::waitFor([&] { return own.done(); }, 2s));
    EXPECT_EQ(cleans, 0);

    auto outside = start(showBasicDialog(window.get(), [](DialogRoute &) -> QWidget * { return new QLabel("y"); },
                                         {.forceCleanImageCache = true}));
    tapBarrier();
    ASSERT_TRUE(test_support::waitFor([&] { return outside.done(); }, 2s));
    EXPECT_EQ(outside.result(), std::nullopt);
    EXPECT_EQ(cleans, 1);
}

TEST_F(Dialogs, ARouteIsBuiltHiddenShowsWholeAndKeepsTheFocusItsContentTook)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    FieldFocusedOnShow *field = nullptr;
    bool hiddenWhileBuilt = false;
    auto typed = start(showBasicDialog(window.get(), [&](DialogRoute &route) -> QWidget * {
        hiddenWhileBuilt = !route.isVisible();
        field = new FieldFocusedOnShow;
        return field;
    }));
    EXPECT_TRUE(hiddenWhileBuilt);
    ASSERT_NE(topRoute(), nullptr);
    EXPECT_TRUE(topRoute()->isVisible());
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(topRoute()->appBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    topRoute()->pop();
    ASSERT_TRUE(test_support::waitFor([&] { return typed.done(); }, 2s));

    // A content that takes no focus leaves it with the route, so Escape closes it.
    auto plain = start(showBasicDialog(window.get(), [](DialogRoute &) -> QWidget * { return new QLabel("z"); }));
    EXPECT_EQ(QApplication::focusWidget(), topRoute());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(test_support::waitFor([&] { return plain.done(); }, 2s));

    // A content that closes its route while it is built: nothing shows, the caller gets no value.
    auto closed = start(showBasicDialog(window.get(), [](DialogRoute &route) -> QWidget * {
        route.pop();
        return new QLabel("gone");
    }));
    ASSERT_TRUE(test_support::waitFor([&] { return closed.done(); }, 2s));
    EXPECT_EQ(closed.result(), std::nullopt);
    for (auto *entry : OverlayHost::of(window.get())->entries()) {
        EXPECT_FALSE(entry->isVisible()) << entry->metaObject()->className();
    }
}

TEST_F(Dialogs, TakeOverClosesAppDialogs)
{
    auto first = start(showBasicDialog(window.get(), [](DialogRoute &) -> QWidget * { return new QLabel("a"); }));
    auto second = start(showAppDialog(window.get(), [](DialogRoute &) -> QWidget * { return new QLabel("b"); }, false));
    DialogServices::instance().notifyEjectedChanged();
    ASSERT_TRUE(test_support::waitFor([&] { return first.done() && second.done(); }, 2s));
    EXPECT_EQ(topRoute(), nullptr);
}

TEST_F(Dialogs, BasicDialogWithOnlyAWidthFollowsItsContentHeight)
{
    auto pending = start(showBasicDialog(window.get(), [](DialogRoute &) -> QWidget * {
        auto *content = new QWidget;
        content->setFixedHeight(123);
        return content;
    }, {.width = 350}));
    auto *dialog = topRoute()->findChild<BasicDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width(), 350);
    EXPECT_EQ(dialog->height(), 123);
    topRoute()->pop(QStringLiteral("done"));
    ASSERT_TRUE(test_support::waitFor([&] { return pending.done(); }, 2s));
    EXPECT_EQ(pending.result(), std::optional<QVariant>(QStringLiteral("done")));
    EXPECT_DOUBLE_EQ(DialogAnimationWrapper::scaleAt(0.4), 0.6);
    EXPECT_NEAR(DialogAnimationWrapper::scaleAt(0.8), 1.2, 1e-9);
    EXPECT_NEAR(DialogAnimationWrapper::scaleAt(1.0), 1.0, 1e-9);
}

TEST_F(Dialogs, TimeoutMaskClosesItselfAndIgnoresClicks)
{
    auto pending = start(showTimeoutMask(window.get()));
    ASSERT_NE(topRoute(), nullptr);
    tapBarrier();
    EXPECT_FALSE(pending.done());
    ASSERT_TRUE(test_support::waitFor([&] { return pending.done(); }, 2s));
    EXPECT_EQ(topRoute(), nullptr);
}

TEST_F(Dialogs, PositionedDialogSitsAtItsPlaceAndClosesOnOutsideTap)
{
    auto pending = start(showPositionedDialog(window.get(), [](DialogRoute &) -> QWidget * {
        auto *panel = new QWidget;
        panel->setFixedHeight(100);
        return panel;
    }, 20));
    QWidget *panel = topRoute()->content();
    EXPECT_EQ(panel->geometry(), QRect(162, 70, 800 - 162 - 20, 100));
    tapBarrier();
    ASSERT_TRUE(test_support::waitFor([&] { return pending.done(); }, 2s));
}

TEST_F(Dialogs, NetworkLostMaskFollowsReachability)
{
    FakeReachability net;
    auto first = start(showNetworkLostMask(window.get(), net));
    ASSERT_TRUE(isNetworkLostMaskOpen());
    auto *dialog = topRoute()->findChild<BasicDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->size(), QSize(548, 296));
    EXPECT_NE(topRoute()->findChild<NetworkLostDialog *>(), nullptr);

    auto ignored = start(showNetworkLostMask(window.get(), net));
    ASSERT_TRUE(test_support::waitFor([&] { return ignored.done(); }, 1s));
    tapBarrier(); // not dismissible
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(first.done());

    net.setLost(false);
    ASSERT_TRUE(test_support::waitFor([&] { return first.done(); }, 2s));
    EXPECT_FALSE(isNetworkLostMaskOpen());
    EXPECT_EQ(topRoute(), nullptr);

    // Back again: the periodic check closes it even without a notification.
    net.setLost(true);
    auto second = start(showNetworkLostMask(window.get(), net));
    ASSERT_NE(topRoute(), nullptr);
    net.setLost(false, false);
    ASSERT_TRUE(test_support::waitFor([&] { return second.done(); }, 2s));

    // Closed by a take-over: the flag is cleared all the same, so the mask can show again.
    net.setLost(true);
    auto third = start(showNetworkLostMask(window.get(), net));
    DialogServices::instance().notifyEjectedChanged();
    ASSERT_TRUE(test_support::waitFor([&] { return third.done(); }, 2s));
    EXPECT_FALSE(isNetworkLostMaskOpen());
    auto fourth = start(showNetworkLostMask(window.get(), net));
    EXPECT_TRUE(isNetworkLostMaskOpen());
    net.setLost(false);
    ASSERT_TRUE(test_support::waitFor([&] { return fourth.done(); }, 2s));
}

TEST_F(Dialogs, SecondPopDoesNotCloseTheDialogBelow)
{
    auto below = start(showBasicDialog(window.get(), [](DialogRoute &) -> QWidget * { return new QLabel("below"); }));
    DialogRoute *lower = topRoute();
    auto above = start(showBasicDialog(window.get(), [](DialogRoute &) -> QWidget * { return new QLabel("above"); }));
    DialogRoute *upper = topRoute();
    ASSERT_NE(lower, upper);
    upper->pop();
    upper->pop();
    ASSERT_TRUE(test_support::waitFor([&] { return above.done(); }, 2s));
    EXPECT_FALSE(below.done());
    EXPECT_EQ(topRoute(), lower);
    lower->pop();
    ASSERT_TRUE(test_support::waitFor([&] { return below.done(); }, 2s));
}

} // namespace
} // namespace ui
