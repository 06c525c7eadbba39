#include "ui/pages/setting/account/security/update_phone_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "bloc/observe.h"
#include "logic/bloc/sms/sms_bloc.h"
#include "logic/cubit/account/account_update_phone_cubit.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/inputs/single_line_phone_input.h"
#include "uikit/inputs/sms_code_single_input.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"
#include "ui/pages/setting/account/security/field_caption.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace mute_dialogs_parts;

namespace {

QLabel *phoneFieldLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

VerifyNewPhoneStep::VerifyNewPhoneStep(SmsBloc &sms, AccountUpdatePhoneCubit &cubit, CaptchaRunner captcha, QWidget *parent)
    : QWidget(parent)
    , m_sms(&sms)
    , m_cubit(&cubit)
    , m_captcha(captcha ? std::move(captcha) : applicationCaptcha())
{
    setFixedWidth(kDialogWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 13);
    column->setSpacing(0);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("第二步 - 绑定新手机号"),
                                         .style = AppTextStyle::of(18, 500, AppColors::textStandard),
                                         .height = 26,
                                         .maxLines = 1},
                                        this));
    column->addSpacing(16);
    m_phoneLabel = phoneFieldLabel(this, QStringLiteral("newPhoneLabel"));
    column->addWidget(m_phoneLabel);
    m_phoneInput = new ui::SingleLinePhoneInput({.hintText = QStringLiteral("请输入你的手机号"),
                                                 .onChanged =
                                                     [this](const QString &text) {
                                                         m_phone = text;
                                                         if (m_cubit) {
                                                             m_cubit->phoneOrCodeEdited(m_phone, m_code);
                                                         }
                                                     },
                                                 .onSubmitted = [this](const QString &) { submit(); },
                                                 .onFocusChanged =
                                                     [this](bool focused) {
                                                         if (!focused && m_cubit) {
                                                             m_cubit->onPhoneFocusLost(m_phone);
                                                         }
                                                     }},
                                                this);
    m_phoneInput->setObjectName(QStringLiteral("newPhoneInput"));
    column->addWidget(m_phoneInput);
    column->addSpacing(16);
    m_codeLabel = phoneFieldLabel(this, QStringLiteral("newPhoneCodeLabel"));
    column->addWidget(m_codeLabel);
    m_codeInput = new ui::SmsCodeSingleInput({.hintText = QStringLiteral("请输入验证码"),
                                              .onChanged =
                                                  [this](const QString &text) {
                                                      m_code = text;
                                                      if (m_cubit) {
                                                          m_cubit->phoneOrCodeEdited(m_phone, m_code);
                                                      }
                                                  },
                                              .onSubmitted = [this](const QString &) { submit(); },
                                              .onGetCode = [this] { auto requesting = requestCode(); }},
                                             this);
    m_codeInput->setObjectName(QStringLiteral("newPhoneCodeInput"));
    column->addWidget(m_codeInput);
    column->addSpacing(24);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(new ui::BoxedText({.text = QStringLiteral("取消"),
                                      .style = AppTextStyle::of(16, 400, kDim),
                                      .height = 22,
                                      .action = [this] { popOf(this); }},
                                     this));
    row->addSpacing(24);
    m_bind = new ui::BoxedText({.text = QStringLiteral("绑定手机")}, this);
    m_bind->setObjectName(QStringLiteral("newPhoneBind"));
    row->addWidget(m_bind);
    column->addLayout(row);
    bloc::observe(*m_cubit, this, [this](const AccountUpdatePhoneState &) { render(); });
    bloc::observe(*m_sms, this, [this](const SmsState &) { render(); });
}

bool VerifyNewPhoneStep::mayBind() const
{
    return m_cubit && m_cubit->state().enableUpdatePhone && !m_cubit->state().isPhoneInputError;
}

void VerifyNewPhoneStep::render()
{
    if (!m_cubit || !m_sms) {
        return;
    }
    const AccountUpdatePhoneState &state = m_cubit->state();
    showFieldCaption(m_phoneLabel, state.isPhoneInputError, state.phoneInputErrorMessage, QStringLiteral("手机号"));
    showFieldCaption(m_codeLabel, !state.codeInputErrorMessage.isEmpty(), state.codeInputErrorMessage, QStringLiteral("验证码"));
    m_phoneInput->setError(state.isPhoneInputError);
    m_codeInput->setError(state.isCodeInputError);
    // This step counts down to 0 before the button comes back.
    m_codeInput->setCount(m_sms->state().count >= 0 ? m_sms->state().count : -1);
    const bool enabled = mayBind();
    ui::BoxedTextProps props{.text = QStringLiteral("绑定手机"), .style = AppTextStyle::of(16, 400, enabled ? kHighlight : kDim), .height = 22};
    props.disabled = !enabled;
    if (enabled) {
        props.action = [this] { submit(); };
    }
    m_bind->setProps(props);
    // Hidden, not removed, while the captcha shows over the dialog.
    m_shown = m_sms->state().isShow;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        child->setVisible(m_shown);
    }
    update();
}

QCoro::Task<> VerifyNewPhoneStep::requestCode()
{
    QPointer<VerifyNewPhoneStep> self(this);
    QPointer<SmsBloc> sms = m_sms;
    if (!m_cubit || !sms || sms->isClosed() || !m_cubit->checkPhone(m_phone)) {
        co_return;
    }
    const QString phone = m_phone;
    sms->add(SmsVerifyShowStatus{false});
    auto task = m_captcha(this);
    const std::optional<ui::VerificationCodeRet> answer = co_await std::move(task);
    if (!self || !sms || sms->isClosed()) {
        co_return;
    }
    sms->add(SmsVerifyShowStatus{true});
    if (!answer || answer->ret != 0) {
        co_return;
    }
    sms->add(SmsSendSubmit{phone, answer->randStr, answer->ticket});
}

void VerifyNewPhoneStep::submit()
{
    if (!mayBind()) {
        return;
    }
    auto changing = m_cubit->onUpdatePhone(m_code, m_phone);
}

void VerifyNewPhoneStep::mousePressEvent(QMouseEvent *event)
{
    if (m_code.isEmpty() && m_cubit && !m_cubit->isClosed()) {
        m_cubit->resetSmsCodeInputStatus();
    }
    QWidget::mousePressEvent(event);
}

void VerifyNewPhoneStep::paintEvent(QPaintEvent *)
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

UpdatePhoneContent::UpdatePhoneContent(QString phone, AuthDataProvider &identity, SmsBloc *sharedSms,
                                       std::function<void(const QString &)> onUpdated, CaptchaRunner captcha, QWidget *parent)
    : QWidget(parent)
    , m_identity(identity)
    , m_onUpdated(std::move(onUpdated))
    , m_captcha(std::move(captcha))
    , m_sms(sharedSms)
{
    if (!m_sms) {
        m_sms = new SmsBloc(identity, {}, this);
        m_sms->add(SmsInitialization{});
    } else {
        takeSharedSms(*m_sms);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_verify = new VerifyFixedPhoneStep(std::move(phone), *m_sms, m_code,
                                        [this] {
                                            // Not inside the holder's own state change.
                                            QTimer::singleShot(0, this, [this] { toSecondStep(); });
                                        },
                                        m_captcha, this);
    layout->addWidget(m_verify);
}

void UpdatePhoneContent::toSecondStep()
{
    if (m_second != nullptr) {
        return;
    }
    // A holder of its own: the first step's countdown is for the old number.
    m_newSms = new SmsBloc(m_identity, {}, this);
    m_newSms->add(SmsInitialization{});
    m_cubit = new AccountUpdatePhoneCubit(m_identity, this);
    m_second = new VerifyNewPhoneStep(*m_newSms, *m_cubit, m_captcha, this);
    delete layout()->replaceWidget(m_verify, m_second); // the old layout item is ours to free
    m_verify->hide();
    m_verify->deleteLater();
    m_verify = nullptr;
    m_second->show();
    m_second->phoneInput()->setFocus();
    bloc::observe(*m_cubit, this, [this](const AccountUpdatePhoneState &state) {
        if (state.updated && m_onUpdated) {
            auto done = std::exchange(m_onUpdated, {});
            done(state.phone);
        }
    });
}

} // namespace zeph
