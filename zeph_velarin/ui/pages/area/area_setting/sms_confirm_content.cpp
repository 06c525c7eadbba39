#include "ui/pages/area/area_setting/sms_confirm_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "bloc/observe.h"
#include "constants/text_tools.h"
#include "logic/bloc/area/area_bloc.h"
#include "service/webview/web_view_service_v2.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/inputs/sms_code_single_input.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace mute_dialogs_parts;

namespace {

constexpr QRgb kErrorRed = AppColors::error;

} // namespace

CaptchaRunner applicationCaptcha()
{
    return [](QWidget *context) -> QCoro::Task<std::optional<ui::VerificationCodeRet>> {
        auto task = ui::showVerificationCode(context, WebViewServiceV2::instance(), WebViewServiceV2::captchaResultAddress());
        const ui::VerificationCodeRet answer = co_await std::move(task);
        co_return answer;
    };
}

QCoro::Task<> requestSmsCodeThroughCaptcha(QPointer<QWidget> step, QPointer<SmsBloc> sms, QString phone,
                                           CaptchaRunner captcha)
{
    if (!step || !sms || sms->isClosed()) {
        co_return;
    }
    sms->add(SmsVerifyShowStatus{false});
    auto task = captcha(step);
    const std::optional<ui::VerificationCodeRet> answer = co_await std::move(task);
    if (!step || !sms || sms->isClosed()) {
        co_return;
    }
    sms->add(SmsVerifyShowStatus{true});
    if (!answer || answer->ret != 0) {
        co_return;
    }
    sms->add(SmsSendSubmit{phone, answer->randStr, answer->ticket});
}

SmsConfirmContent::SmsConfirmContent(SmsConfirmTexts texts, QString phone, AreaBloc &area, CaptchaRunner captcha,
                                     QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_phone(std::move(phone))
    , m_texts(std::move(texts))
    , m_captcha(captcha ? std::move(captcha) : applicationCaptcha())
{
    setFixedWidth(kContentWidth);
    m_sms = new SmsBloc(area.session().identity(), {}, this);
    m_sms->add(SmsInitialization{});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new ui::FixedText({.text = m_texts.title,
                                         .style = AppTextStyle::of(18, 500, m_texts.titleInRed ? kErrorRed : kTitle),
                                         .height = 26,
                                         .maxLines = 1}));
    column->addSpacing(14);
    auto *question = paragraph(this);
    setRuns(question, m_texts.question);
    column->addWidget(question);
    column->addSpacing(4);
    auto *warning = paragraph(this);
    setRuns(warning, plainRun(m_texts.warning));
    column->addWidget(warning);
    column->addSpacing(4);
    auto *phoneLine = paragraph(this);
    phoneLine->setObjectName(QStringLiteral("smsPhoneLine"));
    setRuns(phoneLine, plainRun(QStringLiteral("给手机号 ")) + strongRun(PhoneExtension::phoneMask(m_phone))
                           + plainRun(QStringLiteral(" 发送验证码")));
    column->addWidget(phoneLine);
    column->addSpacing(16);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("smsMessage"));
    QFont font = m_label->font();
    font.setPixelSize(12);
    m_label->setFont(font);
    m_label->setWordWrap(true);
    column->addWidget(m_label);
    m_input = new ui::SmsCodeSingleInput({.hintText = QStringLiteral("请输入验证码"),
                                          .onChanged = [this](const QString &text) { setCode(text); },
                                          .onSubmitted = [this](const QString &) { auto submitting = submitCode(); },
                                          .onGetCode = [this] { auto requesting = requestCode(); }});
    m_input->setObjectName(QStringLiteral("smsCodeInput"));
    column->addWidget(m_input);
    column->addSpacing(24);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    auto *cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                      .style = AppTextStyle::of(16, 400, kDim),
                                      .height = 22,
                                      .action = [this] { popOf(this); }});
    cancel->setObjectName(QStringLiteral("smsCancel"));
    row->addWidget(cancel);
    row->addSpacing(24);
    m_confirm = new ui::BoxedText({.text = m_texts.confirm});
    m_confirm->setObjectName(QStringLiteral("smsConfirm"));
    row->addWidget(m_confirm);
    column->addLayout(row);
    setCode(QString());
    bloc::observe(*m_sms, this, [this](const SmsState &state) { render(state); });
}

QString SmsConfirmContent::labelText() const
{
    return m_label->text();
}

void SmsConfirmContent::setCode(const QString &code)
{
    m_code = code;
    ui::BoxedTextProps props{.text = m_texts.confirm,
                             .style = AppTextStyle::of(16, 400, m_texts.confirmDanger ? kErrorRed : kHighlight),
                             .height = 22};
    props.warning = m_texts.confirmDanger;
    props.disabled = m_code.isEmpty();
    if (!m_code.isEmpty()) {
        props.action = [this] { auto submitting = submitCode(); };
    }
    m_confirm->setProps(props);
}

void SmsConfirmContent::render(const SmsState &state)
{
    const bool error = !state.sendSmsCodeMessage.isEmpty();
    m_label->setText(error ? state.sendSmsCodeMessage : m_texts.idleLabel);
    m_label->setStyleSheet(QStringLiteral("color:%1;background:transparent").arg(css(error ? kErrorRed : kDim)));
    m_input->setError(error);
    m_input->setCount(state.count);
    // Hidden, not removed: the dialog keeps its place while the captcha shows over it.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        child->setVisible(state.isShow);
    }
}

QCoro::Task<> SmsConfirmContent::requestCode()
{
    return requestSmsCodeThroughCaptcha(this, m_sms, m_phone, m_captcha);
}

QCoro::Task<> SmsConfirmContent::submitCode()
{
    if (m_code.isEmpty() || m_submitting) {
        co_return;
    }
    m_submitting = true;
    QPointer<SmsConfirmContent> self(this);
    co_await submit(m_code);
    if (self) {
        m_submitting = false;
    }
}

void SmsConfirmContent::mousePressEvent(QMouseEvent *event)
{
    if (m_code.isEmpty() && !m_sms->isClosed()) {
        m_sms->add(SmsVerifyReset{});
    }
    QWidget::mousePressEvent(event);
}

} // namespace zeph
