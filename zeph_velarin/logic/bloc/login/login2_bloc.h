#pragma once

#include "bloc/bloc.h"
#include "bloc/hydrated.h"
#include "data/data/session_context.h"
#include "logic/bloc/login/login2_event.h"
#include "logic/bloc/login/login2_state.h"
#include "logic/bloc/login/session_services.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace http_api {
struct ApiErrorEvent;
}

namespace zeph {

struct SocketPackageObject;

/// Owns the signed-in session: starts every per-user service in a fixed order on
/// `LoginSuccess`, watches the session (expired signature, eject notices, device check) and
/// ends it on sign-out, expiry, ejection or disabling. Persisted under "Login2Bloc"; while
/// `autoLogin` is on it also keeps the sealed sign-in record the next start restores.
class Login2Bloc final : public bloc::Hydrated<bloc::Bloc<Login2Event, Login2State>> {
public:
    struct Services {
        /// Not owned; null means the no-op stand-in.
        RtcSession *rtc = nullptr;
        ScreenShareSession *screenShare = nullptr;
        SessionHooks hooks;
        /// Where the sealing key lives ("" for the user's configuration folder).
        QString sealFolder;
    };

    /// `session`: the identity, repository and providers the session is started and ended in.
    Login2Bloc(SessionContext session, Services services, QObject *parent = nullptr);
    ~Login2Bloc() override;

    /// The id of the area the user visited last, "" when unknown.
    [[nodiscard]] QCoro::Task<QString> loginBefore() const;
    /// End of the run: engines disposed, device check stopped, messaging logout started,
    /// subscriptions dropped, holder closed.
    void close();
    /// A message of the "login" browser broadcast channel.
    void browserMessage(const QString &message);

    /// The saved sign-in record as JSON text for a state ("" when none is due).
    [[nodiscard]] static QString recordText(const Login2State &state);
    [[nodiscard]] bool deviceCheckRunning() const { return m_deviceCheck != nullptr && m_deviceCheck->isActive(); }
    [[nodiscard]] int subscriptionCount() const { return int(m_subscriptions.size()); }
    /// Test-only (previews and gallery): publishes a state as it is.
    void setStateForTest(Login2State state) { emitState(std::move(state)); }

protected:
    [[nodiscard]] std::optional<Json> toJson(const Login2State &state) const override;
    [[nodiscard]] std::optional<Login2State> fromJson(const Json &json) const override;
    void afterChange(const Login2State &state) override;
    void onChange(const Login2State &current, const Login2State &next) override;
    void onError(std::exception_ptr error) override;
    void cancelRunning() override;

private:
    QCoro::Task<> onLoginSuccess(LoginSuccess event, Emitter out);
    QCoro::Task<> onLoginEject(LoginEject event, Emitter out);
    QCoro::Task<> onLoginExit(LoginExit event, Emitter out);
    QCoro::Task<> onUserDisable(LoginUserDisable event, Emitter out);
    void onEjectClear(LoginEjectClear event, Emitter out);
    void onChangedUserPhone(LoginChangedUserPhone event, Emitter out);
    void onChangedUsername(LoginChangedUsername event, Emitter out);
    QCoro::Task<> onSpeechSet(LoginSpeechSet event, Emitter out);

    QCoro::Task<> initServices(QString signature, QString uid);
    QCoro::Task<> clearService();
    void undoStart();
    void registerEvents();
    void unregisterEvents();
    void onApiError(const http_api::ApiErrorEvent &event);
    void onEjectRequest(const std::shared_ptr<const SocketPackageObject> &payload);
    void onNetworkState(bool connected);
    void startDeviceCheck();
    void stopDeviceCheck();
    QCoro::Task<> deviceCheckTick();
    void step(const QString &name) const;
    void persistRecord(const Login2State &state) const;
    [[nodiscard]] QString sealSignature(const QString &signature) const;
    [[nodiscard]] QString unsealSignature(const QString &stored) const;

    RtcSession &rtc() const;
    ScreenShareSession &screenShare() const;

    SessionContext m_session;
    Services m_services;
    std::unique_ptr<NoRtcSession> m_noRtc;
    std::unique_ptr<NoScreenShareSession> m_noScreenShare;
    QList<QMetaObject::Connection> m_subscriptions;
    QPointer<QTimer> m_deviceCheck;
    bool m_deviceCheckInFlight = false;
};

} // namespace zeph
