#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

/// What the router and the root view need of the signed-in session. The members carry the
/// names of the session state's fields; `changed` fires on every new session state.
class RouterSessionSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool loginSuccess() const = 0;
    [[nodiscard]] virtual bool ejected() const = 0;
    [[nodiscard]] virtual bool pending() const = 0;
    [[nodiscard]] virtual bool autoLogin() const = 0;
    [[nodiscard]] virtual QString username() const = 0;
    [[nodiscard]] virtual QString phone() const = 0;
    [[nodiscard]] virtual QString uid() const = 0;
    [[nodiscard]] virtual QString signature() const = 0;
    /// The id of the area the user last visited, "" when not known.
    [[nodiscard]] virtual QCoro::Task<QString> loginBefore() = 0;

    /// The root view's calls at start: the quotation fetch, the sign-in window's start with
    /// the saved auto-login flag, and the one automatic sign-in once the version gate opens.
    virtual void loginSpeechSet() = 0;
    virtual void authLoginInit(bool autoLogin) = 0;
    virtual void authAutoLogin(const QString &phone, const QString &uid, const QString &signature) = 0;
    /// Closes the session holders with the root view.
    virtual void close() = 0;

Q_SIGNALS:
    void changed();
};

/// The stand-in used until the sign-in holders are connected: never signed in.
class SignedOutSession final : public RouterSessionSource {
public:
    using RouterSessionSource::RouterSessionSource;
    [[nodiscard]] bool loginSuccess() const override { return false; }
    [[nodiscard]] bool ejected() const override { return false; }
    [[nodiscard]] bool pending() const override { return false; }
    [[nodiscard]] bool autoLogin() const override { return false; }
    [[nodiscard]] QString username() const override { return {}; }
    [[nodiscard]] QString phone() const override { return {}; }
    [[nodiscard]] QString uid() const override { return {}; }
    [[nodiscard]] QString signature() const override { return {}; }
    [[nodiscard]] QCoro::Task<QString> loginBefore() override { co_return QString(); }
    void loginSpeechSet() override {}
    void authLoginInit(bool) override {}
    void authAutoLogin(const QString &, const QString &, const QString &) override {}
    void close() override {}
};

} // namespace zeph
