#include "ui/pages/setting/account/security/update_password_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "bloc/observe.h"
#include "logic/bloc/sms/sms_bloc.h"
#include "logic/cubit/account/account_update_password_cubit.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/inputs/single_line_password_input.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"
#include "ui/pages/setting/account/security/field_caption.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace mute_dialogs_parts;

namespace {

QLabel *fieldLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    return label;
}

} // namespace

EnsurePasswordStep::EnsurePasswordStep(QString phone, QString code, AccountUpdatePasswordCubit &cubit, ui::CapsLockSource *capsLock,
                                       QWidget *parent)
    : QWidget(parent)
    , m_phone(std::move(phone))
    , m_code(std::move(code))
    , m_cubit(&cubit)
{
    setFixedWidth(kDialogWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 13);
    column->setSpacing(0);
    column->addWidget(new ui::FixedText(
        {.text = QStringLiteral("第二步 - 设置新密码"), .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1},
        this));
    column->addSpacing(16);
    const auto edited = [this] {
        if (m_cubit) {
            m_cubit->passwordEdited(m_firstText, m_secondText);
        }
    };
    const auto focusLost = [this](bool focused) {
        if (!focused && m_cubit) {
            m_cubit->onSecondPasswordLostFocus(m_firstText, m_secondText);
        }
    };
    m_firstLabel = fieldLabel(this);
    m_firstLabel->setObjectName(QStringLiteral("passwordFirstLabel"));
    column->addWidget(m_firstLabel);
    m_first = new ui::SingleLinePasswordInput({.hintText = QStringLiteral("8-30位英文、数字与符号组合"),
                                               .onSubmitted = [this](const QString &) { submit(); },
                                               .onChanged = [this, edited](const QString &text) { m_firstText = text; edited(); },
                                               .onFocusChanged = focusLost,
                                               .capsLock = capsLock},
                                              this);
    m_first->setObjectName(QStringLiteral("passwordFirst"));
    column->addWidget(m_first);
    column->addSpacing(16);
    m_secondLabel = fieldLabel(this);
    m_secondLabel->setObjectName(QStringLiteral("passwordSecondLabel"));
    column->addWidget(m_secondLabel);
    m_second = new ui::SingleLinePasswordInput({.hintText = QStringLiteral("请再次输入你的密码"),
                                                .onSubmitted = [this](const QString &) { submit(); },
                                                .onChanged = [this, edited](const QString &text) { m_secondText = text; edited(); },
                                                .onFocusChanged = focusLost,
                                                .capsLock = capsLock},
                                               this);
    m_second->setObjectName(QStringLiteral("passwordSecond"));
    column->addWidget(m_second);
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
    m_done = new ui::BoxedText({.text = QStringLiteral("完成设置")}, this);
    m_done->setObjectName(QStringLiteral("passwordDone"));
    row->addWidget(m_done);
    column->addLayout(row);
    bloc::observe(*m_cubit, this, [this](const AccountUpdatePasswordState &) { render(); });
}

void EnsurePasswordStep::render()
{
    const AccountUpdatePasswordState &state = m_cubit->state();
    showFieldCaption(m_firstLabel, state.firstPasswordError, state.firstPasswordErrorMessage, QStringLiteral("设置密码"));
    showFieldCaption(m_secondLabel, state.secondPasswordError, state.secondPasswordErrorMessage, QStringLiteral("确认密码"));
    m_first->setError(state.firstPasswordError);
    m_second->setError(state.secondPasswordError);
    ui::BoxedTextProps props{.text = QStringLiteral("完成设置"),
                             .style = AppTextStyle::of(16, 400, state.enabledUpdatePassword ? kHighlight : kDim),
                             .height = 22};
    props.disabled = !state.enabledUpdatePassword;
    if (state.enabledUpdatePassword) {
        props.action = [this] { submit(); };
    }
    m_done->setProps(props);
}

void EnsurePasswordStep::submit()
{
    if (!m_cubit || !m_cubit->state().enabledUpdatePassword) {
        return;
    }
    auto sending = m_cubit->submitPassword(m_firstText, m_secondText, m_phone, m_code);
}

void EnsurePasswordStep::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

UpdatePasswordContent::UpdatePasswordContent(QString phone, AuthDataProvider &identity, ui::CapsLockSource *capsLock,
                                             std::function<void()> onUpdated, CaptchaRunner captcha, SmsBloc *sharedSms,
                                             QWidget *parent)
    : QWidget(parent)
    , m_phone(std::move(phone))
    , m_identity(identity)
    , m_capsLock(capsLock)
    , m_onUpdated(std::move(onUpdated))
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
    m_verify = new VerifyFixedPhoneStep(m_phone, *m_sms, m_code,
                                        [this] {
                                            // Not inside the holder's own state change.
                                            QTimer::singleShot(0, this, [this] { toSecondStep(); });
                                        },
                                        std::move(captcha), this);
    layout->addWidget(m_verify);
}

void UpdatePasswordContent::toSecondStep()
{
    if (m_ensure != nullptr) {
        return;
    }
    m_cubit = new AccountUpdatePasswordCubit(m_identity, this);
    m_ensure = new EnsurePasswordStep(m_phone, m_code->code, *m_cubit, m_capsLock, this);
    delete layout()->replaceWidget(m_verify, m_ensure); // the old layout item is ours to free
    m_verify->hide();
    m_verify->deleteLater();
    m_verify = nullptr;
    // A child added to a shown widget stays hidden until told.
    m_ensure->show();
    m_ensure->setFocus();
    bloc::observe(*m_cubit, this, [this](const AccountUpdatePasswordState &state) {
        if (state.updated && m_onUpdated) {
            auto done = std::exchange(m_onUpdated, {});
            done();
        }
    });
}

} // namespace zeph
