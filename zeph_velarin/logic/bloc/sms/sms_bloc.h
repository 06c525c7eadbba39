#pragma once

#include "bloc/bloc.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QTimer;

namespace zeph {

class AuthDataProvider;

/// A code request's countdown and the outcome of a code check, for dialogs outside the login
/// window that confirm with the owner's phone.
struct SmsState {
    QString phone;
    int count = -1;
    bool hasVerify = false;
    bool verify = false;
    bool isShow = true;
    QString sendSmsCodeMessage;

    [[nodiscard]] SmsState copyWith(std::optional<int> count = {}, std::optional<bool> hasVerify = {},
                                    std::optional<bool> isShow = {}, std::optional<QString> sendSmsCodeMessage = {},
                                    std::optional<bool> verify = {}) const;
    /// The phone masked.
    [[nodiscard]] QString toString() const;
    friend bool operator==(const SmsState &, const SmsState &) = default;
};

struct SmsInitialization {
    friend bool operator==(const SmsInitialization &, const SmsInitialization &) = default;
};
struct SmsSendSubmit {
    QString phone;
    QString randStr;
    QString ticket;
    qint64 createdSeconds = 0;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const SmsSendSubmit &a, const SmsSendSubmit &b)
    {
        return a.phone == b.phone && a.createdSeconds == b.createdSeconds;
    }
};
struct SmsCounting {
    friend bool operator==(const SmsCounting &, const SmsCounting &) = default;
};
struct SmsVerifySubmit {
    QString phone;
    QString code;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const SmsVerifySubmit &, const SmsVerifySubmit &) = default;
};
struct SmsVerifyReset {
    friend bool operator==(const SmsVerifyReset &, const SmsVerifyReset &) = default;
};
struct SmsVerifyShowStatus {
    bool show = true;
    friend bool operator==(const SmsVerifyShowStatus &, const SmsVerifyShowStatus &) = default;
};
struct SmsCodeErrorMessage {
    QString message;
    friend bool operator==(const SmsCodeErrorMessage &, const SmsCodeErrorMessage &) = default;
};
using SmsEvent = std::variant<SmsInitialization, SmsSendSubmit, SmsCounting, SmsVerifySubmit, SmsVerifyReset,
                              SmsVerifyShowStatus, SmsCodeErrorMessage>;

/// Sends a code behind a captcha, counts 60 s down before the next one may be asked for, and has
/// the service check a typed code with the signed-in user's credentials.
class SmsBloc final : public bloc::Bloc<SmsEvent, SmsState> {
public:
    struct Services {
        /// Makes sure the web-view service exists (`SmsInitialization`).
        std::function<void()> ensureWebView;
        /// Closes the web-view service when this holder closes.
        std::function<void()> closeWebView;
    };

    static constexpr std::chrono::milliseconds kCountdownStep{1000};
    static constexpr int kCountdownStart = 60;

    explicit SmsBloc(AuthDataProvider &auth, Services services = {}, QObject *parent = nullptr);
    ~SmsBloc() override;

    [[nodiscard]] bool countdownRunning() const { return m_timer != nullptr; }

protected:
    void cancelRunning() override;

private:
    QCoro::Task<> onSend(SmsSendSubmit event, Emitter out);
    QCoro::Task<> onVerify(SmsVerifySubmit event, Emitter out);
    void stopTimer();

    AuthDataProvider &m_auth;
    Services m_services;
    QTimer *m_timer = nullptr;
};

} // namespace zeph
