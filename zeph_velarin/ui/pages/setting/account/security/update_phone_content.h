#pragma once

#include "ui/pages/area/area_setting/sms_confirm_content.h"
#include "ui/pages/setting/account/security/verify_fixed_phone_step.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace ui {
class BoxedText;
class SingleLinePhoneInput;
class SmsCodeSingleInput;
} // namespace ui

namespace zeph {

class AccountUpdatePhoneCubit;
class AuthDataProvider;
class SmsBloc;

/// The second step of the phone change: the new number, a code sent to it (after the captcha)
/// and "绑定手机". Its SMS holder is its own, so the first step's countdown does not carry over.
class VerifyNewPhoneStep final : public QWidget {
    Q_OBJECT
public:
    VerifyNewPhoneStep(SmsBloc &sms, AccountUpdatePhoneCubit &cubit, CaptchaRunner captcha = {}, QWidget *parent = nullptr);

    [[nodiscard]] ui::SingleLinePhoneInput *phoneInput() const { return m_phoneInput; }
    [[nodiscard]] ui::SmsCodeSingleInput *codeInput() const { return m_codeInput; }
    [[nodiscard]] ui::BoxedText *bindButton() const { return m_bind; }
    [[nodiscard]] QLabel *phoneLabel() const { return m_phoneLabel; }
    [[nodiscard]] QLabel *codeLabel() const { return m_codeLabel; }
    [[nodiscard]] bool isShownNow() const { return m_shown; }

    /// "获取验证码": the number's check, the captcha, then the code request to the new number.
    QCoro::Task<> requestCode();
    /// "绑定手机" and Enter: only while both are filled and the number is not marked wrong.
    void submit();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render();
    [[nodiscard]] bool mayBind() const;

    QPointer<SmsBloc> m_sms;
    QPointer<AccountUpdatePhoneCubit> m_cubit;
    CaptchaRunner m_captcha;
    QString m_phone;
    QString m_code;
    bool m_shown = true;
    QLabel *m_phoneLabel = nullptr;
    QLabel *m_codeLabel = nullptr;
    ui::SingleLinePhoneInput *m_phoneInput = nullptr;
    ui::SmsCodeSingleInput *m_codeInput = nullptr;
    ui::BoxedText *m_bind = nullptr;
};

/// The phone dialog's body: the current number verified by SMS (with `sharedSms` when the page
/// has one, else a holder of its own), then the new number. `onUpdated` gets the new number once
/// the service has moved the account to it.
class UpdatePhoneContent final : public QWidget {
    Q_OBJECT
public:
    UpdatePhoneContent(QString phone, AuthDataProvider &identity, SmsBloc *sharedSms, std::function<void(const QString &)> onUpdated,
                       CaptchaRunner captcha = {}, QWidget *parent = nullptr);

    [[nodiscard]] bool inSecondStep() const { return m_second != nullptr; }
    [[nodiscard]] VerifyFixedPhoneStep *verifyStep() const { return m_verify; }
    [[nodiscard]] VerifyNewPhoneStep *newPhoneStep() const { return m_second; }
    [[nodiscard]] AccountUpdatePhoneCubit *cubit() const { return m_cubit; }
    /// The first step's holder.
    [[nodiscard]] SmsBloc &sms() const { return *m_sms; }
    /// The second step's holder; null before it.
    [[nodiscard]] SmsBloc *newPhoneSms() const { return m_newSms; }

private:
    void toSecondStep();

    AuthDataProvider &m_identity;
    std::function<void(const QString &)> m_onUpdated;
    CaptchaRunner m_captcha;
    std::shared_ptr<SmsCodeHolder> m_code = std::make_shared<SmsCodeHolder>();
    QPointer<SmsBloc> m_sms;
    SmsBloc *m_newSms = nullptr;
    AccountUpdatePhoneCubit *m_cubit = nullptr;
    VerifyFixedPhoneStep *m_verify = nullptr;
    VerifyNewPhoneStep *m_second = nullptr;
};

} // namespace zeph
