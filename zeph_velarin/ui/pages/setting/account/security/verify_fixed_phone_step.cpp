#include "ui/pages/setting/account/security/verify_fixed_phone_step.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "bloc/observe.h"
#include "constants/text_tools.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/sms_code_single_input.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace mute_dialogs_parts;

VerifyFixedPhoneStep::VerifyFixedPhoneStep(QString phone, SmsBloc &sms, std::shared_ptr<SmsCodeHolder> code,
                                           std::function<void()> onVerified, CaptchaRunner captcha, QWidget *parent)
    : QWidget(parent)
    , m_phone(std::move(phone))
    , m_sms(&sms)
    , m_code(code ? std::move(code) : std::make_shared<SmsCodeHolder>())
    , m_onVerified(std::move(onVerified))
    , m_captcha(captcha ? std::move(captcha) : applicationCaptcha())
{
    setFixedWidth(kDialogWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 13);
    column->setSpacing(0);
    column->addWidget(new ui::FixedText(
        {.text = QStringLiteral("第一步 - 验证手机号"), .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1},
        this));
    column->addSpacing(14);
    m_phoneLine = paragraph(this);
    m_phoneLine->setObjectName(QStringLiteral("verifyPhoneLine"));
    setRuns(m_phoneLine, plainRun(QStringLiteral("给手机号 ")) + strongRun(PhoneExtension::phoneMask(m_phone))
                             + plainRun(QStringLiteral(" 发送验证码")));
    column->addWidget(m_phoneLine);
    column->addSpacing(16);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("verifyMessage"));
    QFont font = m_label->font();
    font.setPixelSize(12);
    m_label->setFont(font);
    m_label->setWordWrap(true);
    column->addWidget(m_label);
    m_input = new ui::SmsCodeSingleInput({.hintText = QStringLiteral("在此输入验证码"),
                                          .onChanged = [this](const QString &text) { setCode(text); },
                                          .onSubmitted = [this](const QString &) { submitCode(); },
                                          .onGetCode = [this] { auto requesting = requestCode(); }},
                                         this);
    m_input->setObjectName(QStringLiteral("verifyCodeInput"));
    column->addWidget(m_input);
    column->addSpacing(24);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    auto *cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                      .style = AppTextStyle::of(16, 400, kDim),
                                      .height = 22,
                                      .action = [this] { popOf(this); }},
                                     this);
    row->addWidget(cancel);
    row->addSpacing(24);
    m_next = new ui::BoxedText({.text = QStringLiteral("下一步")}, this);
    m_next->setObjectName(QStringLiteral("verifyNext"));
    row->addWidget(m_next);
    column->addLayout(row);
    setCode(m_code->code);
    bloc::observe(*m_sms, this, [this](const SmsState &state) { render(state); });
}

void VerifyFixedPhoneStep::setCode(const QString &code)
{
    m_code->code = code;
    ui::BoxedTextProps props{.text = QStringLiteral("下一步"), .style = AppTextStyle::of(16, 400, kHighlight), .height = 22};
    props.disabled = code.isEmpty();
    if (!code.isEmpty()) {
        props.action = [this] { submitCode(); };
    }
    m_next->setProps(props);
}

void VerifyFixedPhoneStep::render(const SmsState &state)
{
    const bool error = !state.sendSmsCodeMessage.isEmpty();
    m_label->setText(error ? state.sendSmsCodeMessage : QStringLiteral("验证码"));
    m_label->setStyleSheet(QStringLiteral("color:%1;background:transparent").arg(css(error ? AppColors::error : kDim)));
    m_input->setError(state.hasVerify && !state.verify);
    // This step shows the countdown down to 1; at 0 the button is back.
    m_input->setCount(state.count >= 1 ? state.count : -1);
    // Hidden, not removed: the dialog keeps its place while the captcha shows over it.
    m_shown = state.isShow;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        child->setVisible(state.isShow);
    }
    update();
    // Only a verification this step asked for: a shared holder may carry an earlier dialog's.
    if (state.verify && m_submitted && !m_verified && m_onVerified) {
        m_verified = true;
        m_onVerified();
    }
}

QCoro::Task<> VerifyFixedPhoneStep::requestCode()
{
    return requestSmsCodeThroughCaptcha(this, m_sms, m_phone, m_captcha);
}

void VerifyFixedPhoneStep::submitCode()
{
    if (m_code->code.isEmpty() || !m_sms || m_sms->isClosed()) {
        return;
    }
    m_submitted = true;
    m_sms->add(SmsVerifySubmit{m_phone, m_code->code});
}

void VerifyFixedPhoneStep::mousePressEvent(QMouseEvent *event)
{
    if (m_code->code.isEmpty() && m_sms && !m_sms->isClosed()) {
        m_sms->add(SmsVerifyReset{});
    }
    QWidget::mousePressEvent(event);
}

void VerifyFixedPhoneStep::paintEvent(QPaintEvent *)
{
    if (!m_shown) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace zeph
