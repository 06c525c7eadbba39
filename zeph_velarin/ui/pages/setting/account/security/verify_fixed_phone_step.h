#pragma once

#include "logic/bloc/sms/sms_bloc.h"
#include "ui/pages/area/area_setting/sms_confirm_content.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QLabel;

namespace ui {
class BoxedText;
class SmsCodeSingleInput;
} // namespace ui

namespace zeph {

/// The code a verification step leaves for the step after it.
struct SmsCodeHolder {
    QString code;
};

// A holder shared by the page's dialogs may carry an earlier dialog's verification, message or
// hidden look (a dialog closed while its captcha was up): the new dialog starts it clean.
inline void takeSharedSms(SmsBloc &sms)
{
    if (!sms.isClosed()) {
        sms.add(SmsVerifyReset{});
        sms.add(SmsVerifyShowStatus{true});
    }
}

/// The first step of the password and phone changes: the captcha (the step hidden meanwhile),
/// an SMS code to the account's phone, its countdown and "下一步", which verifies the code and
/// then runs `onVerified`. Every change of the code goes into `code`. `sms` outlives the step and
/// may be shared with other dialogs (its countdown is then theirs too).
class VerifyFixedPhoneStep final : public QWidget {
    Q_OBJECT
public:
    VerifyFixedPhoneStep(QString phone, SmsBloc &sms, std::shared_ptr<SmsCodeHolder> code, std::function<void()> onVerified,
                         CaptchaRunner captcha = {}, QWidget *parent = nullptr);

    [[nodiscard]] ui::SmsCodeSingleInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *nextButton() const { return m_next; }
    [[nodiscard]] QLabel *messageLabel() const { return m_label; }
    [[nodiscard]] QLabel *phoneLine() const { return m_phoneLine; }
    /// False while the captcha is up: the step draws nothing then.
    [[nodiscard]] bool isShownNow() const { return m_shown; }

    /// "获取验证码": the captcha, then the code request.
    QCoro::Task<> requestCode();
    /// "下一步" and Enter: nothing without a code.
    void submitCode();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render(const SmsState &state);
    void setCode(const QString &code);

    QString m_phone;
    QPointer<SmsBloc> m_sms;
    std::shared_ptr<SmsCodeHolder> m_code;
    std::function<void()> m_onVerified;
    CaptchaRunner m_captcha;
    bool m_verified = false;
    bool m_submitted = false;
    bool m_shown = true;
    QLabel *m_phoneLine = nullptr;
    QLabel *m_label = nullptr;
    ui::SmsCodeSingleInput *m_input = nullptr;
    ui::BoxedText *m_next = nullptr;
};

} // namespace zeph
