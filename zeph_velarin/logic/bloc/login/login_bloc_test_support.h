#pragma once
// The sign-in tests' world: the test service, a sandbox with the state store and the sealed
// record, the messaging mock, recorded logs, reports and toasts, and engines that record.

#include "bloc/storage.h"
#include "data/data/provider_test_support.h"
#include "data/sdk/repository/im_repository.h"
#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/login2_bloc.h"
#include "service/platform/platform.h"
#include "service/platform/win32_service.h"

#include <QDir>

namespace login_test {

using namespace provider_test;

class RecordingRtc final : public zeph::RtcSession {
public:
    explicit RecordingRtc(QStringList &steps) : m_steps(steps) {}
    QCoro::Task<> init() override { m_steps.append(QStringLiteral("rtc:init")); co_return; }
    void setCurrentUid(const QString &uid) override { m_steps.append(QStringLiteral("rtc:uid ") + uid); }
    QCoro::Task<> login(QString, QString uid) override { m_steps.append(QStringLiteral("rtc:login ") + uid); co_return; }
    void logout() override { m_steps.append(QStringLiteral("rtc:logout")); }
    void dispose() override { m_steps.append(QStringLiteral("rtc:dispose")); }

private:
    QStringList &m_steps;
};

class RecordingScreenShare final : public zeph::ScreenShareSession {
public:
    explicit RecordingScreenShare(QStringList &steps) : m_steps(steps) {}
    void init() override { m_steps.append(QStringLiteral("share:init")); }
    void dispose(const QString &, const QString &) override { m_steps.append(QStringLiteral("share:dispose")); }

private:
    QStringList &m_steps;
};

class LoginTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        env_service::EnvMap env;
        env.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
        env.set(QStringLiteral("ZEPH_DEV_DEBUG_TOAST"), QStringLiteral("true"));
        env_service::EnvTable::instance().resetForTest(env, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        zeph::AuthDataProvider::instance().clear();
        zeph::Platform::setDeviceIdForTest(QStringLiteral("DEV-1"));
        zeph::Win32Service::instance().setUpForTest(sealFolder(), m_dir.filePath("run"), nullptr);
        http_api::ApiBase::init();
        openStore();
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             m_logs.append(record.loggerName + QLatin1Char(' ') + record.message + QLatin1Char(' ') + record.error);
                         });
    }

    void TearDown() override
    {
        m_login.reset();
        m_auth.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        bloc::Storage::install(nullptr);
        zeph::Win32Service::instance().resetForTest();
        ProviderTest::TearDown();
    }

    [[nodiscard]] QString sealFolder() const { return m_dir.filePath("config"); }

    void openStore() { bloc::Storage::install(bloc::Storage::open(m_dir.filePath("state"))); }

    /// A new session holder over the store, as a new start creates it.
    zeph::Login2Bloc &createLogin(zeph::SessionHooks hooks = {})
    {
        m_login.reset();
        hooks.onStep = [this](const QString &step) { m_steps.append(step); };
        zeph::Login2Bloc::Services services;
        services.rtc = &m_rtc;
        services.screenShare = &m_share;
        services.hooks = std::move(hooks);
        services.sealFolder = sealFolder();
        m_login = std::make_unique<zeph::Login2Bloc>(zeph::SessionContext::application(), std::move(services));
        return *m_login;
    }

    zeph::AuthBloc &createAuth()
    {
        m_auth = std::make_unique<zeph::AuthBloc>();
        return *m_auth;
    }

    /// Signs 10001 in through the session holder and waits until the session runs.
    void startSession(bool autoLogin = true, const QString &signature = QStringLiteral("sig-10001"))
    {
        m_login->add(zeph::LoginSuccess{autoLogin, QStringLiteral("13800000001"), QStringLiteral("10001"), signature, {}, {}, false});
        ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().loginSuccess; }));
    }

    [[nodiscard]] QString record() { return zeph::Win32Service::instance().fetchLoginInfo(); }

    /// Every log line, report and toast of the test so far.
    [[nodiscard]] QString everythingWritten() const
    {
        QStringList all = m_logs;
        for (const Report &report : m_reports) {
            all << report.text << report.hint;
        }
        all << m_toasts;
        return all.join(QLatin1Char('\n'));
    }

    QStringList m_steps;
    QStringList m_logs;
    RecordingRtc m_rtc{m_steps};
    RecordingScreenShare m_share{m_steps};
    std::unique_ptr<zeph::Login2Bloc> m_login;
    std::unique_ptr<zeph::AuthBloc> m_auth;
};

} // namespace login_test
