#include "ui/routes/bloc_session_source.h"

namespace zeph {

BlocSessionSource::BlocSessionSource(SessionContext context, Login2Bloc::Services session, AuthBloc::Services auth,
                                     QObject *parent)
    : RouterSessionSource(parent)
    , m_auth(std::make_unique<AuthBloc>(std::move(auth)))
    , m_login(std::make_unique<Login2Bloc>(context, std::move(session)))
{
    // Only the session state steers the router; the login window follows the other holder itself.
    connect(m_login.get(), &bloc::BlocBase::stateChanged, this, &RouterSessionSource::changed);
}

BlocSessionSource::~BlocSessionSource()
{
    close();
}

bool BlocSessionSource::loginSuccess() const { return m_login->state().loginSuccess; }
bool BlocSessionSource::ejected() const { return m_login->state().ejected; }
bool BlocSessionSource::pending() const { return m_login->state().pending; }
bool BlocSessionSource::autoLogin() const { return m_login->state().autoLogin; }
QString BlocSessionSource::username() const { return m_login->state().username; }
QString BlocSessionSource::phone() const { return m_login->state().phone; }
QString BlocSessionSource::uid() const { return m_login->state().uid; }
QString BlocSessionSource::signature() const { return m_login->state().signature; }

QCoro::Task<QString> BlocSessionSource::loginBefore()
{
    return m_login->loginBefore();
}

void BlocSessionSource::loginSpeechSet() { m_login->add(LoginSpeechSet{}); }

void BlocSessionSource::authLoginInit(bool autoLogin) { m_auth->add(AuthLoginInit{autoLogin}); }

void BlocSessionSource::authAutoLogin(const QString &phone, const QString &uid, const QString &signature)
{
    m_auth->add(AuthAutoLogin{phone, uid, signature});
}

void BlocSessionSource::close()
{
    if (m_closed) {
        return;
    }
    m_closed = true;
    m_auth->close();
    m_login->close();
}

} // namespace zeph
