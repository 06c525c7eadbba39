#pragma once

#include "ui/pages/area/area_setting/sms_confirm_content.h"
#include "ui/pages/setting/account/security/verify_fixed_phone_step.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;

namespace ui {
class BoxedText;
class CapsLockSource;
class SingleLinePasswordInput;
} // namespace ui

namespace zeph {

class AccountUpdatePasswordCubit;
class AuthDataProvider;
class SmsBloc;

/// The second step of the password change: the new password twice, "取消" and "完成设置",
/// which is active only while both entries are filled, equal and not weak.
class EnsurePasswordStep final : public QWidget {
    Q_OBJECT
public:
    EnsurePasswordStep(QString phone, QString code, AccountUpdatePasswordCubit &cubit, ui::CapsLockSource *capsLock,
                       QWidget *parent = nullptr);

    [[nodiscard]] ui::SingleLinePasswordInput *firstInput() const { return m_first; }
    [[nodiscard]] ui::SingleLinePasswordInput *secondInput() const { return m_second; }
    [[nodiscard]] ui::BoxedText *doneButton() const { return m_done; }
    [[nodiscard]] QLabel *firstLabel() const { return m_firstLabel; }
    [[nodiscard]] QLabel *secondLabel() const { return m_secondLabel; }
    void submit();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render();

    QString m_phone;
    QString m_code;
    QPointer<AccountUpdatePasswordCubit> m_cubit;
    QString m_firstText;
    QString m_secondText;
    QLabel *m_firstLabel = nullptr;
    QLabel *m_secondLabel = nullptr;
    ui::SingleLinePasswordInput *m_first = nullptr;
    ui::SingleLinePasswordInput *m_second = nullptr;
    ui::BoxedText *m_done = nullptr;
};

/// The password dialog's body: the phone verification, then the new password. The first step
/// uses `sharedSms` (the page's) or, without one, a holder of its own; once the service accepts
/// the password `onUpdated` runs.
class UpdatePasswordContent final : public QWidget {
    Q_OBJECT
public:
    UpdatePasswordContent(QString phone, AuthDataProvider &identity, ui::CapsLockSource *capsLock, std::function<void()> onUpdated,
                          CaptchaRunner captcha = {}, SmsBloc *sharedSms = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool inSecondStep() const { return m_ensure != nullptr; }
    [[nodiscard]] VerifyFixedPhoneStep *verifyStep() const { return m_verify; }
    [[nodiscard]] EnsurePasswordStep *ensureStep() const { return m_ensure; }
    [[nodiscard]] AccountUpdatePasswordCubit *cubit() const { return m_cubit; }
    [[nodiscard]] SmsBloc &sms() const { return *m_sms; }

private:
    void toSecondStep();

    QString m_phone;
    AuthDataProvider &m_identity;
    ui::CapsLockSource *m_capsLock;
    std::function<void()> m_onUpdated;
    std::shared_ptr<SmsCodeHolder> m_code = std::make_shared<SmsCodeHolder>();
    QPointer<SmsBloc> m_sms;
    AccountUpdatePasswordCubit *m_cubit = nullptr;
    VerifyFixedPhoneStep *m_verify = nullptr;
    EnsurePasswordStep *m_ensure = nullptr;
};

} // namespace zeph
