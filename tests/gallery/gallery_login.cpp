#include "gallery_login.h"

#include "gallery_sheet.h"

#include "bloc/storage.h"
#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/login2_bloc.h"
#include "service/platform/win32_service.h"
#include "uikit/inputs/caps_lock_source.h"
#include "ui/pages/login/login_pages.h"
#include "ui/pages/login/login_views.h"
#include "ui/pages/user_onboard/edit_avatar_and_name.h"
#include "ui/pages/user_onboard/onboard_pages.h"
#include "ui/pages/user_onboard/user_info_view.h"
#include "service/account/auth_data_provider.h"
#include "uikit/inputs/text_editing_controller.h"

#include <QDateTime>
#include <QTemporaryDir>

using gallery::GallerySheet;
using namespace zeph;

namespace {

/// One login window over its own state holders, showing `page`.
class Preview final : public QWidget {
public:
    Preview(int page, const std::function<void(AuthBloc &, Login2Bloc &, LoginViews &)> &prepare)
        : m_auth(std::make_unique<AuthBloc>())
        , m_session(std::make_unique<Login2Bloc>(SessionContext::application(), Login2Bloc::Services{}))
    {
        setFixedSize(630, 380);
        Login2State session;
        session.phone = QStringLiteral("13800000001");
        session.speech = {QStringLiteral("每一次相遇，都是久别重逢。"), QStringLiteral("测试语录")};
        m_session->setStateForTest(session);
        auto *pages = new LoginPages(LoginScope{*m_auth, *m_session, &m_caps, QStringLiteral("https://site.invalid"), gallery::appViews().users,
                                                gallery::appViews().images}, this);
        if (page >= 0) {
            pages->views()->jumpToPage(page);
        }
        prepare(*m_auth, *m_session, *pages->views());
    }

private:
    ui::ManualCapsLockSource m_caps;
    std::unique_ptr<AuthBloc> m_auth;
    std::unique_ptr<Login2Bloc> m_session;
};

void nothing(AuthBloc &, Login2Bloc &, LoginViews &) {}

} // namespace

namespace gallery {

bool loginSheets(const QString &out)
{
    QTemporaryDir dir;
    bloc::Storage::install(bloc::Storage::open(dir.filePath(QStringLiteral("state"))));
    Win32Service::instance().setUpForTest(dir.filePath(QStringLiteral("config")), dir.filePath(QStringLiteral("run")), nullptr);
    bool ok = true;
    {
        GallerySheet sheet(QStringLiteral("Login: sign-in pages"), {QStringLiteral("page")});
        sheet.addWide(QStringLiteral("SMS code (first page)"), new Preview(LoginViews::smsLogin, nothing));
        sheet.addWide(QStringLiteral("password, errors, caps lock"), new Preview(LoginViews::passwordLogin, [](AuthBloc &auth, Login2Bloc &, LoginViews &views) {
                          AuthState state = auth.state();
                          state.isPhoneError = true;
                          state.phoneError = QStringLiteral("该手机号未注册");
                          state.isPasswordError = true;
                          state.passwordError = QStringLiteral("请于14:05后再来尝试");
                          auth.setStateForTest(state);
                          views.passwordController()->setText(QStringLiteral("secret"));
                      }));
        sheet.addWide(QStringLiteral("captcha open: mask"), new Preview(LoginViews::smsLogin, [](AuthBloc &auth, Login2Bloc &, LoginViews &) {
                          auth.add(AuthShowMask{true});
                      }));
        ok = sheet.save(out, QStringLiteral("login_signin")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Login: session pages"), {QStringLiteral("page")});
        sheet.addWide(QStringLiteral("logging in"), new Preview(LoginViews::loggingIn, nothing));
        sheet.addWide(QStringLiteral("ejected"), new Preview(LoginViews::eject, [](AuthBloc &, Login2Bloc &session, LoginViews &) {
                          Login2State state = session.state();
                          state.ejected = true;
                          state.ejectedMessage = QStringLiteral("当前账号于09:07 在小明的电脑 设备上登录,此客户端已退出登录");
                          session.setStateForTest(state);
                      }));
        sheet.addWide(QStringLiteral("network lost"), new Preview(LoginViews::lostConnection, nothing));
        ok = sheet.save(out, QStringLiteral("login_session")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Login: other pages"), {QStringLiteral("page")});
        sheet.addWide(QStringLiteral("cooling-off"), new Preview(LoginViews::pendingAfterLogin, [](AuthBloc &auth, Login2Bloc &, LoginViews &) {
                          AuthState state = auth.state();
                          state.frozenStartTime = QDateTime(QDate(2024, 3, 5), QTime(10, 0)).toMSecsSinceEpoch();
                          auth.setStateForTest(state);
                      }));
        sheet.addWide(QStringLiteral("WeChat phone binding, phone error"), new Preview(LoginViews::wxBinding, [](AuthBloc &auth, Login2Bloc &, LoginViews &) {
                          auth.add(AuthPhoneLostFocus{QStringLiteral("138")});
                      }));
        sheet.addWide(QStringLiteral("forgotten password"), new Preview(LoginViews::forgetPassword, nothing));
        sheet.addWide(QStringLiteral("password set"), new Preview(LoginViews::passwordModified, nothing));
        ok = sheet.save(out, QStringLiteral("login_other")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Login: code, password and WeChat flows"), {QStringLiteral("page")});
        sheet.addWide(QStringLiteral("code sent: counting down"), new Preview(LoginViews::smsLogin, [](AuthBloc &auth, Login2Bloc &, LoginViews &) {
                          AuthState state = auth.state();
                          state.count = 42;
                          auth.setStateForTest(state);
                      }));
        sheet.addWide(QStringLiteral("new password: weak, repeated differs"), new Preview(LoginViews::settingPassword, [](AuthBloc &auth, Login2Bloc &, LoginViews &) {
                          AuthState state = auth.state();
                          state.settingPassword = true;
                          state.isFirstPasswordError = true;
                          state.firstPasswordError = QStringLiteral("密码不符合要求");
                          state.isSecondPasswordError = true;
                          state.secondPasswordError = QStringLiteral("两次输入的密码不一致");
                          auth.setStateForTest(state);
                      }));
        sheet.addWide(QStringLiteral("forgotten password: code refused"), new Preview(LoginViews::forgetPassword, [](AuthBloc &auth, Login2Bloc &, LoginViews &) {
                          AuthState state = auth.state();
                          state.isSmsCodeError = true;
                          state.smsCodeError = QStringLiteral("验证码错误");
                          state.count = 17;
                          auth.setStateForTest(state);
                      }));
        sheet.addWide(QStringLiteral("WeChat binding: code refused"), new Preview(LoginViews::wxBinding, [](AuthBloc &auth, Login2Bloc &, LoginViews &) {
                          AuthState state = auth.state();
                          state.isThirdPartyBindingPhone = true;
                          state.wxNickName = QStringLiteral("微信新用户");
                          state.isSmsCodeError = true;
                          state.smsCodeError = QStringLiteral("验证码错误");
                          auth.setStateForTest(state);
                      }));
        sheet.addWide(QStringLiteral("cooling-off after the password check"), new Preview(LoginViews::pendingAfterPasswordCheck, [](AuthBloc &auth, Login2Bloc &, LoginViews &) {
                          AuthState state = auth.state();
                          state.isFrozen = true;
                          state.name = QStringLiteral("冷静期用户");
                          state.frozenStartTime = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).toMSecsSinceEpoch();
                          auth.setStateForTest(state);
                      }));
        ok = sheet.save(out, QStringLiteral("login_flows")) && ok;
    }
    {
        // The first-run window; without a service its lists stay empty.
        GallerySheet sheet(QStringLiteral("First run: profile and area pages"), {QStringLiteral("page")});
        Login2Bloc session(SessionContext::application(), Login2Bloc::Services{});
        const auto firstRun = [&session](UserInfoView::Page page, const std::function<void(OnboardPages &)> &prepare) {
            auto *pages = new OnboardPages(OnboardScope{session, AuthDataProvider::instance(), {}, [] { return true; }, SessionContext::application()});
            pages->setFixedSize(630, 380);
            pages->view()->goPage(page);
            prepare(*pages);
            return pages;
        };
        sheet.addWide(QStringLiteral("profile: name typed"), firstRun(UserInfoView::info, [](OnboardPages &pages) {
                          pages.view()->profile().onAvatarAndNameUpdateChangeName(QStringLiteral("新用户"));
                          pages.view()->editPage()->nameController()->setText(QStringLiteral("新用户"));
                          pages.view()->editPage()->codeController()->setText(QStringLiteral("AB12CD"));
                      }));
        sheet.addWide(QStringLiteral("profile: empty name, create dimmed"), firstRun(UserInfoView::info, [](OnboardPages &) {}));
        sheet.addWide(QStringLiteral("create or join"), firstRun(UserInfoView::crateOrJoin, [](OnboardPages &) {}));
        sheet.addWide(QStringLiteral("area name editor"), firstRun(UserInfoView::create, [](OnboardPages &pages) {
                          pages.view()->selectModel()->bloc().add(CreateAreaChangeModelId{QStringLiteral("m-game")});
                          pages.view()->selectModel()->bloc().add(CreateAreaNameChanged{QStringLiteral("我的域")});
                      }));
        sheet.addWide(QStringLiteral("find by id"), firstRun(UserInfoView::join, [](OnboardPages &) {}));
        ok = sheet.save(out, QStringLiteral("first_run_pages")) && ok;
    }
    Win32Service::instance().resetForTest();
    bloc::Storage::install(nullptr);
    return ok;
}

} // namespace gallery
