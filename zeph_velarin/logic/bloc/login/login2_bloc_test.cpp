#include "logic/bloc/login/login_bloc_test_support.h"

#include "app_api/user_service.h"
#include "data/socket/st_account_payloads.h"
#include "logic/bloc/login/login_text.h"
#include "platform/secret_sealer.h"

#include <QDateTime>
#include <QFile>

using namespace login_test;
using namespace std::chrono_literals;
using zeph::Login2Bloc;
using zeph::Login2State;

namespace {

class Login2BlocTest : public LoginTest {
protected:
    [[nodiscard]] std::optional<bloc::Storage::Json> stored() const
    {
        return bloc::Storage::installed()->read(QStringLiteral("Login2Bloc"));
    }
    void pushAccountEvent(const zeph::StX &notice)
    {
        emit zeph::ImRepository::instance().streams().accountEvent(std::make_shared<zeph::StX>(notice));
    }
    /// A request the client makes with the given identity, as any provider would.
    void requestAs(const QString &uid, const QString &signature)
    {
        (void)test_support::runTask(app_api::UserService().getSelfDetail(uid, signature));
        QCoreApplication::processEvents();
    }
};

TEST_F(Login2BlocTest, SessionStartRunsEveryStepInOrderAndKeepsTheSealedRecord)
{
    createLogin();
    m_steps.clear();
    startSession(true);

    EXPECT_EQ(m_steps, (QStringList{"identity", "userStore", "windowSettings", "voiceMembers", "userCaches", "userVoice",
                                    "screenShare.init", "share:init", "errorUser", "rtc.init", "rtc:init", "rtc.setInfo",
                                    "rtc:uid 10001", "rtc.login", "rtc:login 10001", "sandbox", "im.init", "im.login",
                                    "im.ensureLoginSuccess", "browserBroadcast", "webView.ensure", "registerEvents"}))
        << m_steps.join(", ").toStdString();
    const Login2State &state = m_login->state();
    EXPECT_FALSE(state.pending);
    EXPECT_EQ(state.uid, "10001");
    EXPECT_EQ(state.username, "测试用户");
    EXPECT_EQ(zeph::AuthDataProvider::instance().uid(), "10001");
    EXPECT_TRUE(QDir(m_dir.filePath("data/wendro/10001")).exists());
    EXPECT_EQ(m_login->subscriptionCount(), 4);

    // The record and the stored state carry the signature only sealed.
    const QString recordText = record();
    EXPECT_TRUE(recordText.contains("\"signature\":\"sig-10001\"")) << recordText.toStdString();
    QFile recordFile(QDir(sealFolder()).filePath("login"));
    ASSERT_TRUE(recordFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(recordFile.readAll().contains("sig-10001"));
    const auto json = stored();
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->value("autoLogin", false), true);
    EXPECT_NE(json->value("signature", ""), "sig-10001");
    EXPECT_EQ(json->value("endpoint", ""), http_api::ApiBase::apiBaseUrl().toStdString());
}

TEST_F(Login2BlocTest, SessionStartedWithoutAutoLoginKeepsNoRecordAndStoresOnlyThePhone)
{
    createLogin();
    startSession(false);
    EXPECT_TRUE(record().isEmpty());
    const auto json = stored();
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(*json, (bloc::Storage::Json{{"phone", "13800000001"}, {"autoLogin", false}}));
}

TEST_F(Login2BlocTest, RestoreTable)
{
    const QString here = http_api::ApiBase::apiBaseUrl();
    auto recordOf = [](const QString &endpoint, const QString &uid, const QString &signature) {
        return QStringLiteral(R"({"phone":"13800000001","uid":"%1","signature":"%2","endpoint":"%3","deviceId":"DEV-1"})")
            .arg(uid, signature, endpoint);
    };
    struct Case {
        const char *name;
        bool storeEntry;
        QString recordFileContent; // "" for none; written raw into the record file
        bool sealRecord;
        QString expectedPhone;
        bool expectedAuto;
        QString expectedSignature;
    };
    const QString valid = recordOf(here, "10001", "sig-10001");
    const QList<Case> cases = {
        {"no store entry: the record is ignored", false, valid, true, "", false, ""},
        {"record of this server", true, valid, true, "13800000001", true, "sig-10001"},
        {"record of another server: phone only", true, recordOf("http://elsewhere.invalid", "10001", "sig-10001"), true,
         "13800000001", false, ""},
        {"record without uid", true, recordOf(here, "", "sig-10001"), true, "", false, ""},
        {"record without signature", true, recordOf(here, "10001", ""), true, "", false, ""},
        {"unreadable record: the stored state holds", true, QStringLiteral("%%% not base64 %%%"), false, "13800000001",
         false, ""},
        {"legacy plain record", true, valid, false, "13800000001", true, "sig-10001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bloc::Storage::installed()->clear();
        zeph::Win32Service::instance().deleteLoginInfo();
        if (c.storeEntry) {
            bloc::Storage::installed()->write("Login2Bloc", bloc::Storage::Json{{"phone", "13800000001"}, {"autoLogin", false}});
        }
        if (!c.recordFileContent.isEmpty()) {
            QByteArray bytes = c.recordFileContent.toUtf8();
            if (c.sealRecord) {
                zeph::Win32Service::instance().persistLoginInfo(c.recordFileContent);
            } else {
                QDir().mkpath(sealFolder());
                QFile file(QDir(sealFolder()).filePath("login"));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(c.name == QStringLiteral("legacy plain record") ? bytes.toBase64() : bytes);
            }
        }
        Login2Bloc &login = createLogin();
        EXPECT_EQ(login.state().phone, c.expectedPhone);
        EXPECT_EQ(login.state().autoLogin, c.expectedAuto);
        EXPECT_EQ(login.state().signature, c.expectedSignature);
        EXPECT_FALSE(login.state().loginSuccess);
    }
    // The legacy record was sealed again on reading.
    QFile file(QDir(sealFolder()).filePath("login"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(platform::SecretSealer::looksSealed(QByteArray::fromBase64(file.readAll())));
}

TEST_F(Login2BlocTest, StoredPlainSignatureOfAnOlderVersionIsReadAndSealedAgain)
{
    bloc::Storage::installed()->write("Login2Bloc", bloc::Storage::Json{{"autoLogin", true}, {"phone", "13800000001"},
                                                                        {"uid", "10001"}, {"signature", "sig-10001"},
                                                                        {"endpoint", ""}, {"deviceId", "DEV-1"}});
    Login2Bloc &login = createLogin();
    EXPECT_TRUE(login.state().autoLogin);
    EXPECT_EQ(login.state().signature, "sig-10001");
    EXPECT_NE(stored()->value("signature", ""), "sig-10001");
    // A new holder reads the sealed form back.
    EXPECT_EQ(createLogin().state().signature, "sig-10001");
}

TEST_F(Login2BlocTest, SignOutLeavesNoRecordAndKeepsThePhone)
{
    bool restored = false;
    zeph::SessionHooks hooks;
    hooks.whenMaxRestore = [&restored]() -> QCoro::Task<> {
        restored = true;
        co_return;
    };
    createLogin(hooks);
    startSession(true);
    m_steps.clear();
    m_service.clearRequests();

    m_login->add(zeph::LoginExit{true});
    ASSERT_TRUE(test_support::waitFor([&] { return restored; }));
    const Login2State &state = m_login->state();
    EXPECT_FALSE(state.loginSuccess);
    EXPECT_TRUE(state.uid.isEmpty());
    EXPECT_TRUE(state.signature.isEmpty());
    EXPECT_EQ(state.phone, "13800000001");
    EXPECT_TRUE(record().isEmpty());
    EXPECT_EQ(*stored(), (bloc::Storage::Json{{"phone", "13800000001"}, {"autoLogin", false}}));
    EXPECT_TRUE(zeph::AuthDataProvider::instance().uid().isEmpty());
    EXPECT_EQ(m_login->subscriptionCount(), 0);
    EXPECT_TRUE(m_steps.contains("rtc:logout"));
    EXPECT_TRUE(m_steps.contains("share:dispose"));
    EXPECT_TRUE(m_steps.contains("rtc:dispose"));
    ASSERT_TRUE(test_support::waitFor([this] { return !requestsTo("/login/v1/logout").isEmpty(); }));
    EXPECT_EQ(requestsTo("/login/v1/logout").first().header("zeph_signature"), "sig-10001");
    // A new start shows the login window with the phone filled in.
    Login2Bloc &next = createLogin();
    EXPECT_FALSE(next.state().autoLogin);
    EXPECT_EQ(next.state().phone, "13800000001");
}

TEST_F(Login2BlocTest, AskedDeletionSendsTheRequestAndStartsTheCoolingOff)
{
    createLogin();
    startSession(true);
    m_service.clearRequests();

    m_login->add(zeph::LoginUserDisable{});
    ASSERT_TRUE(test_support::waitFor([&] { return !requestsTo("/person/v1/disable").isEmpty(); }));
    ASSERT_EQ(requestsTo("/person/v1/disable").size(), 1);
    EXPECT_EQ(requestsTo("/person/v1/disable").first().header("zeph_signature"), "sig-10001");
    EXPECT_TRUE(m_service.data()["users"]["10001"].contains("disabledStartTime")) << "the next sign-in shows the cooling-off";
}

TEST_F(Login2BlocTest, DeviceCheckEjectsWhenTheLastSignInCameFromAnotherDevice)
{
    timing::ScopedTimeScale fast(0.02);
    int cleaned = 0;
    zeph::SessionHooks hooks;
    hooks.cleanAreaBlocCache = [&cleaned] { ++cleaned; };
    createLogin(hooks);
    startSession(true);

    // Connected again before the first tick: no check at all.
    emit zeph::ImRepository::instance().streams().networkStateChanged(zeph::NetworkChangedEvent{false});
    EXPECT_TRUE(m_login->deviceCheckRunning());
    emit zeph::ImRepository::instance().streams().networkStateChanged(zeph::NetworkChangedEvent{true});
    EXPECT_FALSE(m_login->deviceCheckRunning());

    // The same device: ticks change nothing.
    emit zeph::ImRepository::instance().streams().networkStateChanged(zeph::NetworkChangedEvent{false});
    ASSERT_TRUE(test_support::waitFor([this] { return requestsTo("/device/v1/lastInfo").size() >= 2; }));
    EXPECT_TRUE(m_login->state().loginSuccess);

    const qint64 at = QDateTime(QDate(2024, 3, 5), QTime(9, 7)).toMSecsSinceEpoch();
    m_service.data()["lastDevice"]["10001"] = Json{{"deviceId", "DEV-2"}, {"deviceName", "小明的电脑"}, {"time", std::to_string(at)}};
    ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().ejected; }));
    const Login2State &state = m_login->state();
    EXPECT_FALSE(state.loginSuccess);
    EXPECT_TRUE(state.uid.isEmpty() && state.signature.isEmpty());
    EXPECT_EQ(state.ejectedMessage, "当前账号于09:07 在小明的电脑 设备上登录,此客户端已退出登录");
    EXPECT_EQ(cleaned, 1);
    EXPECT_TRUE(record().isEmpty());
    EXPECT_FALSE(stored()->value("autoLogin", true));
    // The timer ends with the session.
    ASSERT_TRUE(test_support::waitFor([this] { return !m_login->deviceCheckRunning(); }));
}

TEST_F(Login2BlocTest, DeviceCheckOfADisabledAccountEjectsWithTheServerMessage)
{
    timing::ScopedTimeScale fast(0.02);
    createLogin();
    startSession(true);
    m_service.data()["lastDevice"]["10001"] = Json{{"deviceId", "DEV-1"}, {"disable", true}, {"disableMsg", "账号已被封禁"}};
    emit zeph::ImRepository::instance().streams().networkStateChanged(zeph::NetworkChangedEvent{false});
    ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().ejected; }));
    EXPECT_EQ(m_login->state().ejectedMessage, "账号已被封禁");
}

TEST_F(Login2BlocTest, EjectNoticeTable)
{
    struct Case {
        const char *name;
        zeph::StX notice;
        bool pushAsOtherEvent;
        QString expectedHook;
        bool ejected;
    };
    zeph::StX plain;
    plain.deviceName = "手机";
    plain.time = QDateTime(QDate(2024, 1, 1), QTime(14, 5)).toMSecsSinceEpoch();
    zeph::StX kill = plain;
    kill.kill = true;
    kill.restart = true;
    zeph::StX restart = plain;
    restart.restart = true;
    const QList<Case> cases = {
        {"kill wins over restart", kill, false, "close", false},
        {"restart", restart, false, "restart", false},
        {"another account event", plain, true, "", false},
        {"take-over", plain, false, "areaMembers", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList hooksRun;
        zeph::SessionHooks hooks;
        hooks.closeApplication = [&] { hooksRun << "close"; };
        hooks.restartApplication = [&] { hooksRun << "restart"; };
        hooks.closeAreaMembers = [&] { hooksRun << "areaMembers"; };
        createLogin(hooks);
        startSession(true);
        if (c.pushAsOtherEvent) {
            emit zeph::ImRepository::instance().streams().accountEvent(std::make_shared<zeph::StPaymentRet>());
        } else {
            pushAccountEvent(c.notice);
        }
        if (c.ejected) {
            ASSERT_TRUE(test_support::waitFor([this] { return m_login->state().ejected; }));
            EXPECT_EQ(m_login->state().ejectedMessage, "当前账号于14:05 在手机 设备上登录,此客户端已退出登录");
        } else {
            ASSERT_TRUE(test_support::waitFor([this] { return !m_login->isBusy(); }));
            EXPECT_TRUE(m_login->state().loginSuccess);
        }
        EXPECT_EQ(hooksRun, c.expectedHook.isEmpty() ? QStringList() : QStringList{c.expectedHook});
    }
}

TEST_F(Login2BlocTest, EjectWhileSignedOutChangesNothing)
{
    createLogin();
    const Login2State before = m_login->state();
    m_login->add(zeph::LoginEject{"手机", 0, false, {}});
    ASSERT_TRUE(test_support::waitFor([this] { return !m_login->isBusy(); }));
    EXPECT_EQ(m_login->state(), before);
}

TEST_F(Login2BlocTest, ExpiryEndsTheSessionOnlyForTheCurrentSignature)
{
    createLogin();
    startSession(true);
    // An older signature of the same user, and one of another user, expire: nothing happens.
    m_service.data()["sessions"]["sig-old"] = "10001";
    m_service.data()["sessions"]["sig-other"] = "10002";
    m_service.data()["expired"]["sig-old"] = true;
    m_service.data()["expired"]["sig-other"] = true;
    requestAs("10001", "sig-old");
    requestAs("10002", "sig-other");
    ASSERT_TRUE(test_support::flushPosted()); // the expiry notices are queued
    ASSERT_TRUE(test_support::waitFor([this] { return !m_login->isBusy(); }));
    EXPECT_TRUE(m_login->state().loginSuccess);

    m_service.data()["expired"]["sig-10001"] = true;
    requestAs("10001", "sig-10001");
    ASSERT_TRUE(test_support::waitFor([this] { return !m_login->state().loginSuccess && m_login->state().uid.isEmpty(); }));
    EXPECT_FALSE(m_login->state().ejected);
    EXPECT_TRUE(record().isEmpty());
    ASSERT_TRUE(test_support::waitFor([this] {
        return std::any_of(m_reports.begin(), m_reports.end(), [](const Report &r) { return r.text == "登录状态超时失效"; });
    }));
}

TEST_F(Login2BlocTest, FailedStartUndoesWhatStartedAndSaysSo)
{
    m_service.route("GET", "/client/v1/person/v1/selfDetail", [](const RecordedRequest &) { return Reply::withStatus(500); });
    createLogin();
    m_steps.clear();
    m_login->add(zeph::LoginSuccess{true, "13800000001", "10001", "sig-10001", {}, {}, false});
    ASSERT_TRUE(test_support::waitFor([this] { return m_steps.contains("undo") && !m_login->state().pending; }));
    EXPECT_FALSE(m_login->state().loginSuccess);
    EXPECT_TRUE(m_login->state().username.isEmpty());
    EXPECT_TRUE(zeph::AuthDataProvider::instance().uid().isEmpty());
    EXPECT_EQ(m_login->subscriptionCount(), 0);
    EXPECT_TRUE(m_steps.contains("rtc:logout"));
    EXPECT_TRUE(m_toasts.join("|").contains("登录失败，请稍后再试")) << m_toasts.join("|").toStdString();
}

TEST_F(Login2BlocTest, SmallEventsAndTheQuote)
{
    createLogin();
    m_login->add(zeph::LoginSpeechSet{});
    ASSERT_TRUE(test_support::waitFor([this] { return !m_login->state().speech.first.isEmpty(); }));
    EXPECT_EQ(m_login->state().speech.second, "测试语录");
    startSession(true);
    m_login->add(zeph::LoginChangedUsername{"新名字"});
    EXPECT_EQ(m_login->state().username, "新名字");
    EXPECT_FALSE(m_login->state().forBindingView);
    m_login->add(zeph::LoginChangedUserPhone{"13800000009"});
    EXPECT_EQ(m_login->state().phone, "13800000009");
    m_service.route("GET", "/client/v1/area/v1/home/v1/visitArea",
                    [](const RecordedRequest &) { return Reply::json(fake_service::envelope(Json{{"area", "20001"}})); });
    EXPECT_EQ(test_support::runTask(m_login->loginBefore()), "20001");
    m_service.route("GET", "/client/v1/area/v1/home/v1/visitArea",
                    [](const RecordedRequest &) { return Reply::json(fake_service::envelope(Json{{"area", 5}})); });
    EXPECT_EQ(test_support::runTask(m_login->loginBefore()), "");
}

TEST_F(Login2BlocTest, TextFormsHideSecretsAndMaskPhones)
{
    Login2State state;
    state.phone = "13800000001";
    state.signature = "sig-secret";
    EXPECT_FALSE(state.toString().contains("sig-secret"));
    EXPECT_TRUE(state.toString().contains("138****0001"));
    EXPECT_FALSE(bloc::describe(zeph::Login2Event{zeph::LoginSuccess{true, "13800000001", "1", "sig-secret", {}, {}, false}})
                     .contains("sig-secret"));
    EXPECT_EQ(zeph::login_text::maskPhone("13800000001"), "138****0001");
}

} // namespace
