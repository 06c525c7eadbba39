#include "uikit/inputs/sms_code_frame.h"

#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

namespace {

constexpr int kCodeLength = 6;

} // namespace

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

} // namespace ui
