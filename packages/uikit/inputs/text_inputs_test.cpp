#include "app_theme/light_dialog_theme_provider.h"
#include "app_theme/theme_data_helper.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/inputs/multi_line_input.h"
#include "uikit/inputs/password_field_frame.h"
#include "uikit/inputs/password_input.h"
#include "uikit/inputs/single_line_password_input.h"
#include "uikit/inputs/phone_input.h"
#include "uikit/inputs/phone_mask.h"
#include "uikit/inputs/sms_code_input.h"
#include "uikit/inputs/sms_code_single_input.h"
#include "uikit/inputs/common_search_bar.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "uikit/inputs/single_line_input.h"
#include "uikit/inputs/under_line_input.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

// A shown, active window with the input and a second focusable field to move the focus to.
// Declare it after the locals the inputs' callbacks use: closing it moves the focus once more.
class InputHost {
public:
    InputHost()
    {
        window = std::make_unique<QWidget>();
        app_theme::ThemeDataHelper::installAppTheme(window.get());
        layout = new QVBoxLayout(window.get());
        other = new QLineEdit;
        layout->addWidget(other);
        window->resize(400, 300);
    }
    template <class T>
    T *add(T *widget)
    {
        layout->insertWidget(0, widget);
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return widget;
    }
    void focusElsewhere() { other->setFocus(Qt::OtherFocusReason); }

    std::unique_ptr<QWidget> window;
    QVBoxLayout *layout = nullptr;
    QLineEdit *other = nullptr;
};

// Types any text, one key event per character (QTest only types Latin-1).
void typeText(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

void paste(QWidget *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus(Qt::OtherFocusReason);
    QTest::keySequence(field, QKeySequence::Paste);
}

TEST(UnderLineInput, CountsAndLimitsTypedAndPastedText)
{
    QStringList changes;
    InputHost host;
    auto *input = host.add(new UnderLineInput(
        {.onChanged = [&](const QString &text) { changes << text; }, .maxLength = 20, .showCounter = true}));
    input->field()->setFocus();
    QTest::keyClicks(input->field(), QString(19, QLatin1Char('x')));
    EXPECT_EQ(input->counter(), QStringLiteral("19/20"));
    paste(input->field(), QStringLiteral("ab"));
    EXPECT_EQ(input->text(), QString(19, QLatin1Char('x')) + "a");
    EXPECT_EQ(input->counter(), QStringLiteral("20/20"));
    QTest::keyClicks(input->field(), QStringLiteral("z"));
    EXPECT_EQ(input->text(), QString(19, QLatin1Char('x')) + "a");
    EXPECT_EQ(changes.size(), 20);
    EXPECT_EQ(changes.last(), input->text());
}

TEST(UnderLineInput, FiltersPastedText)
{
    struct Case {
        int max;
        InputCharacterLimitation limitation;
        QString pasted;
        QString expected;
    };
    const QList<Case> cases{
        {0, InputCharacterLimitation::digitsOnly, "a1b2 c3", "123"},
        {0, InputCharacterLimitation::alphanumericsOnly, "ab_c d中9", "abcd9"},
        {15, InputCharacterLimitation::digitsOnly, QString(15, QLatin1Char('q')) + "123", ""},
        {0, InputCharacterLimitation::none, "line\nbreak\r\nhere", "linebreakhere"},
        {2, InputCharacterLimitation::none, "👍🏽👍🏽👍🏽", "👍🏽👍🏽"},
    };
    for (const auto &c : cases) {
        InputHost host;
        auto *input = host.add(
            new UnderLineInput({.maxLength = c.max, .showCounter = true, .characterLimitation = c.limitation}));
        paste(input->field(), c.pasted);
        EXPECT_EQ(input->text(), c.expected) << c.pasted.toStdString();
    }
}

TEST(UnderLineInput, ZeroMaximumShowsCountWithoutLimit)
{
    InputHost host;
    auto *input = host.add(new UnderLineInput({.maxLength = 0, .showCounter = true}));
    paste(input->field(), QString(30, QLatin1Char('k')));
    EXPECT_EQ(input->counter(), QStringLiteral("30/0"));
    auto *hidden = host.add(new UnderLineInput({.maxLength = 5}));
    EXPECT_TRUE(hidden->counter().isEmpty());
}

TEST(UnderLineInput, ReportsFocusLossOnlyAndColoursFollowFocus)
{
    int lost = 0;
    InputHost host;
    auto *input = host.add(new UnderLineInput({.onFocusLost = [&] { ++lost; }, .maxLength = 20}));
    auto *bare = host.add(new UnderLineInput({}));
    EXPECT_EQ(input->look().line, QColor::fromRgba(0xFF282828));
    input->field()->setFocus();
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(input->look().text, QColor::fromRgba(0xFFEEEEEE));
    EXPECT_EQ(input->look().line, QColor::fromRgba(0xFFEEEEEE));
    bare->field()->setFocus(); // a missing callback is skipped
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(input->look().text, QColor::fromRgba(0x4DFFFFFF));
    host.focusElsewhere();
    EXPECT_EQ(lost, 1);
}

TEST(UnderLineInput, WhatIsTypedIsBrightWhileTheWindowIsNotActive)
{
    InputHost host;
    auto *input = host.add(new UnderLineInput({.maxLength = 6, .showCounter = true}));
    // Without a window manager the window is never the active one, yet its focus widget gets
    // the keys: a dialog's field focused on showing must look focused when typed in.
    QWidget front;
    front.show();
    QApplication::setActiveWindow(&front);
    input->field()->setFocus();
    ASSERT_FALSE(input->field()->hasFocus());
    for (const char letter : {'a', 'b', 'c'}) {
        QTest::keyClick(host.window->windowHandle(), letter);
    }
    EXPECT_EQ(input->field()->text(), "abc");
    EXPECT_EQ(input->field()->palette().color(QPalette::Text), QColor::fromRgba(0xFFEEEEEE));
    EXPECT_EQ(input->look().line, QColor::fromRgba(0xFFEEEEEE));
}

TEST(UnderLineInput, DisabledStaysDimWhenFocusedAndIsReadOnly)
{
    TextEditingController controller(QStringLiteral("fixed"));
    InputHost host;
    auto *input = host.add(new UnderLineInput({.disabled = true, .controller = &controller, .lineColor = Qt::green}));
    input->field()->setFocus();
    QTest::keyClicks(input->field(), QStringLiteral("zz"));
    EXPECT_EQ(input->text(), QStringLiteral("fixed"));
    EXPECT_EQ(input->look().text, QColor::fromRgba(0x4DFFFFFF));
    EXPECT_EQ(input->look().line, QColor::fromRgba(0xFF282828));
}

TEST(UnderLineInput, OwnerControllerIsKeptInStepBothWays)
{
    int changes = 0;
    auto controller = std::make_unique<TextEditingController>();
    InputHost host;
    auto *input = host.add(
        new UnderLineInput({.controller = controller.get(), .onChanged = [&](const QString &) { ++changes; }, .maxLength = 5, .showCounter = true}));
    controller->setText(QStringLiteral("abc"));
    EXPECT_EQ(input->text(), QStringLiteral("abc"));
    EXPECT_EQ(changes, 0);
    input->field()->setFocus();
    QTest::keyClicks(input->field(), QStringLiteral("d"));
    EXPECT_EQ(controller->text(), QStringLiteral("abcd"));
    delete input;
    controller->setText(QStringLiteral("after")); // the input never owned it
    EXPECT_EQ(controller->text(), QStringLiteral("after"));
}

TEST(SingleLineInput, TakesLightColoursInsideALightDialog)
{
    InputHost host;
    auto *dark = host.add(new SingleLineInput({.maxLength = 10}));
    auto *lightBox = new QWidget;
    app_theme::LightDialogThemeProvider::apply(lightBox);
    auto *light = new SingleLineInput({.maxLength = 10}, lightBox);
    host.add(lightBox);
    EXPECT_EQ(dark->look().fill, QColor::fromRgba(0x05FFFFFF));
    EXPECT_EQ(light->look().fill, QColor::fromRgba(0xFFF6F6F6));
    EXPECT_EQ(light->look().text, QColor::fromRgba(0x4D000000));
    light->field()->setFocus();
    EXPECT_EQ(light->look().text, QColor::fromRgba(0xFF000000));
    EXPECT_EQ(dark->counter(), QStringLiteral("0/10"));
}

TEST(MultiLineInput, LimitsTo200AndFollowsTheOwnersController)
{
    TextEditingController controller;
    int changes = 0;
    InputHost host;
    auto *input = host.add(new MultiLineInput(
        {.hintText = QStringLiteral("输入你的自我介绍"), .controller = &controller, .onChanged = [&](const QString &) { ++changes; }, .maxLength = 200}));
    input->editor()->setFocus();
    QGuiApplication::clipboard()->setText(QString(250, QLatin1Char('m')));
    QTest::keySequence(input->editor(), QKeySequence::Paste);
    EXPECT_EQ(input->text().size(), 200);
    EXPECT_EQ(input->counter(), QStringLiteral("200/200"));
    EXPECT_EQ(controller.text().size(), 200);
    EXPECT_EQ(changes, 1);

    controller.setText(QStringLiteral("one\ntwo"));
    EXPECT_EQ(input->counter(), QStringLiteral("7/200"));
    EXPECT_EQ(changes, 1);

    controller.setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
    EXPECT_EQ(input->visibleLines(), 5);
    delete input;
    controller.setText(QStringLiteral("after removal"));
    EXPECT_EQ(changes, 1);
}

TEST(PasswordInputs, KeepOnlyAllowedCharactersAndThirty)
{
    ManualCapsLockSource caps;
    QString reported;
    InputHost host;
    auto *boxed = host.add(new PasswordInput({.hintText = QStringLiteral("在此输入密码"), .capsLock = &caps}));
    auto *line = host.add(new SingleLinePasswordInput({.onChanged = [&](const QString &t) { reported = t; },
                                                       .onFocusChanged = [](bool) {},
                                                       .capsLock = &caps}));
    for (PasswordFieldFrame *input : {static_cast<PasswordFieldFrame *>(boxed), static_cast<PasswordFieldFrame *>(line)}) {
        input->field()->setFocus();
        typeText(input->field(), QStringLiteral("a b.c?中/_"));
        EXPECT_EQ(input->text(), QStringLiteral("abc_"));
        input->field()->clear();
        paste(input->field(), QString(40, QLatin1Char('P')));
        EXPECT_EQ(input->text(), QString(30, QLatin1Char('P')));
        QTest::keyClicks(input->field(), QStringLiteral("!"));
        EXPECT_EQ(input->text().size(), 30);
    }
    EXPECT_EQ(reported, QString(30, QLatin1Char('P')));
    EXPECT_TRUE(passwordCharacterPattern().match(QStringLiteral("<")).hasMatch());
    EXPECT_FALSE(passwordCharacterPattern().match(QStringLiteral("\\")).hasMatch());
}

TEST(PasswordInputs, MaskedWithEyeToggleNoCopyAndCapsLockSign)
{
    ManualCapsLockSource caps;
    InputHost host;
    auto *input = host.add(new PasswordInput({.capsLock = &caps}));
    input->field()->setFocus();
    QTest::keyClicks(input->field(), QStringLiteral("secret1"));
    EXPECT_EQ(input->field()->displayText(), QString(7, QChar(0x2022)));
    EXPECT_FALSE(input->isCapsLockSignShown());
    caps.setCapsLockOn(true);
    EXPECT_TRUE(input->isCapsLockSignShown());

    input->toggle(true);
    EXPECT_EQ(input->field()->displayText(), QStringLiteral("secret1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    input->field()->selectAll();
    QTest::keySequence(input->field(), QKeySequence::Copy);
    QTest::keySequence(input->field(), QKeySequence::Cut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    EXPECT_EQ(input->text(), QStringLiteral("secret1"));
    caps.setCapsLockOn(false);
    EXPECT_FALSE(input->isCapsLockSignShown());
}

TEST(PasswordInputs, ErrorWinsAndFocusCallbacksDiffer)
{
    int blurs = 0;
    QList<bool> focusChanges;
    InputHost host;
    auto *boxed = host.add(new PasswordInput({.isError = true, .onBlur = [&] { ++blurs; }}));
    auto *line = host.add(new SingleLinePasswordInput({.isError = true, .onFocusChanged = [&](bool f) { focusChanges << f; }}));
    boxed->field()->setFocus();
    EXPECT_EQ(blurs, 0);
    line->field()->setFocus();
    EXPECT_EQ(blurs, 1);
    host.focusElsewhere();
    EXPECT_EQ(focusChanges, (QList<bool>{true, false}));
    line->field()->setFocus();
    EXPECT_EQ(line->look().line, QColor::fromRgba(0xFFDD3131));
    EXPECT_EQ(boxed->look().text, QColor::fromRgba(0xFFDD3131));
    line->setError(false);
    EXPECT_EQ(line->look().line, QColor::fromRgba(0xFFEEEEEE));
}

TEST(PhoneInputs, DigitsFirstThenLength)
{
    TextEditingController phoneText;
    InputHost host;
    auto *phone = host.add(new PhoneInput({.controller = &phoneText}));
    auto *code = host.add(new SmsCodeSingleInput({.hintText = QStringLiteral("请输入验证码")}));
    paste(phone->field(), QStringLiteral("+86 138 0013 8000"));
    EXPECT_EQ(phoneText.text(), QStringLiteral("86138001380"));
    paste(code->field(), QStringLiteral("12a34-5678"));
    EXPECT_EQ(code->text(), QStringLiteral("123456"));
    EXPECT_EQ(phone->field()->placeholderText(), QStringLiteral("在此输入手机号码"));
}

TEST(PhoneInputs, CountdownReplacesTheGetCodeButton)
{
    int requests = 0;
    InputHost host;
    auto *input = host.add(new SmsCodeInput({.count = -1, .onGetCode = [&] { ++requests; }}));
    ASSERT_TRUE(input->isGetCodeButtonShown());
    QTest::mouseClick(input->getCodeButton(), Qt::LeftButton);
    EXPECT_EQ(requests, 1);

    input->setCount(59);
    EXPECT_FALSE(input->isGetCodeButtonShown());
    EXPECT_EQ(input->countdownText()->props().text, QStringLiteral("59"));
    input->setCount(0);
    EXPECT_FALSE(input->isGetCodeButtonShown());
    EXPECT_EQ(input->countdownText()->props().text, QStringLiteral("0"));
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(input->width() - 20, 20));
    EXPECT_EQ(requests, 1);
    input->setCount(-1);
    EXPECT_TRUE(input->isGetCodeButtonShown());
    EXPECT_EQ(input->getCodeButton()->labelProps().text, QStringLiteral("获取验证码"));
}

TEST(PhoneInputs, MaskKeepsFirstThreeAndLastFour)
{
    EXPECT_EQ(phoneMask(QStringLiteral("13800138000")), QStringLiteral("138 •••• 8000"));
    EXPECT_EQ(phoneMask({}), QString());
}

TEST(SearchBars, ClearIconFollowsFocusAndText)
{
    QStringList changes;
    int clears = 0;
    InputHost host;
    auto *bar = host.add(new SingleLineSearchBar({.placeholder = QStringLiteral("搜索"),
                                                  .initialText = QStringLiteral("abc"),
                                                  .onChanged = [&](const QString &t) { changes << t; },
                                                  .onClear = [&] { ++clears; }}));
    EXPECT_FALSE(bar->isClearShown());
    bar->field()->setFocus();
    EXPECT_TRUE(bar->isClearShown());
    QTest::mouseClick(bar->clearIcon(), Qt::LeftButton);
    EXPECT_EQ(changes, QStringList{QString()});
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(bar->field()->hasFocus());
    EXPECT_FALSE(bar->isClearShown());

    QTest::keyClick(bar->field(), Qt::Key_Return);
    EXPECT_TRUE(bar->field()->hasFocus());

    auto *noClear = host.add(new SingleLineSearchBar({.initialText = QStringLiteral("x"), .onChanged = [](const QString &) {}, .showClear = false}));
    noClear->field()->setFocus();
    EXPECT_FALSE(noClear->isClearShown());
}

TEST(SearchBars, DigitFormsAndLightLook)
{
    QString last;
    InputHost host;
    auto *area = host.add(CommonSearchBar::number([&](const QString &t) { last = t; }));
    paste(area->field(), QStringLiteral("12ab3456789012"));
    EXPECT_EQ(area->text(), QStringLiteral("123456789"));
    EXPECT_EQ(last, QStringLiteral("123456789"));
    auto *number = host.add(SingleLineSearchBar::number(QStringLiteral("搜索"), [](const QString &) {}));
    paste(number->field(), QStringLiteral("a1,b2"));
    EXPECT_EQ(number->text(), QStringLiteral("12"));

    auto *light = host.add(new SingleLineSearchBar({.onChanged = [](const QString &) {}, .lineColor = QColor::fromRgba(0x21000000), .light = true}));
    EXPECT_EQ(light->look().text, QColor::fromRgba(0x66000000));
    EXPECT_EQ(light->look().line, QColor::fromRgba(0x21000000));
    light->field()->setFocus();
    EXPECT_EQ(light->look().text, QColor(Qt::black));
    EXPECT_EQ(light->look().line, QColor(Qt::black));
}

} // namespace
} // namespace ui
