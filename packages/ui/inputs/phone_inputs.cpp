#include "ui/inputs/phone_inputs.h"

#include "app_theme/theme_data_helper.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

namespace {

constexpr int kPhoneLength = 11;
constexpr int kCodeLength = 6;
constexpr QRgb kErrorRed = AppColors::error;

InputLook boxedLook(bool isError)
{
    InputLook look;
    look.text = QColor::fromRgba(isError ? kErrorRed : AppColors::textHighlight);
    look.hint = QColor::fromRgba(AppColors::faintLine);
    look.line = QColor::fromRgba(isError ? kErrorRed : AppColors::faintLine);
    return look;
}

} // namespace

QString phoneMask(const QString &phone)
{
    if (phone.isEmpty()) {
        return {};
    }
    if (phone.size() <= 3) {
        return phone;
    }
    return phone.left(3) + QStringLiteral(" •••• ") + phone.mid(7);
}

DigitInputFrame::DigitInputFrame(InputFrameGeometry geometry, DigitInputProps props, int maxLength, QWidget *parent)
    : TextInputFrame(geometry, parent), m_props(std::move(props))
{
    field()->setFormatters(
        {InputFormatters::stripLineBreaks(), InputFormatters::digitsOnly(), InputFormatters::lengthLimit(maxLength)});
    field()->setPlaceholderText(m_props.hintText);
    field()->setController(m_props.controller);
    connect(field(), &InputField::edited, this, [this](const QString &text) {
        if (m_props.onChanged) {
            m_props.onChanged(text);
        }
    });
    connect(field(), &InputField::submitted, this, [this](const QString &text) {
        if (m_props.onSubmitted) {
            m_props.onSubmitted(text);
        }
    });
}

void DigitInputFrame::setError(bool isError)
{
    m_props.isError = isError;
    refresh();
}

void DigitInputFrame::onFocusChange(bool focused)
{
    if (!focused && m_props.onBlur) {
        m_props.onBlur();
    }
    if (m_props.onFocusChanged) {
        m_props.onFocusChanged(focused);
    }
}

PhoneInput::PhoneInput(DigitInputProps props, QWidget *parent)
    : DigitInputFrame({.kind = InputFrameGeometry::Kind::box, .fieldHeight = 40, .radius = 12, .leftInset = 10,
                       .rightInset = 3, .textSize = 14},
                      [&props] {
                          props.hintText = QStringLiteral("在此输入手机号码");
                          props.onFocusChanged = {};
                          return std::move(props);
                      }(),
                      kPhoneLength, parent)
{
    refresh();
}

InputLook PhoneInput::look() const
{
    return boxedLook(m_props.isError);
}

SingleLinePhoneInput::SingleLinePhoneInput(DigitInputProps props, QWidget *parent)
    : DigitInputFrame({.kind = InputFrameGeometry::Kind::underline, .fieldHeight = 33, .leftInset = 3, .rightInset = 3,
                       .textSize = 14},
                      [&props] {
                          props.hintText = QStringLiteral("请输入你的手机号");
                          props.onBlur = {};
                          return std::move(props);
                      }(),
                      kPhoneLength, parent)
{
    refresh();
}

InputLook SingleLinePhoneInput::look() const
{
    InputLook result;
    result.text = QColor::fromRgba(m_props.isError ? kErrorRed : AppColors::textHighlight);
    result.hint = QColor::fromRgba(AppColors::textSecondary);
    if (m_props.isError) {
        result.line = QColor::fromRgba(kErrorRed);
    } else if (isFocused()) {
        result.line = QColor::fromRgba(AppColors::textHighlight);
    } else {
        result.line =
            app_theme::ThemeDataHelper::themeOf(this).extensions.input.value_or(app_theme::InputTheme{}).inputUnderlineColor;
    }
    return result;
}

SmsCodeFrame::SmsCodeFrame(InputFrameGeometry geometry, DigitInputProps props, qreal buttonSize, int rightMargin,
                           QWidget *parent)
    : DigitInputFrame(geometry, std::move(props), kCodeLength, parent)
{
    field()->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    m_countdown = new FixedText({.style = app_theme::AppTextStyle::of(16, 400, AppColors::textStandard), .height = 22, .baseline = 16});
    addTrailing(m_countdown, 0);
    m_button = new BoxedText({.text = QStringLiteral("获取验证码"),
                              .style = app_theme::AppTextStyle::of(buttonSize, 400, AppColors::textStandard),
                              .action = [this] {
                                  if (m_props.onGetCode) {
                                      m_props.onGetCode();
                                  }
                              }});
    addTrailing(m_button, rightMargin);
    applyCount(m_props.count);
}

void SmsCodeFrame::setCount(int count)
{
    applyCount(count);
    refresh();
}

void SmsCodeFrame::applyCount(int count)
{
    m_props.count = count;
    const bool counting = count >= 0;
    if (counting) {
        auto textProps = m_countdown->props();
        textProps.text = QString::number(count);
        m_countdown->setProps(textProps);
    }
    m_countdown->setVisible(counting);
    m_button->setVisible(!counting);
}

bool SmsCodeFrame::isGetCodeButtonShown() const
{
    return !m_button->isHidden();
}

SmsCodeInput::SmsCodeInput(DigitInputProps props, QWidget *parent)
    : SmsCodeFrame({.kind = InputFrameGeometry::Kind::box, .fieldHeight = 40, .radius = 12, .leftInset = 10,
                    .rightInset = 3, .textSize = 14},
                   [&props] {
                       props.hintText = QStringLiteral("在此输入验证码");
                       props.onFocusChanged = {};
                       props.onChanged = {};
                       return std::move(props);
                   }(),
                   14, 12, parent)
{
    refresh();
}

InputLook SmsCodeInput::look() const
{
    return boxedLook(m_props.isError);
}

SmsCodeSingleInput::SmsCodeSingleInput(DigitInputProps props, QWidget *parent)
    : SmsCodeFrame({.kind = InputFrameGeometry::Kind::underline, .fieldHeight = 36, .gap = 0, .leftInset = 3,
                    .rightInset = 3},
                   [&props] {
                       props.controller = nullptr;
                       props.onBlur = {};
                       props.onFocusChanged = {};
                       return std::move(props);
                   }(),
                   16, 0, parent)
{
    refresh();
}

InputLook SmsCodeSingleInput::look() const
{
    InputLook result;
    result.text = QColor::fromRgba(m_props.isError ? kErrorRed : (isFocused() ? AppColors::textHighlight : AppColors::textSecondary));
    result.hint = QColor::fromRgba(AppColors::textSecondary);
    result.line = QColor::fromRgba(m_props.isError ? kErrorRed : (isFocused() ? AppColors::textHighlight : AppColors::ruleStrong));
    return result;
}

} // namespace ui
