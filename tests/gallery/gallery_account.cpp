#include "gallery_account.h"
#include "gallery_sheet.h"

#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_table.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/cubit/account/account_update_name_cubit.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "timing/durations.h"
#include "uikit/dialogs/basic_dialog.h"
#include "ui/pages/setting/account/security/disable_account_content.h"
#include "ui/pages/setting/account/security/update_password_content.h"
#include "ui/pages/setting/account/security/update_phone_content.h"
#include "ui/pages/setting/account/security/verify_fixed_phone_step.h"
#include "ui/pages/setting/account/security/unbind_wx_content.h"
#include "ui/pages/setting/account/security/wx_binding_content.h"
#include "logic/bloc/wx_binding/wx_binding_bloc.h"
#include "logic/cubit/account/account_update_phone_cubit.h"
#include "uikit/inputs/single_line_phone_input.h"
#include "uikit/inputs/sms_code_single_input.h"
#include "uikit/inputs/input_field.h"
#include "logic/bloc/sms/sms_bloc.h"
#include "logic/cubit/account/account_update_password_cubit.h"
#include "logic/cubit/account/sign_out_cubit.h"
#include "ui/pages/setting/account/account_setting_page.h"
#include "ui/pages/setting/account/gif_alert_dialog.h"
#include "ui/pages/setting/account/update_intro_content.h"
#include "ui/pages/setting/account/update_name_content.h"
#include "ui/widgets/image_crop/update_image_content.h"
#include "ui/widgets/user/application_view_sources.h"
#include "app_theme/app_colors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

using gallery::GallerySheet;
using gallery::waitOrTimeout;
using gallery::grabStill;
using namespace zeph;

namespace {

QString accountPictureFile(const QTemporaryDir &dir, const QString &name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x2b, 0x5b, 0x84));
    gradient.setColorAt(1, QColor(0xd9, 0x8b, 0x3a));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(0xf4, 0xe1, 0x6b));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.6, size.height() * 0.4), size.height() * 0.2, size.height() * 0.2);
    painter.end();
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

QWidget *accountInDialog(QWidget *content, std::optional<int> width, QColor fill = QColor::fromRgba(app_theme::AppColors::panel))
{
    auto *dialog = new ui::BasicDialog(fill, content, width);
    dialog->findChild<ui::DialogAnimationWrapper *>()->skipToEnd();
    dialog->adjustSize();
    dialog->setFixedSize(dialog->size());
    return dialog;
}

QWidget *accountWindow(QSize size)
{
    auto *frame = new QWidget;
    frame->resize(size);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::pageEmpty));
    frame->setPalette(palette);
    return frame;
}

} // namespace

namespace gallery {

bool accountSheets(const QString &out)
{
    QTemporaryDir dir;
    env_service::EnvMap env;
    env.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
    env_service::EnvTable::instance().resetForTest(env, dir.filePath("wendro"));
    env_service::EnvTable::instance().ensureSync();
    PathServiceForDesktop::instance().resetForTest(dir.filePath("data"), dir.filePath("wendro"));
    PathServiceForDesktop::instance().ensureSync();
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    installApplicationViewSources(SessionContext::application());
    timing::ScopedTimeScale fast(0.05);
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    static SettingsProvider settings;
    UserBloc::Parts parts;
    parts.identity = &AuthDataProvider::instance();
    parts.users = &UserDataProvider::instance();
    parts.repository = &ImRepository::instance();
    parts.settings = &settings;
    parts.games = &PlayStateDataProvider::instance();
    parts.uploads = &ImageUploadProvider::instance();
    UserBloc user(parts);
    const auto fetch = [&user] {
        const qint64 before = user.state().timeStamp;
        user.add(UserFetchInfo{});
        waitOrTimeout([&] { return user.state().timeStamp != before && !user.isBusy(); });
    };
    const auto page = [&user]() {
        QWidget *frame = accountWindow(QSize(1000, 1180));
        auto *shownPage = new AccountSettingPage(user, gallery::appViews(), AccountSettingActions::Services{.user = &user}, {}, frame);
        shownPage->resize(frame->size());
        frame->show();
        QWidget *picture = grabStill(frame, 80);
        delete frame;
        return picture;
    };
    bool ok = true;
    {
        GallerySheet sheet("Account settings 账号设置", {"view"});
        sheet.addWide("before the first fetch", page());
        json_qt::Json &self = service.data()["users"]["10001"];
        self["introduction"] = "喜欢语音聊天和策略游戏，晚上常在线。";
        self["wxUnionId"] = "wx-1";
        self["wxNickname"] = "小测";
        fetch();
        sheet.addWide("filled: phone masked, password set, WeChat bound", page());
        self["personRole"] = "VIP";
        self["personVIPEndTime"] = QDateTime::currentMSecsSinceEpoch() + 86'400'000LL * 30;
        fetch();
        sheet.addWide("member", page());
        ok = sheet.save(out, QStringLiteral("account_page")) && ok;
    }
    {
        GallerySheet sheet("Account picture crop 编辑图片", {"fresh", "zoomed and moved"});
        const QString wide = accountPictureFile(dir, "wide.png", QSize(1200, 800));
        const QString tall = accountPictureFile(dir, "tall.png", QSize(600, 900));
        struct Form {
            const char *label;
            UpdateImageContentProps props;
        };
        const Form forms[] = {
            {"account avatar 326 round", {.sourcePath = wide, .imageSize = QSize(1200, 800), .circle = true}},
            {"account banner 326 x 130.4", {.sourcePath = wide, .imageSize = QSize(1200, 800), .cropSize = QSizeF(326, 130.4), .radius = 0}},
            {"first run 190 round, no title",
             {.sourcePath = tall, .imageSize = QSize(600, 900), .cropSize = QSizeF(190, 190), .frameSize = QSizeF(190, 190), .circle = true, .showTitle = false}},
            {"area picture 326", {.sourcePath = tall, .imageSize = QSize(600, 900)}},
        };
        for (const Form &form : forms) {
            auto *moved = new UpdateImageContent(form.props);
            moved->setZoom(1.6);
            moved->dragBy(QPointF(40, -25));
            sheet.addRow(form.label, {{accountInDialog(new UpdateImageContent(form.props), std::nullopt), Drive::none}, {accountInDialog(moved, std::nullopt), Drive::none}});
        }
        ok = sheet.save(out, QStringLiteral("account_crop")) && ok;
    }
    {
        GallerySheet sheet("Account dialogs", {"view"});
        sheet.addRow("GIF prompt, avatar", {{accountInDialog(new GifAlertDialog(true), 350, Qt::transparent), Drive::none}});
        sheet.addRow("GIF prompt, banner", {{accountInDialog(new GifAlertDialog(false), 350, Qt::transparent), Drive::none}});
        AccountUpdateNameCubit cubit(AuthDataProvider::instance());
        sheet.addRow("更改用户名", {{accountInDialog(new UpdateNameContent(user, cubit, {}), 350), Drive::none}});
        sheet.addRow("自我介绍", {{accountInDialog(new UpdateIntroContent({.introduction = user.state().introduction}), 350), Drive::none}});
        ok = sheet.save(out, QStringLiteral("account_dialogs")) && ok;
    }
    {
        GallerySheet sheet("Account security 账号安全", {"plain", "errors"});
        const QString phone = QStringLiteral("13800000001");
        SmsBloc plainSms(AuthDataProvider::instance());
        SmsBloc failedSms(AuthDataProvider::instance());
        failedSms.add(SmsVerifySubmit{phone, QStringLiteral("000000")});
        waitOrTimeout([&] { return !failedSms.state().sendSmsCodeMessage.isEmpty(); });
        const auto none = [](QWidget *) -> QCoro::Task<std::optional<ui::VerificationCodeRet>> { co_return std::nullopt; };
        sheet.addRow("第一步 - 验证手机号", {{accountInDialog(new VerifyFixedPhoneStep(phone, plainSms, nullptr, {}, none), 350, Qt::transparent), Drive::none},
                                          {accountInDialog(new VerifyFixedPhoneStep(phone, failedSms, nullptr, {}, none), 350, Qt::transparent), Drive::none}});
        AccountUpdatePasswordCubit plainPassword(AuthDataProvider::instance());
        AccountUpdatePasswordCubit wrongPassword(AuthDataProvider::instance());
        wrongPassword.onSecondPasswordLostFocus(QStringLiteral("abc"), QStringLiteral("abd"));
        sheet.addRow("第二步 - 设置新密码",
                     {{accountInDialog(new EnsurePasswordStep(phone, QStringLiteral("123456"), plainPassword, nullptr), 350, Qt::transparent), Drive::none},
                      {accountInDialog(new EnsurePasswordStep(phone, QStringLiteral("123456"), wrongPassword, nullptr), 350, Qt::transparent), Drive::none}});
        auto *unticked = new DisableAccountContent(QStringLiteral("https://site.test"));
        auto *ticked = new DisableAccountContent(QStringLiteral("https://site.test"));
        ticked->cubit().signOutChangeAgree(true);
        sheet.addRow("注销账号 (unticked, ticked)", {{accountInDialog(unticked, 350, Qt::transparent), Drive::none}, {accountInDialog(ticked, 350, Qt::transparent), Drive::none}});
        ok = sheet.save(out, QStringLiteral("account_security")) && ok;
    }
    {
        GallerySheet sheet("Phone change and WeChat 修改手机号与微信绑定", {"plain", "errors", "countdown"});
        const auto none = [](QWidget *) -> QCoro::Task<std::optional<ui::VerificationCodeRet>> { co_return std::nullopt; };
        SmsBloc plainSms(AuthDataProvider::instance());
        SmsBloc errorSms(AuthDataProvider::instance());
        SmsBloc countingSms(AuthDataProvider::instance());
        countingSms.add(SmsSendSubmit{QStringLiteral("13800000088"), QStringLiteral("r"), QStringLiteral("t")});
        waitOrTimeout([&] { return countingSms.state().count >= 1; });
        AccountUpdatePhoneCubit plainCubit(AuthDataProvider::instance());
        AccountUpdatePhoneCubit phoneError(AuthDataProvider::instance());
        AccountUpdatePhoneCubit codeError(AuthDataProvider::instance());
        AccountUpdatePhoneCubit countingCubit(AuthDataProvider::instance());
        {
            auto refused = codeError.onUpdatePhone(QStringLiteral("000000"), QStringLiteral("13800000088"));
            waitOrTimeout([&] { return !codeError.state().codeInputErrorMessage.isEmpty(); });
        }
        const auto typed = [](VerifyNewPhoneStep *step, const QString &phone, const QString &code) {
            step->phoneInput()->field()->setText(phone);
            step->codeInput()->field()->setText(code);
            return step;
        };
        auto *wrongNumber = typed(new VerifyNewPhoneStep(errorSms, phoneError, none), QStringLiteral("2380000008"), QString());
        phoneError.onPhoneFocusLost(QStringLiteral("2380000008"));
        sheet.addRow("第二步 - 绑定新手机号",
                     {{accountInDialog(new VerifyNewPhoneStep(plainSms, plainCubit, none), 350, Qt::transparent), Drive::none},
                      {accountInDialog(wrongNumber, 350, Qt::transparent), Drive::none},
                      {accountInDialog(typed(new VerifyNewPhoneStep(countingSms, countingCubit, none), QStringLiteral("13800000088"), QString()), 350,
                                Qt::transparent),
                       Drive::none}});
        sheet.addRow("wrong code, refused by the service",
                     {{accountInDialog(typed(new VerifyNewPhoneStep(errorSms, codeError, none), QStringLiteral("13800000088"), QStringLiteral("000000")),
                                350, Qt::transparent),
                       Drive::none}});
        auto *unbindBloc = new WxBindingBloc(AuthDataProvider::instance(), ImRepository::instance());
        sheet.addRow("绑定微信, 解除绑定", {{accountInDialog(new BindingWxContent, 350, Qt::transparent), Drive::none},
                                          {accountInDialog(new UnbindWxContent(unbindBloc, user), 350, Qt::transparent), Drive::none}});
        ok = sheet.save(out, QStringLiteral("account_phone_wechat")) && ok;
    }
    user.close();
    return ok;
}

} // namespace gallery
