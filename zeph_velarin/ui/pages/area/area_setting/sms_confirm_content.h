#pragma once

#include "logic/bloc/sms/sms_bloc.h"
#include "uikit/inputs/verification_code_widget.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;

namespace ui {
class BoxedText;
class FixedText;
class SmsCodeSingleInput;
}

namespace zeph {

class AreaBloc;

/// Shows the captcha over `context` and gives its answer; none when dismissed.
using CaptchaRunner = std::function<QCoro::Task<std::optional<ui::VerificationCodeRet>>(QWidget *context)>;

/// The application's captcha: the web-view runner's window.
[[nodiscard]] CaptchaRunner applicationCaptcha();

/// "获取验证码" in a dialog of SMS steps: its content hidden while `captcha` shows over `step`, shown
/// again, then the code to `phone` asked of `sms` once the captcha is passed. Nothing more when the
/// step or the holder went meanwhile.
QCoro::Task<> requestSmsCodeThroughCaptcha(QPointer<QWidget> step, QPointer<SmsBloc> sms, QString phone,
                                           CaptchaRunner captcha);

/// The texts that tell the SMS-confirmed owner actions apart.
struct SmsConfirmTexts {
    QString title;
    bool titleInRed = false;
    /// The question as rich text (names escaped).
    QString question;
    QString warning;
    QString idleLabel;
    QString confirm;
    bool confirmDanger = false;
};

/// What the deletion and transfer dialogs share: the masked phone, the code input with its
/// countdown, the message label, the confirm button enabled while a code is typed, the captcha
/// before a code is sent (the content hidden meanwhile), Enter, and a click that clears the
/// message while no code is typed. It owns its `SmsBloc`; the countdown ends with the dialog.
class SmsConfirmContent : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] SmsBloc &sms() const { return *m_sms; }
    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] ui::SmsCodeSingleInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *confirmButton() const { return m_confirm; }
    [[nodiscard]] QLabel *messageLabel() const { return m_label; }
    [[nodiscard]] bool isSubmitting() const { return m_submitting; }
    /// The label text as shown.
    [[nodiscard]] QString labelText() const;

    /// "获取验证码": the captcha, then the code request.
    QCoro::Task<> requestCode();
    /// The confirm button and Enter: nothing without a code.
    QCoro::Task<> submitCode();

protected:
    SmsConfirmContent(SmsConfirmTexts texts, QString phone, AreaBloc &area, CaptchaRunner captcha, QWidget *parent);
    /// Sends the action with the typed code; true when it succeeded (then the content may be gone).
    virtual QCoro::Task<> submit(QString code) = 0;
    void mousePressEvent(QMouseEvent *event) override;

    QPointer<AreaBloc> m_area;
    QString m_phone;

private:
    void render(const SmsState &state);
    void setCode(const QString &code);

    SmsConfirmTexts m_texts;
    CaptchaRunner m_captcha;
    SmsBloc *m_sms = nullptr;
    QString m_code;
    QLabel *m_label = nullptr;
    ui::SmsCodeSingleInput *m_input = nullptr;
    ui::BoxedText *m_confirm = nullptr;
    bool m_submitting = false;
};

} // namespace zeph
