#include "support/async_test.h"
#include "timing/durations.h"
#include "uikit/title_bar/app_bar.h"
#include "uikit/title_bar/app_bar_buttons.h"
#include "uikit/title_bar/draggable_app_bar.h"
#include "uikit/title_bar/full_app_bar.h"
#include "uikit/title_bar/move_window.h"
#include "uikit/title_bar/window_operations.h"
#include "uikit/small_views/layout_utilities.h"
#include "uikit/text_and_icons/marquee_text.h"
#include "uikit/dialogs/prompt_dialog.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/value_controls/radio_bar.h"
#include "uikit/settings/text_title.h"
#include "uikit/settings/setting_banner_wrapper.h"
#include "uikit/small_views/shake_widget.h"
#include "uikit/inputs/verification_code_widget.h"
#include "uikit/title_bar/area_voice_detail_page_switch_toggle_wrapper.h"
#include "uikit/title_bar/create_channel_top_title.h"

#include <QAbstractAnimation>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

using namespace std::chrono_literals;

// A frameless window with the application's own title bar on top.
struct FramelessWindow {
    explicit FramelessWindow(AppBarProps props)
    {
        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        auto *column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        bar = new DraggableAppBar(30, std::move(props));
        column->addWidget(bar);
        column->addStretch(1);
        window->setGeometry(100, 100, 600, 400);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    [[nodiscard]] QWidget *button(const QString &name) const { return bar->bar()->buttons()->button(name); }

    std::unique_ptr<QWidget> window;
    DraggableAppBar *bar = nullptr;
};

// Records what the close button asked for instead of ending anything.
class RecordingWindowService : public WindowOperations {
public:
    void minimizeOrExit(QWidget *) override { ++minimizeOrExitCalls; }
    int minimizeOrExitCalls = 0;
};

TEST(AppBar, FramelessWindowDragsMaximisesAndCloses)
{
    FramelessWindow frame({.showMaximize = true, .doubleClickMaximize = true, .closeExits = true});
    QWidget *window = frame.window.get();
    MoveWindow *area = frame.bar->bar()->moveArea();
    const QPoint start = window->pos();
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(area, QPoint(60, 40));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(window->pos(), start + QPoint(40, 30));

    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(window->isMaximized());
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(window->isMaximized());
    QTest::mouseClick(frame.button("maximize"), Qt::LeftButton);
    EXPECT_TRUE(window->isMaximized());
    QTest::mouseClick(frame.button("maximize"), Qt::LeftButton);
    EXPECT_FALSE(window->isMaximized());

    QTest::mouseClick(frame.button("close"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST(AppBar, CloseDefersToTheServiceAndDoubleClickCanBeOff)
{
    RecordingWindowService service;
    WindowOperations::install(&service);
    FramelessWindow frame({.showMaximize = false, .doubleClickMaximize = false});
    QTest::mouseDClick(frame.bar->bar()->moveArea(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(frame.window->isMaximized());
    QTest::mouseClick(frame.button("close"), Qt::LeftButton);
    EXPECT_EQ(service.minimizeOrExitCalls, 1);
    EXPECT_TRUE(frame.window->isVisible());
    WindowOperations::install(nullptr);
}

TEST(AppBar, ButtonsFollowTheFlags)
{
    int minimal = 0;
    const auto names = [](const AppBarProps &props) {
        AppBarButtons buttons(props, [] {});
        return buttons.buttonNames();
    };
    AppBarProps main{.showMaximize = true,
                     .showVoiceDetailToggle = false,
                     .showInvitationAndMinimal = true,
                     .voiceDetailToggle = [] { return new QLabel("toggle"); },
                     .invitationButton = [] { return new QLabel("invite"); },
                     .onMinimalMode = [&] { ++minimal; }};
    EXPECT_EQ(names(main), (QStringList{"invitation", "minimal", "minimize", "maximize", "close"}));
    main.showVoiceDetailToggle = true;
    EXPECT_EQ(names(main), (QStringList{"voiceDetail", "invitation", "minimal", "minimize", "maximize", "close"}));
    main.showInvitationAndMinimal = false;
    EXPECT_EQ(names(main), (QStringList{"voiceDetail", "minimize", "maximize", "close"}));
    EXPECT_EQ(names({.showMaximize = false, .showSupport = true}), (QStringList{"support", "minimize", "close"}));

    FullAppBar full;
    EXPECT_EQ(full.height(), 30);
    EXPECT_EQ(full.bar()->buttons()->buttonNames(), (QStringList{"minimize", "maximize", "close"}));
}

TEST(ShakeWidget, SegmentsFollowTheirWeights)
{
    EXPECT_NEAR(ShakeWidget::shakeValue(0.1, 0.8, 1) * 15, 12, 1e-9);
    EXPECT_NEAR(ShakeWidget::shakeValue(0.3, 0.8, 1), 0, 1e-9);
    EXPECT_NEAR(ShakeWidget::shakeValue(0.6, 0.8, 1) * 15, -12, 1e-9);
    EXPECT_NEAR(ShakeWidget::shakeValue(1.0, 0.8, 1), 0, 1e-9);
    EXPECT_NEAR(ShakeWidget::shakeValue(0.05, 0.8, 1), 0.4, 1e-9);
    // times 2: weights 1,5,2,6,3,7,4,8 (36); the first two segments both rise to the offset.
    EXPECT_NEAR(ShakeWidget::shakeValue(1.0 / 36, 0.2, 2), 0.2, 1e-9);
    EXPECT_NEAR(ShakeWidget::shakeValue(6.0 / 36, 0.2, 2), 0.2, 1e-9);
    for (qreal t = 0; t <= 1.0; t += 0.05) {
        EXPECT_EQ(ShakeWidget::shakeValue(t, 0, 2), 0);
    }
}

TEST(ShakeWidget, LockedPageShakesAndReturnsToRest)
{
    QWidget window;
    auto *controller = new QVariantAnimation(&window);
    controller->setStartValue(0.0);
    controller->setEndValue(1.0);
    controller->setDuration(36); // one millisecond per unit of segment weight (times 2: 36)
    auto *page = new QLabel(QStringLiteral("设置"));
    auto *shake = new ShakeWidget(page, controller, 0.8, 2, &window);
    shake->resize(200, 100);
    window.show();

    controller->setCurrentTime(1); // the first peak
    EXPECT_NEAR(shake->displacement().x(), 12, 1e-6);
    EXPECT_EQ(page->pos(), QPoint(12, 12));
    EXPECT_EQ(page->size(), shake->size());

    bool reversed = false;
    QObject::connect(controller, &QAbstractAnimation::directionChanged, shake, [&] { reversed = true; });
    ShakeWidget::shake(controller);
    ASSERT_TRUE(test_support::waitFor(
        [&] { return reversed && controller->state() == QAbstractAnimation::Stopped; }, 2s));
    EXPECT_EQ(shake->displacement(), QPointF(0, 0));
    EXPECT_EQ(page->pos(), QPoint(0, 0));
}

TEST(MarqueeText, ScrollsOnlyWhenTheTextOverflows)
{
    EXPECT_EQ(MarqueeText::passDurationMs(344), 10000);
    EXPECT_EQ(MarqueeText::passDurationMs(100), 2906);
    const auto style = app_theme::AppTextStyle::of(12, 400, 0xFFDCDCDC);
    MarqueeText marquee(QStringLiteral("一首很长很长很长很长很长的歌 - 一位歌手"), style);
    marquee.show();
    marquee.resize(int(std::ceil(marquee.textWidth())), 20);
    EXPECT_FALSE(marquee.overflows());
    marquee.resize(40, 20);
    EXPECT_TRUE(marquee.overflows());
    EXPECT_NEAR(marquee.currentOffset(), 0.3 * marquee.textWidth(), 1.0);
    marquee.setText(QStringLiteral("短"));
    EXPECT_FALSE(marquee.overflows());
    EXPECT_EQ(marquee.currentOffset(), 0);
}

class FakeWebView : public WebViewHost {
public:
    QCoro::Task<std::optional<RunnerId>> createCaptchaWindow(QRect geometry) override
    {
        lastGeometry = geometry;
        ++opened;
        if (!appId) {
            co_return std::nullopt;
        }
        if (holdOpening) {
            co_await qCoro(&finishOpening, &QTimer::timeout);
        }
        co_return runner;
    }
    void showWebview(bool show) override
    {
        if (!show) {
            ++hidden;
            dropUrlCallbacks();
        }
    }
    void close() override
    {
        ++closed;
        dropUrlCallbacks();
    }
    void load(RunnerId from, const QString &address) { deliverUrl(from, QUrl(address)); }

    RunnerId runner = 7;
    bool appId = true;
    // With holdOpening the window stays "being opened" until the test starts finishOpening.
    bool holdOpening = false;
    QTimer finishOpening;
    QRect lastGeometry;
    int opened = 0;
    int hidden = 0;
    int closed = 0;
};

TEST(Captcha, ResultAddressMustMatchExactly)
{
    const QUrl redirect(QStringLiteral("https://captcha.example.com:8443/result"));
    struct Case {
        const char *address;
        bool accepted;
    };
    const QList<Case> cases{
        {"https://captcha.example.com:8443/result?ret=0", true},
        {"https://captcha.example.com:8443/resultx?ret=0", false},
        {"https://captcha.example.com:8443/result/more?ret=0", false},
        {"https://captcha.example.com.evil.test:8443/result?ret=0", false},
        {"https://captcha.example.com/result?ret=0", false},
        {"http://captcha.example.com:8443/result?ret=0", false},
        {"https://evil.test/?next=https://captcha.example.com:8443/result", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isCaptchaResultAddress(QUrl(QString::fromLatin1(c.address)), redirect), c.accepted) << c.address;
    }
    EXPECT_TRUE(isCaptchaResultAddress(QUrl("https://h.test:443/r?ret=0"), QUrl("https://h.test/r")));
    EXPECT_FALSE(isCaptchaResultAddress(QUrl("not a url"), redirect));
    EXPECT_EQ(parseCaptchaResult(QUrl("https://h/r?ret=0&randStr=ab")), (VerificationCodeRet{0, "", "ab"}));
    EXPECT_EQ(parseCaptchaResult(QUrl("https://h/r?ret=1&ticket=t&randStr=r")), (VerificationCodeRet{-1, "t", "r"}));
    EXPECT_EQ(parseCaptchaResult(QUrl("https://h/r?ticket=t")).ret, -1);
    EXPECT_EQ(parseCaptchaResult(QUrl("https://h/r?ret=00")).ret, -1);
}

struct CaptchaHost {
    CaptchaHost()
    {
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 800, 600);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    std::unique_ptr<QWidget> window;
};

template <class T>
QCoro::Task<> capture(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(task);
}

TEST(Captcha, ClosesWithTheResultOfItsOwnRunnerOnly)
{
    CaptchaHost host;
    FakeWebView web;
    const QUrl redirect(QStringLiteral("https://captcha.example.com/result"));
    auto out = std::make_shared<std::optional<VerificationCodeRet>>();
    capture(showVerificationCode(host.window.get(), web, redirect), out);
    ASSERT_TRUE(test_support::waitFor([&] { return web.urlCallbackCount() == 1; }, 2s));
    EXPECT_EQ(web.lastGeometry.size(), QSize(300, 230));
    web.load(99, QStringLiteral("https://captcha.example.com/result?ret=0&ticket=forged"));
    web.load(7, QStringLiteral("https://other.test/?u=https://captcha.example.com/result?ret=0"));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(out->has_value());
    web.load(7, QStringLiteral("https://captcha.example.com/result?ret=0&ticket=tk&randStr=rs"));
    ASSERT_TRUE(test_support::waitFor([&] { return out->has_value(); }, 2s));
    EXPECT_EQ(**out, (VerificationCodeRet{0, "tk", "rs"}));
    EXPECT_EQ(web.closed, 1);
    EXPECT_EQ(web.urlCallbackCount(), 0);
}

TEST(Captcha, ClickCancelsEvenWhileTheWindowIsOpening)
{
    CaptchaHost host;
    FakeWebView web;
    web.holdOpening = true;
    web.finishOpening.setSingleShot(true);
    auto out = std::make_shared<std::optional<VerificationCodeRet>>();
    capture(showVerificationCode(host.window.get(), web, QUrl("https://captcha.example.com/result")), out);
    auto *view = host.window->findChild<VerificationCodeWidget *>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(test_support::waitFor([&] { return web.opened == 1; }));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(400, 400));
    ASSERT_TRUE(test_support::waitFor([&] { return out->has_value(); }));
    EXPECT_EQ(**out, VerificationCodeRet::cancelled());
    EXPECT_EQ(web.hidden, 1);
    EXPECT_EQ(web.closed, 0);
    web.finishOpening.start(0); // the window finishes opening after the cancel
    ASSERT_TRUE(test_support::waitFor([&] { return web.closed == 1; })) << "the late window is not left behind";
    EXPECT_EQ(web.urlCallbackCount(), 0);
}

TEST(Captcha, WithoutAnAppIdAClickStillCancels)
{
    CaptchaHost host;
    FakeWebView web;
    web.appId = false;
    auto out = std::make_shared<std::optional<VerificationCodeRet>>();
    capture(showVerificationCode(host.window.get(), web, QUrl("https://captcha.example.com/result")), out);
    ASSERT_TRUE(test_support::waitFor([&] { return host.window->findChild<VerificationCodeWidget *>() != nullptr; }));
    web.load(7, QStringLiteral("https://captcha.example.com/result?ret=0"));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(out->has_value());
    QTest::mouseClick(host.window->findChild<VerificationCodeWidget *>(), Qt::LeftButton, {}, QPoint(400, 400));
    ASSERT_TRUE(test_support::waitFor([&] { return out->has_value(); }, 2s));
    EXPECT_EQ((*out)->ret, -1);
}

TEST(SettingFrame, BannerShowsTheTitleItIsGiven)
{
    SettingBannerWrapper banner({"隐私设置", "assets/vectors/Incognito.svg", false});
    EXPECT_EQ(banner.title()->title(), QStringLiteral("隐私设置"));
    banner.setTitle({"更新记录", "assets/vectors/change_log.svg", false});
    EXPECT_EQ(banner.title()->title(), QStringLiteral("更新记录"));
    EXPECT_EQ(banner.title()->icon(), QStringLiteral("assets/vectors/change_log.svg"));
    TextTitle plain(QStringLiteral("基本信息"));
    EXPECT_EQ(plain.height(), 77);
    EXPECT_TRUE(plain.icon().isEmpty());
}

TEST(LayoutUtilities, ShortcutsScrollingAndSearch)
{
    const SingleActivatorPlatform bold{.trigger = Qt::Key_B, .control = true};
    QKeyEvent ctrlB(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier);
    QKeyEvent metaB(QEvent::KeyPress, Qt::Key_B, Qt::MetaModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, QString(), true);
    EXPECT_TRUE(bold.accepts(ctrlB));
    EXPECT_FALSE(bold.accepts(metaB));
    EXPECT_TRUE(bold.accepts(repeat));
    EXPECT_FALSE((SingleActivatorPlatform{.trigger = Qt::Key_B, .control = true, .includeRepeats = false}).accepts(repeat));

    scrollToBottom(nullptr);
    QScrollBar detached(Qt::Vertical);
    detached.setRange(0, 100);
    scrollToBottom(&detached);
    EXPECT_EQ(detached.findChild<QAbstractAnimation *>(), nullptr) << "a bar outside a scroll area is left alone";
    EXPECT_EQ(detached.value(), 0);

    EXPECT_EQ(firstWhereOrNull(QList<int>{}, [](int) { return true; }), std::nullopt);
    EXPECT_EQ(firstWhereOrNull(QList<int>{1, 4, 6}, [](int v) { return v % 2 == 0; }), std::optional<int>(4));
}

TEST(VoiceDetailToggle, ClickActionsFollowNavigation)
{
    using Action = VoiceDetailToggleAction;
    EXPECT_EQ(AreaVoiceDetailPageSwitchToggleWrapper::actionFor(true, false, true),
              (Action{.lockedWarning = QStringLiteral("注意！你尚未保存更改！")}));
    EXPECT_EQ(AreaVoiceDetailPageSwitchToggleWrapper::actionFor(false, true, true),
              (Action{.navigateBack = true, .newShown = false}));
    EXPECT_EQ(AreaVoiceDetailPageSwitchToggleWrapper::actionFor(false, true, false),
              (Action{.navigateBack = true, .newShown = true}));
    EXPECT_EQ(AreaVoiceDetailPageSwitchToggleWrapper::actionFor(false, false, false), (Action{.newShown = true}));

    QList<Action> performed;
    AreaVoiceDetailPageSwitchToggleWrapper toggle({.isLocked = [] { return false; }}, [&](const Action &a) { performed << a; });
    toggle.setShown(true);
    EXPECT_EQ(toggle.props().tooltip, QStringLiteral("收起语音频道"));
    QTest::mouseClick(&toggle, Qt::LeftButton);
    ASSERT_EQ(performed.size(), 1);
    EXPECT_EQ(performed.first().newShown, std::optional<bool>(false));

    int toggles = 0;
    CreateChannelTopTitle off(false, "AG", [&] { ++toggles; });
    EXPECT_EQ(off.shownText(), QStringLiteral("创建频道"));
    QTest::mouseClick(&off, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(toggles, 0);
    CreateChannelTopTitle on(true, "AG", [&] { ++toggles; });
    QTest::mouseClick(&on, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(CreateChannelTopTitle::toggledVendor("AG"), QStringLiteral("TR"));
    EXPECT_EQ(CreateChannelTopTitle::toggledVendor("TR"), QStringLiteral("AG"));
}

TEST(PromptDialog, SwitchThenCloseReachTheOwnerInOrder)
{
    QStringList sent;
    PromptDialog prompt([&](bool wanted) { sent << (wanted ? QStringLiteral("noMorePrompt=true") : QStringLiteral("noMorePrompt=false")); },
                        [&] { sent << QStringLiteral("close"); });
    prompt.setState({.showToggleButtonPrompt = true});
    prompt.show();
    QTest::mouseClick(prompt.noMorePromptSwitch(), Qt::LeftButton);
    EXPECT_FALSE(prompt.noMorePromptSwitch()->props().checked); // the owner decides
    prompt.setState({.showToggleButtonPrompt = true, .noMorePrompt = true});
    EXPECT_TRUE(prompt.noMorePromptSwitch()->props().checked);
    QTest::mouseClick(prompt.closeButton(), Qt::LeftButton);
    EXPECT_EQ(sent, (QStringList{"noMorePrompt=true", "close"}));
    prompt.setState({.showToggleButtonPrompt = false, .noMorePrompt = true});
    EXPECT_EQ(prompt.sizeHint(), QSize(0, 0));
    EXPECT_FALSE(prompt.closeButton()->isVisible());
}

} // namespace
} // namespace ui
